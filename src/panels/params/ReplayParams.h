#pragma once

#include <vector>

#include "base/Enum.h"
#include "base/Ref.h"
#include "data/LootResult.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"

namespace velmora {

// The user data of the form ReplayBattle for battles that come from no report: an alliance monster's series, a
// fight of the trade king, the tutorial's fight. A report's battle comes as a ReplayBattleParam.
struct ReplayAdapaterParam {
  VELMORA_NESTED_ENUM(EReplayType, Invalid, MailReplay, LeagueMonster, TradingKing, GuideMonster);

  EReplayType ReplayType = EReplayType::Invalid;
  std::vector<Ref<const Msg::PbBattle>> BattleList = {};
  std::vector<LootResult> LootResultList = {};
  bool IsWin = false;
  // LeagueMonster.
  int LeagueMonsterId = 0;
  // TradingKing: the trade king's city, and the soldiers that the player supplied.
  int CityId = 0;
  std::vector<int> SupplyList = {};
  // GuideMonster.
  int DeathNum = 0;
  int InjuredNum = 0;
  int AddExp = 0;
};

// The fight results that the replay opens over itself. Each closes RelationUI, the replay, as it closes.

// The user data of the form UILeagueMonsterFightResult.
struct LeagueMonsterFightResultParam {
  int LeagueMonsterId = 0;
  // The battles of the series that were won.
  int WinTimes = 0;
  Handle<UGuiFormController> RelationUI;
};

// The user data of the form UITradeKingFightResult.
struct TradeKingFightResultParam {
  Handle<UGuiFormController> RelationUI;
  std::vector<LootResult> m_LootResultList;
  // Soldier ids.
  std::vector<int> m_SupplySoldiers;
};

// The user data of the form UIGuideMonsterFightResult.
struct GuideMonsterFightResultParam {
  int GuideGroupId = 0;
  Handle<UGuiFormController> RelationUI;
  std::vector<LootResult> m_LootResultList;
  int m_DeathNum = 0;
  int m_InjuredNum = 0;
  int m_AddUserExp = 0;
};

}  // namespace velmora
