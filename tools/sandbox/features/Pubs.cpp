// Draws at the pubs. Every pub is open.
#include "data/LootResult.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRPub.h"
#include "messages/Item.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
// Takes payment for one or ten draws at a pub, grants what they bring, and tells the client when
// each pub was last used. Draw leads: Pay settles the price, PubStates reads the clocks that Pay
// and Draw have just written, and Reward hands over each piece of loot. The saved Pubs state holds
// two clocks per pub, in ticks, both keyed by the pub's row id.
inline namespace VELMORA_UNITY_ID {

struct Pubs {
  std::map<int, int64_t> LastFreeDraw;
  std::map<int, int64_t> LastOneCup;
  VELMORA_SAVED(LastFreeDraw, LastOneCup)
};

std::vector<PBLuckDrawInfo> PubStates(Player& player) {
  std::vector<PBLuckDrawInfo> states;
  for (const DRPub& pub : Rows<DRPub>()) {
    // A pub not yet drawn from gets an entry of 0 here, since reading a map with [] creates what
    // is missing.
    Pubs& pubs = player.State<Pubs>();
    states.push_back(PBLuckDrawInfo({.LuckDrawTableId = pub.Id,
                                     .IsOpen = 1,
                                     .LastDrinkOneTimeStamp = pubs.LastOneCup[pub.Id],
                                     .LastFreeTimeStamp = pubs.LastFreeDraw[pub.Id]}));
  }
  return states;
}

// With the free draw if it is due, or else with the tickets held and money for the tickets missing.
void Pay(Player& player, const DRPub& pub, int times) {
  int64_t& lastFree = player.State<Pubs>().LastFreeDraw[pub.Id];
  // Only a single draw can be free, and a pub whose Timecd is 0 has no free draw. Timecd is in
  // seconds and the clock in ticks, hence the factor.
  if (times == 1 && pub.Timecd > 0 && player.Now() >= lastFree + pub.Timecd * kTicksPerSecond) {
    lastFree = player.Now();
    return;
  }
  const int need = pub.Itemnum * times;
  // With Itemnum 1, ten draws need 10 tickets; a player who holds 4 gives those 4 and pays 6 times
  // Moneynum.
  const int held = std::min(ItemCount(player, pub.Item), need);
  Charge(player, EMoneyType{pub.Moneytype}, int64_t{need - held} * pub.Moneynum);
  AddItem(player, pub.Item, -held);
}

// A captain the player has already comes as his fragments, and the draw says so, as the hero screens show it.
PbLuckDrawReward Reward(Player& player, const LootResult& loot) {
  PbLootResult goods({.Id = loot.Id, .Type = loot.Type, .Num = loot.Num});
  const bool hero = LootGoodsType{loot.Type} == LootGoodsType::Slghero;
  // Ownership is checked before the grant below, or a captain who has just joined would be taken
  // for a duplicate.
  if (hero && FindIf(player.Info.Heros, [&](const PbHero& owned) { return owned.TableId == loot.Id; })) {
    const DRMainhero& row = Row<DRMainhero>(loot.Id);
    goods = PbLootResult(
        {.Id = row.FragmentId, .Type = EnumValue(LootGoodsType::SlgheroFragment), .Num = row.FragmentCount});
  }
  Grant(player, goods);
  return PbLuckDrawReward({.IsHero = hero, .Reward = goods});
}

NsLuckDraw Draw(Player& player, int pubId, int times) {
  const DRPub& pub = Row<DRPub>(pubId);
  Pay(player, pub, times);
  if (times == 1) player.State<Pubs>().LastOneCup[pub.Id] = player.Now();
  // The states are read after Pay and the line above have moved the clocks, so that the answer
  // carries the new times.
  NsLuckDraw answer({.IsSucc = 1, .PubTableId = pubId, .Times = times, .Infos = PubStates(player)});
  for (int i = 0; i < times; ++i) {
    for (const LootResult& loot : LootUtil::GetLootGoodListStatic(pub.Dorptype, pub.Dorp)) {
      answer.Results.push_back(Reward(player, loot));
    }
  }
  return answer;
}

}  // namespace VELMORA_UNITY_ID

void RegisterPubs(Realm& realm) {
  realm.On(
      [](Player& player, const NcGetLuckDrawInfos&) { return NsResponseLuckDrawInfos({.Infos = PubStates(player)}); });
  realm.On([](Player& player, const NcLuckDrawOneCup& request) { return Draw(player, request.PubTableId, 1); });
  realm.On([](Player& player, const NcLuckDrawTenCup& request) { return Draw(player, request.PubTableId, 10); });
}

}  // namespace velmora::sandbox
