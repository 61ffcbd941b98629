/*
 * Draws an owner's cells as one mesh, with textures picked by how the owner relates to the user.
 * Init creates the DisplayObject and calls the Refresh that takes ids, which requests the inner
 * and outline textures; OnResLoadComplete applies them and calls the plain Refresh, which rebuilds
 * the mesh from the model's cells. Clear ends the loads and gives everything back, so that the
 * pooled view can go through Init again.
 */
#include "core/world/scenery/ManorView.h"

#include "base/AppStatic.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/model/McManor.h"
#include "core/world/scenery/TextureLoads.h"
#include "core/world/scenery/WorldMapUtil.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

// For each corner of a cell, the two neighbours that make it an inner corner.
constexpr std::array kCornerNeighbors{MathUtil::NeighborFlagLeft | MathUtil::NeighborFlagTop,
                                      MathUtil::NeighborFlagLeft | MathUtil::NeighborFlagBottom,
                                      MathUtil::NeighborFlagTop | MathUtil::NeighborFlagRight,
                                      MathUtil::NeighborFlagRight | MathUtil::NeighborFlagBottom};

struct ManorRoot {
  Handle<SceneObject> Go = SceneObject::Create("Manor");
};

// The inner texture and the outline's.
std::array<const char*, 2> TextureNames(int64_t ownerId, int64_t leagueId) {
  const auto& user = *CLientCoreModelManager::Get<ClientCoreUserModel>();
  if (ownerId == user.UserId) return {"manor_i_l", "manor_o_l"};
  // A league id of 0 never matches, so two players who both have 0 do not count as allies.
  if (leagueId != 0 && leagueId == user.LeagueId) return {"manor_i", "manor_o"};
  return {"manor_i_h", "manor_o_h"};
}

// Each cell brings four vertices of its own, since a corner's colour depends on the cell. The
// second cell starts at vertex 4, and its triangles count from there. With only Left and Top set
// in NeighborFlag, the first corner is inner and the other three are outline.
void AppendCell(Mesh& mesh, const ManorCell& cell) {
  const auto first = static_cast<uint32_t>(mesh.Vertices.size());
  for (const uint32_t index : WorldMapUtil::kQuadTriangles) mesh.Triangles.push_back(first + index);
  for (size_t corner = 0; corner < kCornerNeighbors.size(); ++corner) {
    // Both neighbours must be there; testing for a non-zero result would accept just one.
    const bool isInner = (cell.NeighborFlag & kCornerNeighbors[corner]) == kCornerNeighbors[corner];
    mesh.Vertices.push_back(WorldGrid::GridToWorld(cell.Pos) + WorldMapUtil::kQuadCorners[corner]);
    mesh.Uvs.push_back(WorldMapUtil::kQuadUvs[corner]);
    mesh.Colors.push_back(isInner ? ManorView::InnerColor : ManorView::OutlineColor);
  }
}

}  // namespace

bool ManorView::Init(int64_t ownerId, Handle<McManor> model) {
  m_Id = ownerId;
  m_Model = std::move(model);
  m_DisplayObject = DisplayObject::Create("Manor", "WorldMap/Manor");
  // The model has to be alive here, because its league decides the textures.
  Refresh(ownerId, m_Model->LeagueId);
  return true;
}

void ManorView::Refresh(int64_t ownerId, int64_t leagueId) {
  if (!m_DisplayObject) return;
  std::vector<LoadAssetsInputInfo> textures;
  for (const char* name : TextureNames(ownerId, leagueId)) {
    textures.emplace_back(AssetUtility::GetTextureAssetPath(name, "png"), AssetType::Of<Texture>());
  }
  GameCore::Resource().LoadAssets(textures, {&m_Loads, [this](const auto& results) { OnResLoadComplete(results); }});
}

void ManorView::OnResLoadComplete(const std::vector<LoadAssetsOutputInfo>& results) {
  // The former textures go back before the new ones take their place in the list.
  UnloadAll(m_Textures);
  m_Textures = {results.at(0).asset, results.at(1).asset};
  if (!m_Textures[0] || !m_Textures[1]) return;
  m_DisplayObject->SetParent(AppStatic<ManorRoot>().Go);
  m_DisplayObject->SetTexture(ShaderPropId::MainTex, m_Textures[0].As<Texture>());
  m_DisplayObject->SetTexture(ShaderPropId::OutlineTex, m_Textures[1].As<Texture>());
  Refresh();
}

void ManorView::Refresh() {
  // With no cells the mesh stays as it was.
  if (!m_DisplayObject || !m_Model || m_Model->GetCellCount() == 0) return;
  Mesh mesh;
  for (const ManorCell& cell : m_Model->GetCells()) AppendCell(mesh, cell);
  m_DisplayObject->UpdateMesh(std::move(mesh));
}

void ManorView::SetVisible(bool visible) {
  if (m_DisplayObject) m_DisplayObject->SetVisible(visible);
}

void ManorView::Clear() {
  // Comes first: OnResLoadComplete uses m_DisplayObject without a check, and Clear is about to
  // empty it.
  m_Loads.End();
  m_Id = 0;
  m_Model.Reset();
  DisplayObject::Release(m_DisplayObject);
  UnloadAll(m_Textures);
}

}  // namespace velmora
