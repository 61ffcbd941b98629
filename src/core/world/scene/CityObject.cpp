/*
 * Puts buildings into the scene in two ways, as flat pictures found through a table and as
 * instances of a template, and tests rays against a disc around each. Pictures go through a shared
 * store that loads each texture once and hands it to every display that waits for it. Templates
 * come from the prefab pool and get their parent when their load completes.
 */
#include "core/world/scene/CityObject.h"

#include <map>

#include "base/AppStatic.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/grid/WorldGrid.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "engine/assets/Texture.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

// Half the side of the unit square, so the disc touches the edges and the corners, about 0.71 from
// the centre, do not count as hits.
constexpr float kBuildingRadius = 0.5f;

// Loads each picture once, for all the displays that want it.
class SharedTextures : public Trackable {
 public:
  void Apply(const std::string& resName, DisplayObject& display) {
    const auto [entry, isNew] = m_ByName.try_emplace(resName);
    // References into a std::map outlive later insertions, and no entry is erased here, so the
    // load callback may hold on to this one.
    Shared& shared = entry->second;
    if (shared.Picture) return display.SetTexture(ShaderPropId::MainTex, shared.Picture);
    // Queued before the load starts, so a callback that runs at once finds it. Later displays join
    // the queue without a second load.
    shared.Waiting.push_back(display);
    if (!isNew) return;
    GameCore::Resource().Load<Texture>(
        AssetUtility::GetTextureAssetPath(resName, "png"),
        {this, [&shared](const Ref<Texture>& texture) { OnResLoadComplete(shared, texture); }});
  }

 private:
  struct Shared {
    Ref<Texture> Picture;
    std::vector<Handle<DisplayObject>> Waiting;
  };

  static void OnResLoadComplete(Shared& shared, const Ref<Texture>& texture) {
    shared.Picture = texture;
    // The list is emptied before the loop. Displays that have gone by now are skipped.
    for (const auto& display : std::exchange(shared.Waiting, {})) {
      if (display) display->SetTexture(ShaderPropId::MainTex, texture);
    }
  }

  std::map<std::string, Shared> m_ByName;
};

struct DisplayRoot {
  Handle<SceneObject> Go = SceneObject::Create("WorldObject");
};

struct TemplateRoot {
  Handle<SceneObject> Go = SceneObject::Create("CityObject");
};

bool HitsDisc(const Ray& ray, const Plane& disc, float radius) {
  const auto distance = disc.Raycast(ray);
  // Comparing squares saves a root. With radius 0.5, a hit 0.3 and 0.4 off the centre gives 0.25
  // <= 0.25 and counts.
  return distance && SqrLength(ray.PointAt(*distance) - disc.Point) <= radius * radius;
}

}  // namespace

bool CityObject::Init(int type, int level) {
  // The level takes at least two digits, so type 1 at level 12 gives 112 while type 11 at level 2
  // gives 1102.
  const auto rowId = TryParse<int>(Format("{0}{1:D2}", type, level));
  const auto row = TableMgr::GetDataRow<DRBuildingsurface>(rowId.value_or(0));
  if (!row || !CreateDisplay(row->Surface)) return false;
  m_Display->SetName(Format("Building_{0}_{1}", type, level));
  return true;
}

bool CityObject::CreateDisplay(const std::string& resName) {
  // The old picture goes first, so a failed creation does not bring it back.
  DisplayObject::Release(m_Display);
  m_Display = DisplayObject::Create(resName, "WorldMap/Opaque", 1, 1, true);
  if (!m_Display) return false;
  AppStatic<SharedTextures>().Apply(resName, *m_Display);
  m_Display->SetParent(AppStatic<DisplayRoot>().Go);
  return true;
}

void CityObject::Destroy() {
  DisplayObject::Release(m_Display);
  Id = 0;
  Data = {};
}

void CityObject::SetVisible(bool visible) {
  if (m_Display) m_Display->SetVisible(visible);
}

bool CityObject::RayTest(const Ray& ray) const {
  return m_Display && HitsDisc(ray, {m_Display->Forward(), m_Display->Position()}, kBuildingRadius);
}

bool CityObjectView::Init(Vector2Int gridPos, Vector2 size, const std::string& resName) {
  m_PosInGrid = gridPos;
  m_SizeInWorld = size;
  // The result is true before the template has loaded, so the other methods check for the instance
  // themselves.
  PrefabPool::NewInstance(resName, {this, &CityObjectView::OnPrefabLoadComplete}, m_PrefabInstance);
  return true;
}

void CityObjectView::OnPrefabLoadComplete() {
  if (m_PrefabInstance) m_PrefabInstance->SetParent(AppStatic<TemplateRoot>().Go, false);
}

void CityObjectView::Destroy() { PrefabPool::FreeInstance(m_PrefabInstance); }

void CityObjectView::SetVisible(bool visible) {
  if (m_PrefabInstance) m_PrefabInstance->SetVisible(visible);
}

bool CityObjectView::RayTest(const Ray& ray) const {
  if (!m_PrefabInstance || !m_PrefabInstance->Valid()) return false;
  // The radius is half the longer side: a size of 2 x 3 gives 1.5.
  return HitsDisc(ray, {m_PrefabInstance->Forward(), m_PrefabInstance->Position()}, RadiusInWorld());
}

Vector3 CityObjectView::PosInWorld() const { return WorldGrid::GridToWorld(m_PosInGrid); }

}  // namespace velmora
