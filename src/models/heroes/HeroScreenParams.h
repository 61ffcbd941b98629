// What the hero screens are opened with.
#pragma once

#include <vector>

#include "game/HotfixGameEventArgs.h"
#include "messages/Forward.h"
#include "models/player/UserBagModel.h"

namespace velmora {

// HeroSelect is read-only; HeroList has the buttons that improve the hero.
enum class OpenHeroDetailType { HeroList, HeroSelect };

// For the form HeroDetails.
struct HeroDetailOpenParam {
  int HeroId = 0;
  // The heroes to page through.
  std::vector<int> HeroList;
  OpenHeroDetailType OpenType = OpenHeroDetailType::HeroSelect;
  // Shows the hero as it starts, even when the player owns it.
  bool Initialized = false;
};

// One result of a draw.
struct LuckDrawReward {
  static LuckDrawReward FromLoot(const Msg::PbLootResult& loot, bool isHero);
  // A hero that has just joined.
  static LuckDrawReward FromHero(int heroId);

  bool IsHero = false;
  UserBagModel::Item Item;
};

// For the form HeroGet.
struct HeroGetParam {
  std::vector<LuckDrawReward> Results;
  // Without the buttons for another draw.
  bool OnlyShow = false;
};

// The intensify screen has played its conferring effect and closed.
struct EAPlayCefengEffect : HotfixGameEventArgs<EAPlayCefengEffect> {};

}  // namespace velmora
