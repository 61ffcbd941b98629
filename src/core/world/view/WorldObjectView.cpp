/*
 * Shows a monster, a resource or a city of the world map. Init takes the position from the model,
 * loads the body and then adds the widgets that suit the kind of object. UpdateShield and
 * UpdateCityFire bring a player city's extras into line with its model and can be called
 * repeatedly. In a fight PlayAttack turns the body, strikes and turns it back, while PlayDead is
 * called by the battle widget when a monster loses its last round. Between the two,
 * m_IsPlayingDeadAnim delays the release of the view.
 */
#include "core/world/view/WorldObjectView.h"

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/view/CityViewComponents.h"
#include "core/world/view/VcArmySkill.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMonsterslg.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr int kRallyMonsterType = 2;
constexpr float kTurnSeconds = 0.3f;
// A monster's body does not look along its own Z.
constexpr float kBodyYaw = 160;
constexpr float kHideAfterDeath = 3;

}  // namespace

bool WorldObjectView::Init(Handle<SceneObject> rootGo, Ref<WorldObject> data) {
  ViewEntity::Init(*data);
  RootTrans = std::move(rootGo);
  Model = std::move(data);
  PosInGrid = Model->Pos;
  // Root and position must be set before UpdateDisplay, because the body may arrive within it and
  // is placed by them.
  PosInWorld = WorldGrid::GridToWorld(PosInGrid);
  if (!UpdateDisplay()) return false;
  AddWidgets();
  return true;
}

void WorldObjectView::AddWidgets() {
  if (const auto monster = Model->GetComponent<McMonster>()) {
    m_Monster = monster->Data;
    AddComponent<VcLevel>()->Init(*this, m_Monster->Level, m_Monster->Type == kRallyMonsterType);
    AddComponent<VcArmySkill>()->Init(*this);
  } else if (const auto resource = Model->GetComponent<McResource>()) {
    AddComponent<VcLevel>()->Init(*this, resource->Data->Level, false);
  } else if (Model->GetComponent<McNpcCity>()) {
    AddComponent<VcNpcCity>()->Init(*this);
  } else if (Model->GetComponent<McPlayerCity>()) {
    // This plate has to be added before the two updates below, which do nothing while
    // ShownPlayerCity finds none.
    AddComponent<VcPlayerCity>()->Init(*this);
    AddComponent<VcArmySkill>()->Init(*this);
    UpdateShield();
    UpdateCityFire();
  }
}

void WorldObjectView::Clear() {
  if (HasBody() && m_Monster) {
    // The next monster to use this body must not start where this one ended.
    m_PrefabInstance->SetAnimatorBool(AnimatorHashId::ParamBoolDead, false);
    if (const auto animator = m_PrefabInstance->GetAnimator()) {
      // A turn still under way would go on rotating the body after it has gone back to its pool.
      Tweens::Kill(animator->Object());
      animator->Object().SetLocalRotation({});
    }
  }
  ViewEntity::Clear();
  Model = nullptr;
  RootTrans = nullptr;
  m_Monster = nullptr;
  m_HasDied = m_IsPlayingDeadAnim = false;
}

bool WorldObjectView::CanDestroy() const {
  // The time limit runs from the attack, not from PlayDead, and frees the view even if the end of
  // the dead clip is never reported.
  return ViewEntity::CanDestroy() && (!m_IsPlayingDeadAnim || Time::Now() - m_DeadTime >= MaxDeadDelayTime);
}

void WorldObjectView::MoveTo(Vector2Int newPos) {
  Id = Model->Id;
  PosInGrid = newPos;
  PosInWorld = WorldGrid::GridToWorld(newPos);
  // A body that is still on its way is placed when it arrives.
  if (m_PrefabInstance) m_PrefabInstance->SetPosition(PosInWorld);
}

bool WorldObjectView::UpdateDisplay() {
  const auto display = Model ? Model->GetComponent<McDisplay>() : nullptr;
  if (!display) return false;
  if (display->ResName.empty()) {
    Log::Error("world object {0} res name is empty {1}", display->TableId, display->ResName);
    return false;
  }
  // Set before LoadPrefab, since a body that arrives at once takes its scale from here: size 3
  // gives radius 1.5 and scale 3.
  RadiusInWorld = display->Size * 0.5f;
  const std::string templateName = Format("Prefabs/World/{0}", display->ResName);
  if (!m_PrefabInstance || m_PrefabInstance->PrefabName() != templateName) LoadPrefab(templateName);
  return true;
}

