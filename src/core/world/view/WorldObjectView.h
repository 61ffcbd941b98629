#pragma once

#include "core/world/model/WorldObject.h"
#include "core/world/view/ViewEntity.h"

namespace velmora {

class SceneObject;

// A city, a monster or a resource point on its cell.
class WorldObjectView final : public ViewEntity {
 public:
  // In seconds after a fight: the longest wait for a dying monster, and when a monster turns back.
  static constexpr float MaxDeadDelayTime = 4;
  static constexpr float MaxAttackDelayTime = 2;

  bool Init(Handle<SceneObject> rootGo, Ref<WorldObject> data);
  void Clear() override;
  Vector3 GetPosInWorld() const override { return PosInWorld; }
  bool CanDestroy() const override;
  bool RayTest(const Ray& ray) const { return HitsBody(ray, RadiusInWorld); }
  void MoveTo(Vector2Int newPos);

  // Loads another body only when the model names another.
  bool UpdateDisplay();
  void UpdateShield();
  void UpdateCityFire();
  void RefleshPlayerCity();

  // Empty for anything else. It outlasts the model, which may be gone before the monster has sunk.
  Ptr<const DRMonsterslg> Monster() const { return m_Monster; }
  // A fleet at `targetPos` fights this monster. `result` is an EFightResule.
  void PlayAttack(int result, const Vector3& targetPos);
  void PlayDead();
  bool HasDied() const { return m_HasDied; }
  // Turns the animator at or below `trans`, or else `trans` itself.
  static void SetAnimatorRotation(Handle<SceneObject> trans, const Quaternion& rot, float duration,
                                  const Action& finishCallback = {});

  Ref<WorldObject> Model;
  Handle<SceneObject> RootTrans;
  Vector3 PosInWorld;
  Vector2Int PosInGrid;
  float RadiusInWorld = 0;

 private:
  void OnPrefabLoadComplete() override;
  void AddWidgets();
  Ref<McPlayerCity> ShownPlayerCity() const;
  void TurnBack();
  void OnClipLeft(const std::string& clip);

  Ptr<const DRMonsterslg> m_Monster;
  bool m_HasDied = false;
  bool m_IsPlayingDeadAnim = false;
  double m_DeadTime = 0;
};

}  // namespace velmora
