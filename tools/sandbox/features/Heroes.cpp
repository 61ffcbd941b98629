// The heroes: summoned from their tokens, raised a star with more of them, given their titles item by item (the
// regalia made by their recipes), and trained with experience items.
#include "data/rows/DRAttribute.h"
#include "data/rows/DRConferringcomposeitem.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRStartemplate.h"
#include "messages/Hero.h"
#include "messages/Item.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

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

// Health, attack and wit, in the order of the hero's bonus list.
constexpr int kBonusAttributes[] = {6000, 6001, 6002};

void AddBonusOf(std::vector<int>& bonus, int itemId) {
  const auto item = itemId > 0 ? FindRow<DRSlgprop>(itemId) : nullptr;
  const auto attribute = item ? FindRow<DRAttribute>(item->AttributeId) : nullptr;
  if (!attribute) return;
  for (const auto& each : attribute->attributeDefine) {
    const auto at = std::ranges::find(kBonusAttributes, each.AttributeType);
    if (at != std::end(kBonusAttributes)) bonus[at - std::begin(kBonusAttributes)] += each.SubPara;
  }
}

// A hero keeps what every title he has taken gave him, and adds what he wears toward the next.
void CountBonus(PbHero& hero) {
  std::vector<int> bonus(std::size(kBonusAttributes));
  int stageId = Row<DRMainhero>(hero.TableId).Conferringid;
  for (int steps = 0; stageId > 0 && stageId != hero.ConferringId && steps < 1000; ++steps) {
    const auto stage = FindRow<DRConferringneeditem>(stageId);
    if (!stage) break;
    for (const int item : stage->NeedItem) AddBonusOf(bonus, item);
    stageId = stage->NextId;
  }
  for (const int item : hero.Equips) AddBonusOf(bonus, item);
  hero.AttributesExt = std::move(bonus);
}

// One of the items that the hero's next title needs, from the bag.
NsHeroEquip Equip(Player& player, const NcHeroEquip& request) {
  PbHero& hero = HeroOf(player, request.HeroId);
  const DRConferringneeditem& stage = Row<DRConferringneeditem>(hero.ConferringId);
  Require(Contains(stage.NeedItem, request.EquipId), "The title does not need that item.");
  Require(!Contains(hero.Equips, request.EquipId), "The hero has it on already.");
  Charge(player, Cost{.Items = {{request.EquipId, 1}}});
  hero.Equips.push_back(request.EquipId);
  CountBonus(hero);
  return NsHeroEquip({.EquipId = request.EquipId, .Hero = hero});
}

// With every item on and the level reached, the hero takes the title and starts on the next.
NsHeroConferring ConferHero(Player& player, const NcHeroConferring& request) {
  PbHero& hero = HeroOf(player, request.HeroId);
  const DRConferringneeditem& stage = Row<DRConferringneeditem>(hero.ConferringId);
  for (const int item : stage.NeedItem) Require(item <= 0 || Contains(hero.Equips, item), "An item is missing.");
  Require(hero.Level >= stage.NeedLevel, "The hero's level is too low.");
  hero.LastConferringId = hero.ConferringId;
  hero.LastTitleDeedRandom = hero.ConferringId;
  hero.ConferringId = stage.NextId;
  hero.Equips.clear();
  CountBonus(hero);
  return NsHeroConferring({.Hero = hero});
}

constexpr int kExperienceItem = 39;

int ExperienceOf(int itemId) {
  const DRSlgprop& item = Row<DRSlgprop>(itemId);
  Require(item.Type == kExperienceItem, "That is no experience item.");
  const auto attribute = FindRow<DRAttribute>(item.AttributeId);
  return attribute && !attribute->attributeDefine.empty() ? attribute->attributeDefine[0].SubPara : 0;
}

// The hero rises as far as the experience reaches, up to the level that the admiral's level allows; there its bar
// fills and keeps no more.
NsHeroUseExpItem UseExpItems(Player& player, const NcHeroUseExpItem& request) {
  PbHero& hero = HeroOf(player, request.HeroId);
  Require(request.ItemId.size() == request.ItemNum.size(), "Every item needs its count.");
  Cost cost;
  int64_t gained = 0;
  for (size_t i = 0; i < request.ItemId.size(); ++i) {
    Require(request.ItemNum[i] > 0 && request.ItemNum[i] <= ItemCount(player, request.ItemId[i]), "Too few items.");
    cost.Items[request.ItemId[i]] += static_cast<int>(request.ItemNum[i]);
    gained += ExperienceOf(request.ItemId[i]) * request.ItemNum[i];
  }
  const int cap = Row<DRMainlord>(player.Info.Level).HeroLevel;
  Require(hero.Level < cap || hero.Exp < Row<DRHerolevelup>(hero.Level).Exp, "The hero is at its cap.");
  Charge(player, cost);

  int64_t exp = hero.Exp + gained;
  while (hero.Level < cap && FindRow<DRHerolevelup>(hero.Level + 1) && exp >= Row<DRHerolevelup>(hero.Level).Exp) {
    exp -= Row<DRHerolevelup>(hero.Level++).Exp;
  }
  hero.Exp = static_cast<int>(std::min<int64_t>(exp, Row<DRHerolevelup>(hero.Level).Exp));
  return NsHeroUseExpItem({.Hero = hero});
}

// Regalia are made by their recipe. The product comes in the answer alone, which names the change.
NsComposeItem Compose(Player& player, const NcComposeItem& request) {
  Require(request.Num > 0, "Nothing to make.");
  const DRSlgprop& item = Row<DRSlgprop>(request.Id);
  Require(item.ComposeTempletId > 0, "That item is not made.");
  Cost cost;
  for (const auto& entry : Row<DRConferringcomposeitem>(item.ComposeTempletId).conferringComposeItem) {
    if (entry.ComposeItem > 0) cost.Items[entry.ComposeItem] += entry.ComposeItemNum * request.Num;
  }
  Charge(player, cost);
  if (const auto held = FindIf(player.Info.SlgProps, [&](const PbSlgprop& prop) { return prop.Id == item.Id; })) {
    held->Count += request.Num;
  } else {
    player.Info.SlgProps.push_back(PbSlgprop({.Id = item.Id, .Count = request.Num, .New = true}));
  }
  return NsComposeItem({.SlgProp = PbSlgprop({.Id = item.Id, .Count = request.Num, .New = true})});
}

}  // namespace VELMORA_UNITY_ID

void RegisterHeroes(Realm& realm) {
  realm.On(CallHero);
  realm.On(StarUp);
  realm.On(Equip);
  realm.On(ConferHero);
  realm.On(UseExpItems);
  realm.On(Compose);
}

}  // namespace velmora::sandbox