void WorldObjectView::OnPrefabLoadComplete() {
  m_PrefabInstance->SetParent(RootTrans, false);
  m_PrefabInstance->SetPosition(PosInWorld);
  m_PrefabInstance->SetScale(Vector3(RadiusInWorld * 2));
}

Ref<McPlayerCity> WorldObjectView::ShownPlayerCity() const {
  // After Clear there is no plate, so the empty Model is not touched.
  return GetComponent<VcPlayerCity>() ? Model->GetComponent<McPlayerCity>() : nullptr;
}

void WorldObjectView::UpdateShield() {
  const auto city = ShownPlayerCity();
  if (!city) return;
  if (!city->InShield()) {
    RemoveComponent<VcWarShield>();
  } else if (const auto shield = GetComponent<VcWarShield>()) {
    shield->SetVisible(true);
  } else {
    AddComponent<VcWarShield>()->Init(*this);
  }
}

void WorldObjectView::UpdateCityFire() {
  const auto city = ShownPlayerCity();
  if (!city) return;
  // A fire that already burns is left as it is, and so keeps the city level it was started with.
  if (!city->IsOnFire) {
    RemoveComponent<VcCityFire>();
  } else if (!GetComponent<VcCityFire>()) {
    AddComponent<VcCityFire>()->Init(*this, city->Level);
  }
}

void WorldObjectView::RefleshPlayerCity() {
  if (const auto plate = GetComponent<VcPlayerCity>()) plate->RefreshInfo();
}

void WorldObjectView::PlayAttack(int result, const Vector3& targetPos) {
  if (!m_PrefabInstance) return;
  // The yaw is added to the direction of the target: for one straight along Z, the animator turns
  // to 160 degrees.
  const Quaternion facing = LookRotation(targetPos - PosInWorld) * Euler(0, kBodyYaw, 0);
  const auto strike = [this] {
    // Runs when the turn is done, 0.3 seconds later. The monster may have died by then, and an
    // attack would break into its death.
    if (!m_HasDied) m_PrefabInstance->PlayAnimation(AnimatorHashId::AnimStateAttack);
  };
  SetAnimatorRotation(m_PrefabInstance->Trans(), facing, kTurnSeconds, {this, strike});
  GameCore::Timer().AddTask(MaxAttackDelayTime, false, {this, &WorldObjectView::TurnBack});
  if (result == VcArmySkill::FrIntruderWin) {
    // Set at the attack, though the death itself is played later by PlayDead, so that CanDestroy
    // already holds back a view removed in between.
    m_IsPlayingDeadAnim = true;
    m_DeadTime = Time::Now();
  }
}

void WorldObjectView::TurnBack() { SetAnimatorRotation(m_PrefabInstance->Trans(), {}, kTurnSeconds); }

void WorldObjectView::SetAnimatorRotation(Handle<SceneObject> trans, const Quaternion& rot, float duration,
                                          const Action& finishCallback) {
  // With nothing to turn, the callback still runs, so the step that waits for the turn is not
  // lost.
  if (!trans) return finishCallback();
  if (const auto animator = trans->GetComponentInChildren<Animator>()) trans = animator->Object();
  Tweens::LocalRotate(trans, EulerAnglesOf(rot), duration).OnComplete(finishCallback);
}

void WorldObjectView::PlayDead() {
  m_HasDied = true;
  m_PrefabInstance->SetAnimatorBool(AnimatorHashId::ParamBoolDead, true);
  // Hides the body even if the animator never reports the end of the dead clip. If OnClipLeft has
  // hidden it earlier, this changes nothing.
  GameCore::Timer().AddTask(kHideAfterDeath, false, {this, [this] { SetVisible(false); }});
  if (const auto animator = m_PrefabInstance->GetAnimator()) {
    m_InUse.Listen(animator->OnClipLeft, this, &WorldObjectView::OnClipLeft);
  }
}

void WorldObjectView::OnClipLeft(const std::string& clip) {
  // Other clips end here too, such as the one that the death breaks off; only the dead clip's own
  // end counts.
  if (NameId(clip) != AnimatorHashId::AnimStateDead) return;
  m_PrefabInstance->SetAnimatorBool(AnimatorHashId::ParamBoolDead, false);
  // From here on the death no longer keeps CanDestroy from holding.
  m_IsPlayingDeadAnim = false;
  // The body is back in its first pose, and would seem to rise again.
  SetVisible(false);
}

}  // namespace velmora
