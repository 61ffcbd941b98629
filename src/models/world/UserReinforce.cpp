/*
 * Rebuilds the list of allied fleets whole from what the server sends, so a fleet absent from the
 * new list is gone. The change message goes through InitData and then fires an event; InitData
 * alone fires none.
 */
#include "models/world/UserReinforce.h"

#include <algorithm>

#include "messages/Reinforce.h"
#include "models/RequestLayer.h"

namespace velmora {

void UserReinforce::InitData(const std::vector<Msg::PbReinforeArmy>& armies) {
  ReceiveArmys.clear();
  for (const Msg::PbReinforeArmy& record : armies) {
    // Skipped before emplace_back, so no blank fleet is left in the list.
    if (!HasRecord(record, record.Army)) continue;
    ReinforeArmy& army = ReceiveArmys.emplace_back();
    army.MarchId = record.Army->MarchId;
    army.ArmyOwner = record.Army->OwnerId;
    army.ArmyStatus = EReinforceArmyStatus{record.ArmyState};
    for (const Msg::PbSoldier& soldier : record.Army->Soldiers) {
      // Assigned, not added: if a soldier id repeats, its last counts stand.
      army.DicSoldiers[soldier.TableId] = {.Injuer = soldier.Injury, .Garrison = soldier.Health};
    }
  }
}

// A fleet in battle counts as arrived, while one preparing, under way or returning does not.
bool UserReinforce::HasArrivedArmy() const {
  return std::ranges::any_of(ReceiveArmys, [](const ReinforeArmy& army) {
    return army.ArmyStatus == EReinforceArmyStatus::EArmyStatusDefence ||
           army.ArmyStatus == EReinforceArmyStatus::EArmyStatusBattle;
  });
}

void UserReinforce::On(const Msg::NsReinforeReceiveArmyChange& message) {
  InitData(message.ReinforeArmyList);
  EAReceiveReinforceArmyChanged::Fire();
}

void UserReinforce::NcReinforceLayOff() { SendRequest(Msg::NcReinforceLayOff()); }

void UserReinforce::NcReceiveArmyInfo(int64_t uid) { SendRequest(Msg::NcReceiveArmyInfo({.Uid = uid})); }

void UserReinforce::NcReinforeArmyInfo() { SendRequest(Msg::NcReinforeArmyInfo()); }

}  // namespace velmora
