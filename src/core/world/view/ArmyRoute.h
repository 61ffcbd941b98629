#pragma once

#include <vector>

#include "base/Scope.h"
#include "engine/scene/Math.h"

namespace velmora {

class Asset;
class DisplayObject;
class McArmy;
class SceneObject;

// The way of one march across the sea, and the marks that show it.
class ArmyRoute : public Trackable {
 public:
  struct Place {
    Vector3 Position;
    int Segment = 0;
  };

  // The marks are of the fleet's kind: a liner's, a friend's or a stranger's.
  void Init(const McArmy& army, Handle<SceneObject> root);
  void Destroy();

  // False when there is no way. `dstOffset` leads from the destination's centre to where the ship will lie.
  bool Plan(const McArmy& army, const Vector3& dstOffset);
  void End();

  bool IsEmpty() const { return m_Distances.empty(); }
  float TotalDistance() const { return m_TotalDistance; }
  const std::vector<Vector3>& Points() const { return m_Points; }
  // `progress` is the share of the route that lies behind.
  Place At(float progress) const;
  // Zero where the segment has no length.
  Vector3 Direction(int segment) const;

 private:
  void MoveEndsToLandings(const McArmy& army, const Vector3& dstOffset);
  void CutEnds(const McArmy& army);
  void BuildMarks();
  void ApplyTexture();

  std::vector<Vector3> m_Points;
  // Of the segments as they were before the ends were cut.
  std::vector<float> m_Distances;
  std::vector<Vector3> m_Directions;
  float m_TotalDistance = 0;

  Handle<SceneObject> m_Root;
  // Below the root, the parent of the marks, which stays while the route is pooled with its view: letting the marks of
  // one route go then searches its own few and not every fleet's.
  Handle<SceneObject> m_Lane;
  std::vector<Ref<DisplayObject>> m_Marks;
  Ref<Asset> m_Texture;
};

}  // namespace velmora
