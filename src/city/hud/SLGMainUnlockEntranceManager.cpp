/*
 * Opens the main screen's lockable buttons as the player advances and celebrates each newly open
 * one. Init builds the bottom bar and the way out to sea, then CheckAndDoUnlock compares the open
 * entrances with the names already celebrated and queues the rest. The queue is worked off from
 * the front: DoUnlockAni picks the style, and FinishUnlock drops the front and calls DoUnlockAni
 * again until nothing is left. The timer and the flight both run under m_WhileRegistered, so
 * Destroy stops them together.
 */
#include "city/hud/SLGMainUnlockEntranceManager.h"

#include <algorithm>

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRSystemlock.h"
#include "engine/motion/Tween.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "models/ModelManager.h"
#include "models/city/UnlockEntranceModel.h"
#include "ui/effects/PictureEffects.h"

namespace velmora {
namespace {

using Manager = SLGMainUnlockEntranceManager;

// Buttons are laid out from the left, so the first three stand at x = -390, -236 and -82.
constexpr Vector2 kFirstButton{-390, 43};
constexpr float kButtonPitch = 154;
constexpr float kStartDelay = 0.1f;
constexpr float kHoverSeconds = 1;
constexpr float kFlightSeconds = 1.3f;

// Without a table row the entrance keeps its defaults: visible while locked, and unlocked by
// flying in.
Manager::Entrance MakeEntrance(ESystemLockType type, Handle<SceneObject> object, Handle<SceneObject> lockImage = {}) {
  Manager::Entrance entrance{.EEntrance = type, .Obj = std::move(object), .LockImage = std::move(lockImage)};
  if (const auto row = TableMgr::GetDataRow<DRSystemlock>(static_cast<int>(type))) {
    entrance.Locking = static_cast<Manager::LockType>(row->LockType);
    entrance.UnlockType = static_cast<Manager::EUnlockType>(row->PlayControl);
  }
  return entrance;
}

}  // namespace

// Anything but Unlock, WaitUnlock included, counts as locked. A locked NoDisplay entrance hides
// both its button and its lock, while a locked Display one shows both.
void Manager::Entrance::SetEntranceState(EEntranceState state) const {
  const bool unlocked = state == EEntranceState::Unlock;
  const bool shown = unlocked || Locking != LockType::NoDisplay;
  // Whether the way out to sea is shown depends on the scene alone.
  const bool isOutCity = EEntrance == ESystemLockType::OutCity;
  // The way out to sea is left as the scene set it; only its lock image is switched here, even for
  // NoDisplay.
  if (!isOutCity) Obj->SetActive(shown);
  if (LockImage) LockImage->SetActive(!unlocked && (shown || isOutCity));
}

void Manager::Entrance::DoUnlockAni() const {
  SetEntranceState(EEntranceState::Unlock);
  if (const auto particles = Obj->GetComponent<PlayUIParticle>()) particles->Play();
}

void Manager::Init(Handle<SceneObject> maskBg, Delegate<bool(ESystemLockType)> isOpen, const BottomBtnData& bottom,
                   const OutCityData& outCity) {
  // A second Init would otherwise append to the old lists and leave an earlier unlock running.
  Destroy();
  m_MaskBg = std::move(maskBg);
  m_Predicate = std::move(isOpen);
  CreateBottomBar(bottom);
  CreateOutCity(outCity);
}

void Manager::Destroy() {
  // The scope ends before the lists are cleared, because a pending landing would call
  // FinishUnlock, which needs a front element.
  m_WhileRegistered.End();
  m_BottomBar.clear();
  m_EntrancesList.clear();
  m_NeedUnlockBtns.clear();
}

void Manager::CreateBottomBar(const BottomBtnData& data) {
  for (const auto& button : data.Uncontrolled)
    m_BottomBar.push_back(MakeEntrance(ESystemLockType::Uncontrolled, button));
  m_BottomBar.push_back(MakeEntrance(ESystemLockType::Union, data.Union, data.UnionLock));
  // The list gets a copy, but both copies hold handles to the same object, so a state set through
  // either shows on the bar.
  AddEntrance(m_BottomBar.back());
  // The alliance starts out locked even if it is already open; CheckAndDoUnlock opens it, with or
  // without the celebration.
  for (const Entrance& entrance : m_BottomBar) entrance.SetEntranceState(EEntranceState::Lock);
  SortBottomBar();
}

void Manager::CreateOutCity(const OutCityData& data) {
  constexpr auto kType = ESystemLockType::OutCity;
  if (!TableMgr::GetDataRow<DRSystemlock>(static_cast<int>(kType))) {
    return Log::Error("dR == null SLGMainUnlockEntranceManager.EEntrance.OurCity.");
  }
  AddEntrance(MakeEntrance(kType, data.OutCity, data.OutCityLock));
  m_EntrancesList.back().SetEntranceState(CheckEntranceState(kType) ? EEntranceState::Unlock : EEntranceState::Lock);
}

// Closes the gaps: a locked button that is not displayed takes no place, and those after it move
// up by one pitch.
void Manager::SortBottomBar() const {
  if (SceneManager::SceneType() != GameSceneType::City) return;
  Vector2 place = kFirstButton;
  for (const Entrance& entrance : m_BottomBar) {
    const bool isOpen = entrance.EEntrance != ESystemLockType::Union || CheckEntranceState(entrance.EEntrance);
    if (!isOpen && entrance.Locking != LockType::Display) continue;
    entrance.Obj->GetComponent<RectTransform>()->SetAnchoredPosition(place);
    place.x += kButtonPitch;
  }
}

bool Manager::CheckAndDoUnlock() {
  // The entrance being unlocked stays at the front until it is finished, so a repeated call
  // neither queues anything twice nor starts a second timer.
  if (!m_NeedUnlockBtns.empty()) return true;
  const auto& celebrated = ModelManager::Get<UnlockEntranceModel>().unlockEntrances;
  for (const Entrance& entrance : m_EntrancesList) {
    if (!CheckEntranceState(entrance.EEntrance)) continue;
    if (std::ranges::find(celebrated, entrance.Obj->Name()) != celebrated.end()) {
      entrance.SetEntranceState(EEntranceState::Unlock);
    } else {
      m_NeedUnlockBtns.push_back(entrance);
    }
  }
  if (m_NeedUnlockBtns.empty()) return false;
  GameCore::Timer().AddTask(m_WhileRegistered, kStartDelay, false, {this, &Manager::DoUnlockAni});
  return true;
}

void Manager::DoUnlockAni() {
  if (m_NeedUnlockBtns.empty()) return;
  // The bar is laid out first, since DoUnlockAni1 takes the button's position at that moment as
  // its landing place.
  SortBottomBar();
  const Entrance& entrance = m_NeedUnlockBtns.front();
  // The name is recorded before the animation, so ending the animation early does not lose the
  // record.
  ModelManager::Get<UnlockEntranceModel>().AddNewUnlockEntrance(entrance.Obj->Name());
  if (entrance.UnlockType == EUnlockType::Static) {
    DoUnlockAni1(entrance);
  } else {
    DoUnlockAni0();
  }
}

void Manager::DoUnlockAni0() { FinishUnlock(); }

// The button appears over the mask's position, hovers for 1 second and flies home in 1.3, so one
// unlock takes 2.3 seconds. The reference points into the queue and holds only until FinishUnlock
// pops it.
void Manager::DoUnlockAni1(const Entrance& entrance) {
  const Vector3 home = entrance.Obj->Position();
  entrance.Obj->SetPosition(m_MaskBg->Position());
  entrance.SetEntranceState(EEntranceState::Unlock);
  m_MaskBg->SetActive(true);

  // A canvas of its own lifts it above the mask.
  const auto canvas = entrance.Obj->AddComponent<Canvas>();
  canvas->SortAt(m_MaskBg->GetComponentInParent<Canvas>()->EffectiveSortingOrder() + 1);

  // The mask and the extra canvas go before FinishUnlock, which may start the next flight at once
  // and turn the mask on again.
  const auto land = [this, canvas] {
    m_MaskBg->SetActive(false);
    canvas->DestroyComponent();
    FinishUnlock();
  };
  Tweens::Sequence(m_WhileRegistered)
      .AppendInterval(kHoverSeconds)
      .Append(Tweens::Move(entrance.Obj, home, kFlightSeconds))
      .OnComplete({this, land});
}

// Needs a non-empty queue. In-place unlocks come straight back here through DoUnlockAni, so
// several in a row all open within one call.
void Manager::FinishUnlock() {
  m_NeedUnlockBtns.front().DoUnlockAni();
  m_NeedUnlockBtns.pop_front();
  DoUnlockAni();
}

}  // namespace velmora
