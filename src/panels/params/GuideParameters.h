#pragma once

#include <vector>

#include "base/Delegate.h"
#include "base/Ref.h"
#include "messages/Forward.h"
#include "models/Loot.h"

namespace velmora {

// What the main screen needs to play its part in the tutorial.

// The user data of the form GuideHeroGet.
struct GuideHeroGetParam {
  int HeroId = 0;
};

// The user data of the form ChapterAni.
struct ChapterAniParam {
  int ChapterId = 0;
  Action Callback = {};
};

// The user data of the form ReplayBattle, for battles that come from no report.
struct ReplayAdapaterParam {
  enum class Type { GuideMonster = 4 };

  Type ReplayType{};
  std::vector<Ref<const Msg::PbBattle>> BattleList = {};
  std::vector<LootResult> LootResultList = {};
  bool IsWin = false;
  int DeathNum = 0;
  int InjuredNum = 0;
  int AddExp = 0;
};

}  // namespace velmora
