// Two ways to put one thing into the city and to tell whether a ray hits it.
#pragma once

#include <string>

#include "base/UserData.h"
#include "core/world/scenery/DisplayObject.h"

namespace velmora {

class PrefabInstance;

// A building as a flat picture, one unit square. All that show the same picture share its texture.
class CityObject : public Trackable {
 public:
  bool Init(int type, int level);
  bool CreateDisplay(const std::string& resName);
  void Destroy();
  void SetVisible(bool visible);
  // A flat building carries no bubble.
  void BubbleSetVisible(bool /*isShow*/) {}
  bool RayTest(const Ray& ray) const;

  const Ref<velmora::DisplayObject>& DisplayObject() const { return m_Display; }
  std::string getName() const { return m_Display ? m_Display->Name() : std::string(); }
  template <class T>
  Ptr<const T> GetData() const {
    return Data.As<T>();
  }

  int64_t Id = 0;
  UserData Data;

 private:
  Ref<velmora::DisplayObject> m_Display;
};

// An object made from a template.
class CityObjectView : public Trackable {
 public:
  bool Init(Vector2Int gridPos, Vector2 size, const std::string& resName);
  void Destroy();
  void SetVisible(bool visible);
  bool RayTest(const Ray& ray) const;

  Vector2Int PosInGrid() const { return m_PosInGrid; }
  Vector3 PosInWorld() const;
  Vector2 SizeInWorld() const { return m_SizeInWorld; }
  float RadiusInWorld() const { return std::max(m_SizeInWorld.x, m_SizeInWorld.y) * 0.5f; }

 private:
  void OnPrefabLoadComplete();

  Vector2Int m_PosInGrid;
  Vector2 m_SizeInWorld;
  Ref<PrefabInstance> m_PrefabInstance;
};

}  // namespace velmora
