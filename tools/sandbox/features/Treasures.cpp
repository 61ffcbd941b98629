// The admiral's treasures: which the player has found and which sit in the slots that the admiral's level opens. The
// veteran has found most of them and wears one.
#include "data/TableConst.h"
#include "messages/Hero.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// Values of Treasure's PutConditionType.
constexpr int kNeedsStatistic = 1;
constexpr int kNeedsAttribute = 2;
// The treasures that the veteran has not found yet, so that a list shows both kinds.
constexpr int kVeteranMissing = 2;
constexpr int kVeteranWorn = 2;

struct TreasureHold {
  std::vector<int32_t> Owned;
  std::vector<int32_t> Slots;
  VELMORA_SAVED(Owned, Slots)
};

// The slots of every level; those above the admiral's stay shut.
TreasureHold& HoldOf(Player& player) {
  TreasureHold& hold = player.State<TreasureHold>();
  hold.Slots.resize(std::max<size_t>(hold.Slots.size(), std::max(GetIntConst(TableConst::TreasureSlots), 0)));
  return hold;
}

void CreateTreasures(Player& player, const Created&) {
  if (!player.IsVeteran) return;
  TreasureHold& hold = HoldOf(player);
  const auto treasures = Rows<DRTreasure>();
  for (size_t i = 0; i + kVeteranMissing < treasures.size(); ++i) hold.Owned.push_back(treasures[i].Id);
  if (Contains(hold.Owned, kVeteranWorn) && !hold.Slots.empty()) hold.Slots[0] = kVeteranWorn;
}

NsInitTreasures InitTreasures(Player& player, const NcInitTreasures&) {
  const TreasureHold& hold = HoldOf(player);
  NsInitTreasures answer({.Equippeds = hold.Slots});
  for (const int id : hold.Owned) answer.Treasures.push_back(PbTreasure({.CfgId = id}));
  return answer;
}

// A treasure without a condition, or with a kind of condition that is not known, may always be worn.
bool MeetsCondition(Player& player, const DRTreasure& treasure) {
  const auto& para = treasure.PutConditionPara;
  if (para.size() < 2) return true;
  Ptr<int32_t> amount;
  if (treasure.PutConditionType == kNeedsStatistic) amount = ElementAt(player.Info.StatisticsAttr, para[0]);
  if (treasure.PutConditionType == kNeedsAttribute) amount = ElementAt(player.Info.UserAttr, para[0]);
  if (treasure.PutConditionType != kNeedsStatistic && treasure.PutConditionType != kNeedsAttribute) return true;
  return (amount ? *amount : 0) >= para[1];
}

// An id below 1 empties the slot. A treasure already in a slot must be taken out before it goes into another.
NsEquipTreasure EquipTreasure(Player& player, const NcEquipTreasure& request) {
  TreasureHold& hold = HoldOf(player);
  Require(IsValidIndex(hold.Slots, request.Slot), "There is no such slot.");
  int32_t& slot = hold.Slots[request.Slot];
  if (request.Id < 1) {
    Require(slot > 0, "The slot is empty.");
    slot = request.Id;
    return NsEquipTreasure({.Slot = request.Slot, .Id = request.Id});
  }
  Require(request.Slot < Row<DRMainlord>(player.Info.Level).TreasureNum, "The admiral's level has not opened it.");
  Require(Contains(hold.Owned, request.Id), "The player has not found this treasure.");
  Require(!Contains(hold.Slots, request.Id), "The treasure is in a slot already.");
  Require(MeetsCondition(player, Row<DRTreasure>(request.Id)), "The admiral does not meet its condition.");
  slot = request.Id;
  return NsEquipTreasure({.Slot = request.Slot, .Id = request.Id});
}

}  // namespace VELMORA_UNITY_ID

void RegisterTreasures(Realm& realm) {
  realm.Listen(CreateTreasures);
  realm.On(InitTreasures);
  realm.On(EquipTreasure);
}

}  // namespace velmora::sandbox
