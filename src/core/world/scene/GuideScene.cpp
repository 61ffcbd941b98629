/*
 * Plays the guide's sea battle with the parts of one prefab. LoadRes creates the prefab's root,
 * Init looks up its parts by name and hides them, and Enter shows the scene with a healthy city
 * and hides the real one. From there callers show ships, send the fleet and start the fight, which
 * runs as a chain of timer tasks. Loading and those tasks belong to m_Pending, so Destroy can end
 * them together.
 */
#include "core/world/scene/GuideScene.h"

#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/objects/NameIds.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scenery/GuideCourse.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Camera.h"

namespace velmora {
namespace {

using Part = Handle<SceneObject>;

// The order must follow EMainCityStatus, whose values serve as indices. The burning city must stay
// last, because Init looks for the fire effect under the last entry.
constexpr std::array kCityNames{"MainCityHealthy", "MainCityDamaged", "MainCityKindle"};
// In the order of EPirateShipStatus, which GetPirateShip uses as an index.
constexpr std::array kShipNames{"PirateShipSuper", "PirateShipBig", "PirateShipMedium", "PirateShipSmall"};

constexpr float kFleetSeconds = 3;
constexpr float kSinkSeconds = 0.6f;
// Counted from the first shot; the fire follows the damage.
constexpr float kDamageDelay = 0.6f, kMediumShipDelay = 0.8f, kSmallShipDelay = 1.26f;
// Counted from the damage, not from the first shot, so the fire starts at 0.6 + 1.5 = 2.1 seconds.
constexpr float kKindleDelay = 1.5f;

// An empty parent gives an empty part, so one missing name in the prefab carries through the
// lookups without a failure.
Part Find(const Part& parent, std::string_view name) { return parent ? parent->Find(name) : nullptr; }

void Show(const Part& part, bool isShow) {
  if (part) part->SetActive(isShow);
}

void ShowShell(const Part& ship, bool isShow) {
  // The shell is a child named after its ship, such as "PirateShipBigShell" under "PirateShipBig".
  if (ship) Show(ship->Find(ship->Name() + "Shell"), isShow);
}

void PlayAni(const Part& part, NameId state) {
  if (const auto animator = part ? part->GetComponentInChildren<Animator>() : nullptr) animator->Play(state);
}

}  // namespace

void GuideScene::LoadRes() {
  const auto onLoaded = [this](const Ref<Prefab>& prefab) { m_GuideRoot = prefab->Instantiate(); };
  GameCore::Resource().Load<Prefab>(AssetUtility::GetGuideScenePrefab("GuideScenePrefab"), {&m_Pending, onLoaded});
}

void GuideScene::Init() {
  const Part group = Find(m_GuideRoot, "Group");
  const Part pirateShipGroup = Find(group, "PirateShipGroup");
  m_MainCityGroup = Find(group, "MainCityGroup");
  for (size_t i = 0; i < kCityNames.size(); ++i) m_MainCities[i] = Find(m_MainCityGroup, kCityNames[i]);
  for (size_t i = 0; i < kShipNames.size(); ++i) m_PirateShips[i] = Find(pirateShipGroup, kShipNames[i]);
  m_MainCityKindleEffect = Find(m_MainCities.back(), "MainCityKindleEffect");
  m_Fleet = Find(group, "Fleet");
  m_RouteArrow = Find(group, "RouteArrow");
  m_GuideCamera = Find(group, "GuideCamera");

  Show(m_RouteArrow, false);
  Show(m_Fleet, false);
  // The group is turned on and its ships off, so that each ship can later be shown by itself.
  Show(pirateShipGroup, true);
  for (const Part& ship : m_PirateShips) Show(ship, false);
  SetVisible(false);
}

void GuideScene::Destroy() {
  // Comes first, so that no late load or timer task touches a scene that is gone.
  m_Pending.End();
  if (m_GuideRoot) m_GuideRoot->Destroy();
  PrefabPool::Clear();
}

void GuideScene::Enter(const UserData&) {
  SetVisible(true);
  SetMainCityShow(EMainCityStatus::EMainCityHealthy);
  for (const Part& ship : m_PirateShips) Show(ship, false);
  // The city scene answers this by hiding its view and turning its camera off.
  WorldEvents::EAShowOrHideCityCameraAndView::Fire(false);
  WorldEvents::EAOpenGuideAttackUI::Fire();
}

void GuideScene::SetVisible(bool visible) {
  Show(m_GuideRoot, visible);
  // Off whether the scene is shown or hidden. Only KindleCity turns the effect on.
  Show(m_MainCityKindleEffect, false);
}

void GuideScene::SetMainCityShow(EMainCityStatus eMainCity) {
  // Exactly the city whose index equals the status is shown, which hides the previous one in the
  // same pass.
  for (int i = 0; i < std::ssize(m_MainCities); ++i) Show(m_MainCities[i], i == EnumValue(eMainCity));
}

Part GuideScene::GetPirateShip(EPirateShipStatus ship) const {
  const int index = EnumValue(ship);
  // A value outside the array gives an empty part, which the helpers above ignore.
  return index >= 0 && index < std::ssize(m_PirateShips) ? m_PirateShips[index] : nullptr;
}

void GuideScene::SetShowPirateShip(EPirateShipStatus ePirateShip, bool isShow) {
  Show(GetPirateShip(ePirateShip), isShow);
  // A ship appears without its shell, which PirateShipFighting shows when it fires.
  if (isShow) ShowShell(GetPirateShip(ePirateShip), false);
}

void GuideScene::MoveFleetToTarget(EPirateShipStatus target, Action callback) {
  const Part ship = GetPirateShip(target);
  // Without a fleet, a target or a city nothing moves, and the callback is not called.
  if (!m_Fleet || !ship || !m_MainCityGroup) return;
  const GuideCourse course{m_MainCityGroup->Position(), ship->Position()};
  m_Fleet->SetActive(true);
  m_Fleet->SetPosition(course.Start);
  m_Fleet->SetRotation(course.Heading());
  if (m_RouteArrow) course.LayArrow(*m_RouteArrow);

  const auto onArrival = [this, callback = std::move(callback)] {
    // The fleet and arrow are hidden before the callback runs, so a callback that sends the fleet
    // out again is not undone.
    Show(m_Fleet, false);
    Show(m_RouteArrow, false);
    callback();
  };
  Tweens::Move(m_Fleet, course.StopPoint(), kFleetSeconds).OnComplete({this, onArrival});
}

// The big ship fires at once, the city is damaged at 0.6 seconds, the medium ship fires at 0.8 and
// the small one at 1.26.
void GuideScene::PirateShipStartsFighting() {
  PirateShipFighting(EPirateShipStatus::EPirateShipBig);
  GameCore::Timer().AddTask(m_Pending, kDamageDelay, false, {this, &GuideScene::DamageCity});
  GameCore::Timer().AddTask(m_Pending, kMediumShipDelay, false, {this, &GuideScene::MediumShipFires});
  GameCore::Timer().AddTask(m_Pending, kSmallShipDelay, false, {this, &GuideScene::SmallShipFires});
}

void GuideScene::PirateShipFighting(EPirateShipStatus ship) {
  PlayAni(GetPirateShip(ship), AnimatorHashId::AnimStateAttack);
  ShowShell(GetPirateShip(ship), true);
}

void GuideScene::DamageCity() {
  SetMainCityShow(EMainCityStatus::EMainCityDamaged);
  PlayAni(m_MainCities[EnumValue(EMainCityStatus::EMainCityDamaged)], AnimatorHashId::AnimStateAttack);
  PlayAni(m_GuideCamera, AnimatorHashId::AnimStateAttack);
  GameCore::Timer().AddTask(m_Pending, kKindleDelay, false, {this, &GuideScene::KindleCity});
}

void GuideScene::KindleCity() {
  SetMainCityShow(EMainCityStatus::EMainCityKindle);
  // The effect lies under the burning city, so it needs that city shown as well.
  Show(m_MainCityKindleEffect, true);
}

void GuideScene::PirateShipEndFighting(EPirateShipStatus ePirateShip) {
  const Part ship = GetPirateShip(ePirateShip);
  if (!ship) return;
  PlayAni(ship, AnimatorHashId::AnimStateDead);
  // The ship stays for 0.6 seconds so that its last animation can be seen. The task holds the
  // ship's handle, not its status.
  GameCore::Timer().AddTask(kSinkSeconds, false, {&m_Pending, [ship] { Show(ship, false); }});
}

void GuideScene::ShowExclamationMark(EPirateShipStatus ePirateShip) {
  const Part ship = GetPirateShip(ePirateShip);
  const auto camera = m_GuideCamera ? m_GuideCamera->GetComponent<Camera>() : nullptr;
  // The mark is placed in screen coordinates, so the position goes through the guide's own camera.
  if (ship && camera) WorldEvents::EAShowGuideExclamationMark::Fire(camera->WorldToScreenPoint(ship->Position()));
}

}  // namespace velmora
