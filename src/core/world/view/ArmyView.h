#pragma once

#include "core/world/events/SceneEvents.h"
#include "core/world/grid/RectF.h"
#include "core/world/model/McArmy.h"
#include "core/world/view/ArmyEffectView.h"
#include "core/world/view/ArmyRoute.h"
#include "core/world/view/VcArmyIcon.h"
#include "core/world/view/ViewEntity.h"
#include "engine/motion/Tween.h"

namespace velmora {

// One fleet on the sea: under way along its route, at work beside a cell, or in a fight. All that it shows follows
// from the model and the clock.
class ArmyView final : public ViewEntity {
 public:
  static constexpr float RadiusInWorld = 0.5f;
  static constexpr float RotationDuration = 0.3f;
  // A march that is ordered during a fight starts this much later.
  static constexpr float BattleDuration = 3.8f;
  // How far from a cell's centre a ship lies.
  static constexpr float WorkPosOffset = 0.5f;
  static constexpr float BattlePosOffset = 0.5f;

  enum class WorkAnimState { None, Battle, Collect, Explore, Num };

  using EAArmyViewArriver = velmora::EAArmyViewArriver;

  bool Init(Handle<SceneObject> rootGo, const ModelEntity& model, bool isAddArmyIcon);
  void Clear() override;
  // Sails on by the clock, `now` in client ticks. The ship is placed where the fleet is by FollowView, or at once
  // with `placesShip`.
  void Update(float dt, int64_t now, bool placesShip = true);
  // After the camera has moved for the frame. `nearView`: the ground near enough to the camera's view for the ship
  // to be placed as it moves and for its motion to be seen; none counts everything as near.
  void FollowView(const RectF* nearView);

  // What the model reports. With `bReset` the ship turns at once.
  void OnStartMarch();
  void OnStartWork(bool bReset);
  void OnAoiUpdate() { Restart(false); }
  void OnArrive() { EndRoute(); }
  void OnPlayBattle(int64_t targetId);
  void OnSpeedUp();
  void OnExplore(int64_t startTime, int64_t endTime);
  void OnExploreComplete();

  void ShowArmyIconDialog(VcArmyIcon::EArmyDialogState dialogState);
  // Empty for a fleet that shows no portrait.
  Ref<VcArmyIcon> AddArmyIconComponent();
  void PlayWorkPosEffect(ArmyEffectView::EffectType type) { m_EffectView.PlayEffect(type, m_WorkPos); }
  void StopEffect(ArmyEffectView::EffectType type) { m_EffectView.StopEffect(type); }

  bool RayTest(const Ray& ray) const { return HitsBody(ray, RadiusInWorld); }
  Vector3 GetPosInWorld() const override { return m_CurPos; }
  const Vector3& PosInWorld() const { return m_CurPos; }
  // The centre of the destination cell.
  const Vector3& WorkPos() const { return m_WorkPos; }
  bool IsMarching() const { return m_CurPathIndex >= 0; }
  const ArmyRoute& Route() const { return m_Route; }
  const Ref<PrefabInstance>& ArmyInstance() const { return m_PrefabInstance; }

  // Empty from the moment the model drops the fleet, which is a little before the view goes.
  Handle<velmora::McArmy> McArmy;
  Handle<SceneObject> RootTrans;

 private:
  void OnPrefabLoadComplete() override;
  void Restart(bool bReset);
  void StartMarch();
  void Move(int64_t now, bool placesShip = true);
  void OnRestingChanged() override { m_EffectView.FollowResting(); }
  void OnArriver();
  void EndRoute();
  void EndMarch();
  void CaclDoWorkOffset();
  void Settle();
  void OpenFire();
  void ShowWorkProgress();
  void WaitAtSource();

  void PlaceShip(const Vector3& position);
  void TurnAlongRoute(bool atOnce);
  void Turn(const Vector3& direction, bool atOnce, const Action& then);
  void UpdateAnimator();

  ArmyRoute m_Route;
  ArmyEffectView m_EffectView;
  // The segment that the ship is on; -1 when it is not under way.
  int m_CurPathIndex = -1;
  int m_MarchSerialNumber = 0;
  // When the march, or its last speed-up, began. The model's pass rate is that of this moment.
  int64_t m_BeginSimulateTime = 0;
  WorkAnimState m_WorkAnimState = WorkAnimState::None;

  Vector3 m_CurPos;
  // Where the ship was last placed, which may lag behind m_CurPos far from the view.
  Vector3 m_ShipPos;
  Quaternion m_CurRot;
  Tween m_Turn;
  Vector3 m_WorkPos;
  // Where a ship at work lies, from m_WorkPos, and where it points.
  Vector3 m_ArmyDstOffset;
  Vector3 m_ArmyVec;
};

}  // namespace velmora
