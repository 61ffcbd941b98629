#pragma once

#include <string>
#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// Who the player is. It also takes the login snapshot and hands each part to the model that owns it.
class UserInfo : public ServerModel<UserInfo> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcChangeUserIcon(int32_t iconId);
  static void NcGetUserInfo(int64_t uid);
  static void NcGMCommand(std::string cmd);
  static void NcUserBindAccount(std::string account, std::string ua, std::string phoneId, std::string channel,
                                std::string sdkUID);
  static void NcChangeName(std::string name, bool isForGuide);

  // Every model has taken its part of the snapshot.
  struct EAInit : HotfixGameEventArgs<EAInit> {};
  struct EARefleshExp : HotfixGameEventArgs<EARefleshExp> {};
  struct EALevelUp : HotfixGameEventArgs<EALevelUp> {
    int AddLv = 0;
  };
  struct EAChangeName : HotfixGameEventArgs<EAChangeName> {};
  struct EAChangeIcon : HotfixGameEventArgs<EAChangeIcon> {};
  struct EAGainIcon : HotfixGameEventArgs<EAGainIcon> {};

  using Handles = Messages<Msg::NsRespondUserInfo, Msg::NsSyncUserExp, Msg::NsOnLevelUp, Msg::NsChangeName,
                           Msg::NsChangeUserIcon, Msg::NsGainUserIcon, Msg::NsForbiddenTalk>;
  void On(const Msg::NsRespondUserInfo& snapshot);
  void On(const Msg::NsSyncUserExp& message);
  void On(const Msg::NsOnLevelUp& message);
  void On(const Msg::NsChangeName& message);
  void On(const Msg::NsChangeUserIcon& message);
  void On(const Msg::NsGainUserIcon& message);
  void On(const Msg::NsForbiddenTalk& message);

  int64_t UserId = 0;
  std::string UserName;
  int ServerId = 0;
  int UserLevel = 1;
  int UserExp = 0;
  // Rows of Lordhead.
  int UserIcon = 0;
  std::vector<int> UserIcons;
  int RenameTimes = 0;
  int64_t ForbiddenTalkEndTicks = 0;
  int64_t CreateTick = 0;

  int UserPveSprite = 0;
  int UserPveReviveCount = 0;
  int UserPveInstanceId = 0;
  bool IsEnterPve = false;
  bool IsNovicePve = false;

 protected:
  void OnClear() override { *this = {}; }

 private:
  void TakeProfile(const Msg::PbUserInfo& user);
};

}  // namespace velmora
