#pragma once

#include "base/Delegate.h"
#include "models/ServerModel.h"

namespace velmora {

class UserActionPower : public ServerModel<UserActionPower> {
 public:
  struct EAUserActionPowerInit : HotfixGameEventArgs<EAUserActionPowerInit> {};
  struct EAUserActionPowerChange : HotfixGameEventArgs<EAUserActionPowerChange> {
    Msg::EActionPowerChangeType ChangeType{};
    int64_t ChangeNum = 0;
    int64_t CurrentCount = 0;
  };

  void InitData(int actionPower);

  using Handles = Messages<Msg::NsUserActionPowerChange, Msg::NsResponceUseActionPower>;
  void On(const Msg::NsUserActionPowerChange& message);
  void On(const Msg::NsResponceUseActionPower& message);

  int ActionPowerValue = 0;
  // A screen that asks to spend action power may wait here for the server's consent.
  Action OnUserSucc;

 protected:
  void OnClear() override { *this = {}; }
};

}  // namespace velmora
