/*
 * Holds the player's profile and keeps it in step with the server's messages. The login snapshot
 * comes first: it sets the clock, fills the profile, copies the ids to the core user model, and is
 * then passed to the other models through one installed function. Later messages each change a few
 * fields and, apart from the chat ban, fire an event for the screens. The static senders build a
 * request and change nothing here; the profile changes when the server's message arrives.
 */
#include "models/player/UserInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "messages/Chat.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "messages/Snapshot.h"
#include "models/RequestLayer.h"
#include "models/player/LoginSnapshotHandout.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

// Kept in app-wide storage and not in UserInfo, so clearing the model at OnClear leaves the
// installed function in place.
struct SnapshotHandout {
  LoginSnapshotHandout Handout = nullptr;
};

// Without an installed function the login still goes on: the profile is filled and EAInit fires,
// but the other models keep what they had, hence the error in the log.
void HandOut(const Msg::NsRespondUserInfo& snapshot) {
  if (const LoginSnapshotHandout handout = AppStatic<SnapshotHandout>().Handout) {
    handout(snapshot);
  } else {
    Log::Error("The login's snapshot reaches no model but the profile: nothing hands it out");
  }
}

void ReportRegistration() {
  const PlatformSDK& platform = *HotfixMain::SDK().Get<PlatformSDK>();
  Analytics::SendEvent("complete_registration", {{"account_name", platform.AccountName}, {"user_id", platform.Uid}});
}

}  // namespace

// Has to be called before the login snapshot arrives. A second call replaces the first function,
// as there is room for one.
void SetLoginSnapshotHandout(LoginSnapshotHandout handout) { AppStatic<SnapshotHandout>().Handout = handout; }

void UserInfo::On(const Msg::NsRespondUserInfo& snapshot) {
  // A snapshot without a user record is dropped whole, before the clock or any field is touched,
  // and EAInit does not fire.
  if (!HasRecord(snapshot, snapshot.UserInfo)) return;
  ClientCoreTimeHelper::SetTimeDiff(snapshot.ServerTicks);

  ServerId = snapshot.ServerId;
  TakeProfile(*snapshot.UserInfo);
  // The core model gets its own copy of the ids. This and TakeProfile come before HandOut, so a
  // model that asks UserInfo for the player's id while taking its part gets the new one.
  auto& coreUser = *CLientCoreModelManager::Get<ClientCoreUserModel>();
  coreUser.ServerId = ServerId;
  coreUser.UserId = UserId;
  coreUser.LeagueId = snapshot.UserInfo->LeagueId;

  if (snapshot.IsNewPlayer) ReportRegistration();
  HandOut(snapshot);
  // Comes last, since listeners may read any model and expect it to be filled.
  EAInit::Fire();
}

void UserInfo::TakeProfile(const Msg::PbUserInfo& user) {
  UserId = user.UserId;
  UserName = user.UserName;
  UserLevel = user.Level;
  UserExp = user.Exp;
  UserIcon = user.UserIcon;
  UserIcons = user.UserIcons;
  RenameTimes = user.RenameTimes;
  ForbiddenTalkEndTicks = user.ForbiddenTalkEndTick;
  CreateTick = user.CreateTick;

  // The dungeon part is optional. Without it the five fields below keep their earlier values,
  // while everything above has already been replaced.
  if (!user.Pve) return;
  UserPveSprite = user.Pve->Sprite;
  UserPveReviveCount = user.Pve->ReviveCount;
  UserPveInstanceId = user.Pve->InstanceId;
  IsEnterPve = user.Pve->IsEnterPve;
  IsNovicePve = user.Pve->IsNovicePve;
}

void UserInfo::On(const Msg::NsSyncUserExp& message) {
  UserExp = message.EXP;
  EARefleshExp::Fire();
}

// The gain has to be worked out before UserLevel is overwritten: from level 7 to a message of 9 it
// is 2. A lower level gives a negative gain. Subtracting in 64 bits avoids int overflow, and the
// clamp makes the cast back fit. The event fires after both fields are set, so listeners read the
// new level and experience.
void UserInfo::On(const Msg::NsOnLevelUp& message) {
  // Two levels from the server may lie further apart than an int reaches.
  const int gained = static_cast<int>(std::clamp<int64_t>(
      int64_t{message.Level} - UserLevel, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  UserExp = message.EXP;
  UserLevel = message.Level;
  EALevelUp::Fire(gained);
  Analytics::SendEvent("level_achieved", {{"level", ToText(UserLevel)}, {"score", ToText(UserExp)}});
}

void UserInfo::On(const Msg::NsChangeName& message) {
  UserName = message.Name;
  RenameTimes = message.RenameTimes;
  EAChangeName::Fire();
}

void UserInfo::On(const Msg::NsChangeUserIcon& message) {
  UserIcon = message.IconId;
  EAChangeIcon::Fire();
}

void UserInfo::On(const Msg::NsGainUserIcon& message) {
  // An icon already owned is neither added twice nor announced again.
  if (Contains(UserIcons, message.IconId)) return;
  UserIcons.push_back(message.IconId);
  EAGainIcon::Fire();
}

void UserInfo::On(const Msg::NsForbiddenTalk& message) { ForbiddenTalkEndTicks = message.EndTick; }

void UserInfo::NcChangeUserIcon(int32_t iconId) { SendRequest(Msg::NcChangeUserIcon({.IconId = iconId})); }

void UserInfo::NcGetUserInfo(int64_t uid) { SendRequest(Msg::NcGetUserInfo({.Uid = uid})); }

void UserInfo::NcGMCommand(std::string cmd) { SendRequest(Msg::NcGMCommand({.Cmd = std::move(cmd)})); }

void UserInfo::NcUserBindAccount(std::string account, std::string ua, std::string phoneId, std::string channel,
                                 std::string sdkUID) {
  SendRequest(Msg::NcUserBindAccount({.Account = std::move(account),
                                      .Ua = std::move(ua),
                                      .PhoneId = std::move(phoneId),
                                      .Channel = std::move(channel),
                                      .SdkUID = std::move(sdkUID)}));
}

void UserInfo::NcChangeName(std::string name, bool isForGuide) {
  SendRequest(Msg::NcChangeName({.Name = std::move(name), .IsForGuide = isForGuide}));
}

}  // namespace velmora
