/*
 * Works out and draws what a rally's views have in common: who commands it, what it targets and
 * how long it still waits. CountDownAt is plain arithmetic on a given moment; StartCountDown feeds
 * it the client's clock, draws the result at once and repeats that each second through a timer
 * task tied to the caller's scope. Names and pictures of the target come from the message for a
 * player and from the monster table otherwise.
 */
#include "social/alliance/LegionDisplay.h"

#include <algorithm>
#include <memory>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMonsterslg.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"

namespace velmora::LegionDisplay {
namespace {

int64_t PlayerId() { return ModelManager::Get<UserInfo>().UserId; }

}  // namespace

CountDown CountDownAt(int64_t launchTime, int latency, int64_t nowTicks) {
  const float elapsed = static_cast<float>(nowTicks - launchTime) / static_cast<float>(kTicksPerSecond);
  const float wait = static_cast<float>(latency);
  const float rest = std::max(0.0f, wait - elapsed);
  // With a latency of 1800 and 450 seconds elapsed, Passed is 0.25 and SecondsLeft 1350. A latency
  // of 0 is handled apart, as it would divide by zero.
  return {.Passed = latency == 0 ? 0.0f : Clamp01(elapsed / wait), .SecondsLeft = ToInt(rest), .Over = rest <= 0};
}

// 3725 seconds are split into 62 and 5.
Markup CountDownText(int secondsLeft) { return Localize("FightSet62", secondsLeft / 60, secondsLeft % 60); }

void ShowCountDown(const CountDown& countDown, Slider& deadline, Text& timer) {
  deadline.SetValueWithoutNotify(countDown.Passed);
  timer.SetText(CountDownText(countDown.SecondsLeft));
}

void StartCountDown(Scope& scope, int64_t launchTime, int latency, Handle<Slider> deadline, Handle<Text> timer) {
  // The task ends itself once the wait is over, so it must know itself.
  const auto task = std::make_shared<Action>();
  *task = Action(&scope, [self = std::weak_ptr(task), launchTime, latency, deadline, timer] {
    if (!deadline || !timer) return;
    const CountDown countDown = CountDownAt(launchTime, latency, ClientCoreTimeHelper::ClientTicks());
    ShowCountDown(countDown, *deadline, *timer);
    if (countDown.Over) {
      if (const auto task = self.lock()) GameCore::Timer().RemoveTask(*task);
    }
  });
  // The lambda knows its task only weakly, since a strong pointer would make the task keep itself
  // alive for good. This empty deferred action is the strong owner until the scope ends.
  scope.Defer([task] {});
  (*task)();
  // The clock is read again, because a wait that was already over in the first run must get no
  // timer: that run's RemoveTask came before anything was added.
  if (!CountDownAt(launchTime, latency, ClientCoreTimeHelper::ClientTicks()).Over)
    GameCore::Timer().AddTask(scope, 1, true, *task);
}

bool CommandedBySelf(const Msg::PbLegion& legion) { return legion.Commander == PlayerId(); }

bool SelfInLegion(const Msg::PbLegion& legion) {
  return std::ranges::any_of(legion.Armies, [](const Msg::PbLegionArmy& army) { return army.UserId == PlayerId(); });
}

bool AgainstPlayer(const Msg::PbLegion& legion) { return legion.TargetPlayer > 0; }

Markup TargetName(const Msg::PbLegion& legion) {
  // A player's name is foreign text and goes through Shown; a monster's name comes from the game's
  // own table.
  if (AgainstPlayer(legion)) return Shown(ForeignText(legion.TargetName));
  const auto monster = TableMgr::FindDataRow<DRMonsterslg>(legion.TargetCreep);
  if (!monster) {
    Log::Error("drMonster == null TargetCreep = {0}", legion.TargetCreep);
    return {};
  }
  return Markup::OfGame(monster->Name);
}

void ShowHead(int headId, const Handle<Image>& avatar) {
  if (const auto head = TableMgr::FindDataRow<DRLordhead>(headId)) {
    Utility::SetSprite(avatar, AssetUtility::GetSlgLordHeadAsset(head->Picture));
  } else {
    Log::Error("dRLordhead == null headId = {0}", headId);
  }
}

void ShowCommander(const Msg::PbLegion& legion, const Handle<Image>& avatar, Text& name) {
  ShowHead(legion.CommanderAvatar, avatar);
  name.SetText(Shown(ForeignText(legion.CommanderName)));
}

void ShowTarget(const Msg::PbLegion& legion, const Handle<Image>& avatar, Text& name) {
  name.SetText(TargetName(legion));
  // TargetName has already logged a missing monster row, so the lookup below stays silent and
  // leaves the picture as it was.
  if (AgainstPlayer(legion)) return ShowHead(legion.TargetAvatar, avatar);
  if (const auto monster = TableMgr::FindDataRow<DRMonsterslg>(legion.TargetCreep))
    Utility::SetSprite(avatar, AssetUtility::GetSlgMonsterIconAsset(monster->Icon));
}

}  // namespace velmora::LegionDisplay
