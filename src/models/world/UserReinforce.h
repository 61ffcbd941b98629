#pragma once

#include <vector>

#include "base/Enum.h"
#include "models/city/UserSoldier.h"

namespace velmora {

VELMORA_ENUM(EReinforceArmyStatus, EArmyStatusInvalid, EArmyStatusPrepare, EArmyStatusOnGoing, EArmyStatusDefence,
             EArmyStatusOnBacking, EArmyStatusBattle);

struct ReinforeArmy {
  int64_t MarchId = 0;
  int64_t ArmyOwner = 0;
  // By soldier id.
  OrderedMap<int, UserSoldier::Soldier> DicSoldiers;
  EReinforceArmyStatus ArmyStatus{};
};

// The fleets that allies have sent to defend the player's city.
class UserReinforce : public ServerModel<UserReinforce> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcReinforceLayOff();
  static void NcReceiveArmyInfo(int64_t uid);
  static void NcReinforeArmyInfo();

  struct EAReceiveReinforceArmyChanged : HotfixGameEventArgs<EAReceiveReinforceArmyChanged> {};

  void InitData(const std::vector<Msg::PbReinforeArmy>& armies);
  bool HasArrivedArmy() const;

  using Handles = Messages<Msg::NsReinforeReceiveArmyChange>;
  void On(const Msg::NsReinforeReceiveArmyChange& message);

  std::vector<ReinforeArmy> ReceiveArmys;

 protected:
  void OnClear() override { ReceiveArmys.clear(); }
};

}  // namespace velmora
