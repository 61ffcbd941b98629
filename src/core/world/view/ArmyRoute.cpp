/*
 * Plans the line that a fleet sails and draws it as one stretched mark for each segment. Init sets
 * the parent and starts loading the texture, Plan builds the points, lengths, directions and
 * marks, and At turns progress into a place and a segment whose heading Direction gives. Segment i
 * runs from point i to point i + 1, and all the lists share that numbering. Plan may be called
 * again for a new march, since End drops the route but keeps the texture and the lane.
 */
#include "core/world/view/ArmyRoute.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/world/grid/MathUtil.h"
#include "core/world/grid/Navigator.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scenery/DisplayObject.h"
#include "core/world/view/ArmyView.h"
#include "data/IdUtil.h"
#include "data/NpcCityUtil.h"
#include "data/rows/DRNpccity.h"
#include "engine/assets/Texture.h"

namespace velmora {
namespace {

using Command = ClientCoreEMarchCommand;

constexpr float kMarkWidth = 0.1f;
constexpr float kMarksPerUnit = 8;

bool IsCruiseLiner(const McArmy& army) { return IdUtil::IsType(army.ArmyId, EIdType::ItCruiseLiner); }
bool SailsIntoPort(const McArmy& army) { return army.MarchCmd == Command::Enter; }
// The original command tells a return from a port from the other returns.
bool ReturnsFromPort(const McArmy& army) {
  return army.MarchCmd == Command::Back && army.OriginalCmd == Command::Enter;
}

std::string MarkTextureOf(const McArmy& army) {
  // This is asked before friendliness, so a friendly liner still gets the liner's mark.
  if (IsCruiseLiner(army)) return AssetUtility::GetTextureAssetPath("ArrowCruiseLiner", "png");
  if (army.IsFriendly()) return AssetUtility::GetTextureAssetPath("arrow", "png");
  return AssetUtility::GetANewUiAsset("UICommon_136@Global");
}

// A route stops short of what it leads to.
Vector3 CutTowards(const Vector3& end, const Vector3& neighbour) {
  // With an offset of 2, an end 8 away moves a quarter of the way. A segment no longer than the
  // offset shrinks to its neighbour, so the end never passes it.
  const float length = glm::distance(end, neighbour);
  return length > ArmyView::WorkPosOffset ? glm::mix(end, neighbour, ArmyView::WorkPosOffset / length) : neighbour;
}

}  // namespace

void ArmyRoute::Init(const McArmy& army, Handle<SceneObject> root) {
  m_Root = std::move(root);
  // The lane is kept while it still hangs below the same root.
  if (m_Root && (!m_Lane || m_Lane->ParentPointer() != m_Root.Get())) m_Lane = SceneObject::Create("route", m_Root);
  const auto onLoaded = [this](const Ref<Asset>& texture) {
    m_Texture = texture;
    ApplyTexture();
  };
  GameCore::Resource().Load<Asset>(MarkTextureOf(army), {this, onLoaded});
}

void ArmyRoute::Destroy() {
  End();
  m_Texture = nullptr;
  RenewLife();
}

bool ArmyRoute::Plan(const McArmy& army, const Vector3& dstOffset) {
  // The old route goes first, so a failed plan leaves no marks or lengths behind.
  End();
  if (army.SrcPos == army.DstPos) {
    // A fleet that stays in place gets two equal points, since the code below needs at least one
    // segment.
    m_Points.assign(2, Navigator::GridPosToWorld(army.SrcPos));
  } else if (!Navigator::FindPath(army.SrcPos, army.DstPos, m_Points, false) || m_Points.size() < 2) {
    return false;
  }

  // The ends must be moved before the lengths, directions and marks are worked out from them.
  MoveEndsToLandings(army, dstOffset);
  for (size_t i = 1; i < m_Points.size(); ++i) {
    const Vector3 step = m_Points[i] - m_Points[i - 1];
    const float length = glm::length(step);
    m_Distances.push_back(length);
    // Dividing by a length near zero would give no usable direction.
    m_Directions.push_back(length < MathUtil::fEpsilon ? Vector3() : step / length);
    m_TotalDistance += length;
  }
  BuildMarks();
  // The lengths and marks are already taken from the uncut ends. Only the points that At mixes
  // between are drawn in.
  CutEnds(army);
  return true;
}

void ArmyRoute::End() {
  for (Ref<DisplayObject>& mark : m_Marks) DisplayObject::Release(mark);
  m_Marks.clear();
  m_Points.clear();
  m_Distances.clear();
  m_Directions.clear();
  m_TotalDistance = 0;
}

ArmyRoute::Place ArmyRoute::At(float progress) const {
  // With lengths 3 and 5, progress 0.5 leaves 4: the first segment uses up 3, and the place lies
  // 1/5 along segment 1. Negative progress gives the start.
  float left = std::max(m_TotalDistance * progress, 0.0f);
  for (int i = 0; i < std::ssize(m_Distances); ++i) {
    const float length = m_Distances[i];
    // Segments without length are passed over, which also avoids dividing by zero.
    if (length > 0 && left <= length) return {glm::mix(m_Points[i], m_Points[i + 1], left / length), i};
    left -= length;
  }
  // Progress beyond 1 and a route without length end here. The route must have been planned, since
  // back() needs a point.
  return {m_Points.back(), static_cast<int>(m_Distances.size()) - 1};
}

Vector3 ArmyRoute::Direction(int segment) const {
  if (segment >= 0 && segment < std::ssize(m_Directions)) return m_Directions[segment];
  Log::Error("Invalid path index {0}, path node count is {1}", segment, m_Points.size());
  return {};
}

void ArmyRoute::MoveEndsToLandings(const McArmy& army, const Vector3& dstOffset) {
  if (SailsIntoPort(army) || IsCruiseLiner(army)) m_Points.back() += dstOffset;
  Ptr<const DRNpccity> port;
  if ((ReturnsFromPort(army) || IsCruiseLiner(army)) &&
      NpcCityUtil::TryGetDRNpcCity(army.SrcPos.x, army.SrcPos.y, port)) {
    // The start shifts by the way from the city's cell to its landing point. Where no city is
    // found, it stays.
    m_Points.front() +=
        WorldGrid::GridToWorld(port->LandingPointX, port->LandingPointY) - WorldGrid::GridToWorld(army.SrcPos);
  }
}

void ArmyRoute::CutEnds(const McArmy& army) {
  const bool isLiner = IsCruiseLiner(army);
  // A fleet that enters a port sails right up to the landing, and one that returns starts there. A
  // liner is cut at both ends all the same.
  if (isLiner || !SailsIntoPort(army)) m_Points.back() = CutTowards(m_Points.back(), m_Points[m_Points.size() - 2]);
  if (isLiner || !ReturnsFromPort(army)) m_Points.front() = CutTowards(m_Points[0], m_Points[1]);
}

void ArmyRoute::BuildMarks() {
  for (size_t i = 0; i < m_Distances.size(); ++i) {
    const auto mark = DisplayObject::Create(Format("seg_{0}", i), "WorldMap/ShipRoute", kMarkWidth, 1, true);
    if (!mark) return;
    mark->SetParent(m_Lane ? m_Lane : m_Root);
    mark->SetPosition(glm::mix(m_Points[i], m_Points[i + 1], 0.5f));
    mark->SetRotation(LookRotation(m_Directions[i]));
    mark->SetScale(1, m_Distances[i]);
    // The texture repeats by length, so that marks look alike on long and short segments: 2.5
    // units give 20 repeats.
    mark->SetInt(ShaderPropId::Tiling, ToInt(m_Distances[i] * kMarksPerUnit));
    m_Marks.push_back(mark);
  }
  ApplyTexture();
}

void ArmyRoute::ApplyTexture() {
  // The texture and the marks come in either order, so both the load and BuildMarks call this, and
  // the later call does the work.
  if (!m_Texture) return;
  const Ref<Texture> texture = Utility::ToTexture2D(m_Texture);
  for (const auto& mark : m_Marks) mark->SetTexture(ShaderPropId::MainTex, texture);
}

}  // namespace velmora
