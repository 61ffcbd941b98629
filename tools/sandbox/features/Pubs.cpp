// Draws at the pubs. Every pub is open.
#include "data/LootResult.h"
#include "data/rows/DRPub.h"
#include "messages/Item.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

struct Pubs {
  std::map<int, int64_t> LastFreeDraw;
  VELMORA_SAVED(LastFreeDraw)
};

std::vector<PBLuckDrawInfo> PubStates(Player& player) {
  std::vector<PBLuckDrawInfo> states;
  for (const DRPub& pub : Rows<DRPub>()) {
    states.push_back(PBLuckDrawInfo(
        {.LuckDrawTableId = pub.Id, .IsOpen = 1, .LastFreeTimeStamp = player.State<Pubs>().LastFreeDraw[pub.Id]}));
  }
  return states;
}

// With the free draw if it is due, or else with tickets, or else with money.
void Pay(Player& player, const DRPub& pub, int times) {
  int64_t& lastFree = player.State<Pubs>().LastFreeDraw[pub.Id];
  if (times == 1 && pub.Timecd > 0 && player.Now() >= lastFree + pub.Timecd * kTicksPerSecond) {
    lastFree = player.Now();
  } else if (ItemCount(player, pub.Item) >= pub.Itemnum * times) {
    AddItem(player, pub.Item, -pub.Itemnum * times);
  } else {
    Charge(player, EMoneyType{pub.Moneytype}, int64_t{pub.Moneynum} * times);
  }
}

NsLuckDraw Draw(Player& player, int pubId, int times) {
  const DRPub& pub = Row<DRPub>(pubId);
  Pay(player, pub, times);
  NsLuckDraw answer({.IsSucc = 1, .PubTableId = pubId, .Times = times, .Infos = PubStates(player)});
  for (int i = 0; i < times; ++i) {
    for (const PbLootResult& loot : GrantLoot(player, pub.Dorptype, pub.Dorp)) {
      answer.Results.push_back(
          PbLuckDrawReward({.IsHero = LootGoodsType{loot.Type} == LootGoodsType::Slghero, .Reward = loot}));
    }
  }
  return answer;
}

}  // namespace

void RegisterPubs(Realm& realm) {
  realm.On(
      [](Player& player, const NcGetLuckDrawInfos&) { return NsResponseLuckDrawInfos({.Infos = PubStates(player)}); });
  realm.On([](Player& player, const NcLuckDrawOneCup& request) { return Draw(player, request.PubTableId, 1); });
  realm.On([](Player& player, const NcLuckDrawTenCup& request) { return Draw(player, request.PubTableId, 10); });
}

}  // namespace velmora::sandbox
