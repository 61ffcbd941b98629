// The alliance's gifts to a member and its treasure chest. Taking a gift fills the chest with the gift's energy; a full
// chest opens and becomes the next one. Expired gifts are never listed. The veteran starts with two gifts and a chest
// one gift short of full.
#include "sandbox/features/LeagueGifts.h"

#include "base/Parse.h"
#include "data/rows/DRUniongift.h"
#include "data/rows/DRUniontreasurechest.h"
#include "messages/LeagueServices.h"
#include "sandbox/Economy.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kFirstChest = 1;
constexpr std::array kVeteranGifts{1, 3};
constexpr int kVeteranChestShortBy = 10;

// Kept for each player, not for the alliance, so the chest is the member's own.
struct LeagueGiftHold {
  std::vector<PbLeagueGift> Gifts;
  PbLeagueBox Box;
  VELMORA_SAVED(Gifts, Box)
};

LeagueGiftHold& HoldOf(Player& player) {
  LeagueGiftHold& hold = player.State<LeagueGiftHold>();
  // A new hold has CfgId 0 and is given the first chest here, so reach the hold through HoldOf and
  // not through State, or the chest may have no row.
  if (hold.Box.CfgId == 0) hold.Box.CfgId = kFirstChest;
  return hold;
}

void CreateGifts(Player& player, const Created&) {
  if (!player.IsVeteran) return;
  for (const int gift : kVeteranGifts) AddGift(player, gift, 0);
  HoldOf(player).Box.Exp = Row<DRUniontreasurechest>(kFirstChest).OpenEnergy - kVeteranChestShortBy;
}

NsLeagueGift GiftsOf(Player& player) {
  LeagueGiftHold& hold = HoldOf(player);
  // Expired gifts are dropped when the list is asked for, and one that ends at this very tick
  // counts as expired.
  std::erase_if(hold.Gifts, [&player](const PbLeagueGift& gift) { return gift.EndTime <= player.Now(); });
  return NsLeagueGift({.Gifts = hold.Gifts, .Box = hold.Box});
}

NsLeagueGift TakeGift(Player& player, const NcLeagueGiftGet& request) {
  Require(player.Info.LeagueId > 0, "The player is in no alliance.");
  LeagueGiftHold& hold = HoldOf(player);
  // The end time is tested here too, since an expired gift stays in Gifts until GiftsOf next runs.
  const auto gift = std::ranges::find_if(
      hold.Gifts, [&](const PbLeagueGift& each) { return each.Id == request.Id && each.EndTime > player.Now(); });
  Require(gift != hold.Gifts.end(), "There is no such gift, or it has expired.");
  // The row is looked up before the erase, which makes the iterator invalid.
  const DRUniongift& row = Row<DRUniongift>(gift->CfgId);
  hold.Gifts.erase(gift);
  GrantLoot(player, LootType{row.EnergyRewardType}, row.EnergyRewardId);
  hold.Box.Exp += row.UGiftEnergy;
  return GiftsOf(player);
}

NsLeagueGift OpenBox(Player& player, const NcLeagueGiftBoxOpen&) {
  Require(player.Info.LeagueId > 0, "The player is in no alliance.");
  PbLeagueBox& box = HoldOf(player).Box;
  const DRUniontreasurechest& chest = Row<DRUniontreasurechest>(box.CfgId);
  Require(box.Exp >= chest.OpenEnergy, "The chest is not full.");
  GrantLoot(player, LootType{chest.RewardType}, chest.RewardTd);
  // Energy beyond the need is carried over: 120 in a chest that opens at 100 leaves 20 for the
  // next.
  box.Exp -= chest.OpenEnergy;
  // Without a next row the number stays, so the last chest can be filled and opened again and
  // again.
  if (FindRow<DRUniontreasurechest>(box.CfgId + 1)) ++box.CfgId;
  return GiftsOf(player);
}

}  // namespace VELMORA_UNITY_ID

// A seconds value of 0 or less falls back to the row's ExistenceTime; either one is in seconds and
// becomes ticks here.
void AddGift(Player& player, int cfgId, int64_t seconds) {
  const DRUniongift& row = Row<DRUniongift>(cfgId);
  HoldOf(player).Gifts.push_back(
      PbLeagueGift({.Id = player.GetRealm().NewId(EIdType::ItLeagueGift),
                    .CfgId = cfgId,
                    .EndTime = player.Now() + (seconds > 0 ? seconds : row.ExistenceTime) * kTicksPerSecond}));
}

void RegisterLeagueGifts(Realm& realm) {
  realm.Listen(CreateGifts);
  realm.On([](Player& player, const NcLeagueGift&) { return GiftsOf(player); });
  realm.On(TakeGift);
  realm.On(OpenBox);
}

}  // namespace velmora::sandbox
