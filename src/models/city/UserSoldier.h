#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

// The player's soldiers and the clinic's one cure. A soldier id is type * 100 + level, and a row of Soldier.
class UserSoldier : public ServerModel<UserSoldier> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcCureCompleteImmediately(int64_t timerId);
  static void NcCureCancel();
  static void NcCureSoldier(const Msg::NcCureSoldier& request);
  static void NcCureSoldierImmediately(const Msg::NcCureSoldierImmediately& request);

  struct Soldier {
    // Summed in 64 bits, so that three counts near the top of an int stop at its top rather than turn negative.
    int Count() const {
      const int64_t sum = int64_t{Injuer} + Garrison + March;
      return static_cast<int>(
          std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    int Injuer = 0;
    // In the city and fit to sail.
    int Garrison = 0;
    int March = 0;
  };

  struct CrueProcess {
    void Clear() { *this = {}; }
    bool IsProcessing() const { return TimerId != 0; }
    int RemainSecond() const;
    int TotalSecond() const;
    int64_t CureCount() const;

    // Two lists of one length, in the order in which soldiers are shown.
    std::vector<int> TableIds;
    std::vector<int> Counts;
    int64_t TimerId = 0;
    int64_t StartTick = 0;
    int64_t EndTick = 0;
    // Ticks, a push's seconds turned to ticks as they come.
    int64_t TotalTime = 0;
  };

  struct EAUserArmyInit : HotfixGameEventArgs<EAUserArmyInit> {};
  struct EAUserArmyUpdate : HotfixGameEventArgs<EAUserArmyUpdate> {};
  // Screens listen for these three, but nothing raises them yet.
  struct EAGetSoldierSucc : HotfixGameEventArgs<EAGetSoldierSucc> {
    Msg::EBuildingType CurrentBuildingType{};
    int Num = 0;
  };
  struct EAProduceSucc : HotfixGameEventArgs<EAProduceSucc> {
    int TableId = 0;
  };
  struct EAStartProduceArmy : HotfixGameEventArgs<EAStartProduceArmy> {};

  void InitData(const Msg::PbUserInfo& user);
  // Soldier ids that the list does not name keep their counts.
  void Refresh(const std::vector<Msg::PbUserSoldier>& soldiers);
  void RefreshData(const std::vector<Msg::PbUserSoldier>& soldiers) { Refresh(soldiers); }

  // Research decides both.
  static bool IsSoldierUnlock(Msg::ESoldierType type);
  static int GetSolderProductMaxLevel(Msg::ESoldierType type);

  using Handles =
      Messages<Msg::NsTrainingComplete, Msg::NsUserSoldiers, Msg::NsMarchArrive, Msg::NsCureComplete, Msg::NsCureBegin>;
  void On(const Msg::NsTrainingComplete& message);
  void On(const Msg::NsUserSoldiers& message);
  void On(const Msg::NsMarchArrive& message);
  void On(const Msg::NsCureComplete& message);
  void On(const Msg::NsCureBegin& message);

  OrderedMap<int, Soldier> SoldierDic;
  CrueProcess Cure;

 protected:
  void OnClear() override { *this = {}; }
};

}  // namespace velmora
