// The heroes: summoned from their tokens, raised a star with more of them, and given their titles item by item.
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRStartemplate.h"
#include "messages/Hero.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

PbHero& HeroOf(Player& player, int heroId) {
  const auto hero = FindIf(player.Info.Heros, [heroId](const PbHero& owned) { return owned.TableId == heroId; });
  Require(static_cast<bool>(hero), "The player has no such hero.");
  return *hero;
}

// A hero is summoned with the tokens of its first star.
NsCallHero CallHero(Player& player, const NcCallHero& request) {
  const DRMainhero& row = Row<DRMainhero>(request.HeroId);
  Require(!FindIf(player.Info.Heros, [&](const PbHero& hero) { return hero.TableId == row.Id; }),
          "The player has that hero already.");
  const DRStartemplate& star = Row<DRStartemplate>(row.Starid);
  Charge(player, Cost{.Items = {{star.ItemId, star.ItemNum}}});
  AddHero(player, row.Id);
  return NsCallHero({.HeroId = row.Id});
}

// A star's price stands in the row of the star that it reaches.
NsHeroStarUp StarUp(Player& player, const NcHeroStarUp& request) {
  PbHero& hero = HeroOf(player, request.HeroId);
  const DRStartemplate& star = Row<DRStartemplate>(hero.StarTempId);
  Require(star.NextId > 0, "The hero has every star.");
  const DRStartemplate& next = Row<DRStartemplate>(star.NextId);
  Charge(player, Cost{.Items = {{next.ItemId, next.ItemNum}}});
  hero.StarTempId = next.Id;
  return NsHeroStarUp({.Hero = hero});
}

// One of the items that the hero's next title needs, from the bag.
NsHeroEquip Equip(Player& player, const NcHeroEquip& request) {
  PbHero& hero = HeroOf(player, request.HeroId);
  const DRConferringneeditem& stage = Row<DRConferringneeditem>(hero.ConferringId);
  Require(Contains(stage.NeedItem, request.EquipId), "The title does not need that item.");
  Require(!Contains(hero.Equips, request.EquipId), "The hero has it on already.");
  Charge(player, Cost{.Items = {{request.EquipId, 1}}});
  hero.Equips.push_back(request.EquipId);
  return NsHeroEquip({.EquipId = request.EquipId, .Hero = hero});
}

// With every item on and the level reached, the hero takes the title and starts on the next.
NsHeroConferring Confer(Player& player, const NcHeroConferring& request) {
  PbHero& hero = HeroOf(player, request.HeroId);
  const DRConferringneeditem& stage = Row<DRConferringneeditem>(hero.ConferringId);
  for (const int item : stage.NeedItem) Require(item <= 0 || Contains(hero.Equips, item), "An item is missing.");
  Require(hero.Level >= stage.NeedLevel, "The hero's level is too low.");
  hero.LastConferringId = hero.ConferringId;
  hero.LastTitleDeedRandom = hero.ConferringId;
  hero.ConferringId = stage.NextId;
  hero.Equips.clear();
  return NsHeroConferring({.Hero = hero});
}

}  // namespace

void RegisterHeroes(Realm& realm) {
  realm.On(CallHero);
  realm.On(StarUp);
  realm.On(Equip);
  realm.On(Confer);
}

}  // namespace velmora::sandbox
