// Ship parts: made in the smithy from a material, strengthened step by step, broken up for materials, and the
// materials composed from lesser ones. The veteran has a part fitted in every slot and a spare or two beside it, and
// a figurehead that research has opened and that he has not looked at in the smithy yet.
#include "sandbox/features/Parts.h"

#include "base/Log.h"
#include "base/Random.h"
#include "data/TableConst.h"
#include "data/rows/LootRows.h"
#include "data/rows/PartRows.h"
#include "messages/Admiral.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kFullLevel = 10;
constexpr int kChipItem = 130110;
// Out of this many, the chance of a strengthening step.
constexpr int kChanceScale = 1000;
// The research attributes that open the parts of each slot.
constexpr int kFirstPartUnlock = 21;
constexpr int kLastPartUnlock = 26;
// The main attributes of the sample's parts, from which a part's extra ones are drawn.
constexpr int kExtraAttributes[] = {17, 18, 24, 78, 80, 86};

EAdmiralPart SlotOf(const PbPart& part) {
  const auto row = FindRow<DRPartsown>(part.TableId);
  return row ? static_cast<EAdmiralPart>(row->AccessoryType) : EAdmiralPart{};
}

Ptr<PbPart> FindPart(std::vector<PbPart>& parts, int64_t id) {
  return FindIf(parts, [id](const PbPart& part) { return part.PartId == id; });
}

int SpareCount(Player& player, EAdmiralPart slot) {
  return static_cast<int>(
      std::ranges::count_if(WorkshopOf(player).Spare, [slot](const PbPart& part) { return SlotOf(part) == slot; }));
}

// A part's own attribute grows with each strengthening step taken, by that step's basic attribute.
int StrengthOf(const PbPart& part) {
  if (part.Level <= 0) return 0;
  const auto steps = FindRow<DRIntensivedata>(part.TableId);
  if (!steps || part.Level > std::ssize(steps->intensiveData)) {
    Log::Warning("Part {0} stands at level {1}, which its kind's steps do not reach.", part.PartId, part.Level);
    return 0;
  }
  return steps->intensiveData[part.Level - 1].BasicAttribute;
}

// The account holds what the fitted parts grant: each part's own attribute at its strengthened value, and each of its
// extra ones. It is counted afresh at each change and each login and set against what was granted before.
void SettleFittedParts(Player& player) {
  Workshop& workshop = WorkshopOf(player);
  std::map<int32_t, int32_t> due;
  const auto grant = [&](const PbPart& part, int attr, int amount) {
    if (amount == 0) return;
    if (attr < 0 || attr >= std::ssize(player.Info.UserAttr)) {
      Log::Warning("Part {0} grants attribute {1}, which the account has not got.", part.PartId, attr);
      return;
    }
    due[attr] += amount;
  };
  for (const PbPart& part : workshop.Fitted) {
    const auto row = FindRow<DRPartsown>(part.TableId);
    if (!row) {
      Log::Warning("Fitted part {0} is of kind {1}, which has no row.", part.PartId, part.TableId);
      continue;
    }
    grant(part, row->OwnAttributesType, row->OwnAttributesData + StrengthOf(part));
    for (const PbUserAttr& extra : part.Attrs) grant(part, extra.Type, extra.Num);
  }
  SettleAttrs(player, workshop.Granted, std::move(due));
}

void CreateParts(Player& player, const Created&) {
  if (!player.IsVeteran) return;
  Workshop& workshop = WorkshopOf(player);
  for (const DRPartsown& row : Rows<DRPartsown>()) {
    if (row.Status == 0) continue;
    const int grade = row.Id % 100;
    if (grade == 1) workshop.Fitted.push_back(MakePart(player, row, 2, 3));
    if (grade <= 2) workshop.Spare.push_back(MakePart(player, row, grade + 1, grade - 1));
  }
  // The manufacture's figurehead tab says so until he chooses it.
  player.Info.RedPoint.push_back(PbRedPoint({.ID = EnumValue(ERedDotId::SmithyManufactureBow), .Num = 1}));
  SettleFittedParts(player);
}

NsRespondPartInfo FittedParts(Player& player, const NcReqPartInfo&) {
  return NsRespondPartInfo({.Parts = WorkshopOf(player).Fitted});
}

NsRespondPartList SpareParts(Player& player, const NcReqPartList&) {
  return NsRespondPartList({.Parts = WorkshopOf(player).Spare});
}

// A part without an unlocking research is open from the first research group on.
bool IsUnlocked(const Player& player, int partId) {
  for (const DRResearchattributes& unlock : Rows<DRResearchattributes>()) {
    if (unlock.AttributesID < kFirstPartUnlock || unlock.AttributesID > kLastPartUnlock) continue;
    if (unlock.AttributesValue != partId) continue;
    const int research = unlock.UnlockResearchID;
    const PbCollegeData& college = *player.Info.CollegeData;
    return research / 100 < college.CurResearchGroup ||
           FindIf(college.FinishTechList, [&](const auto& state) { return state.TechnologyId == research; });
  }
  return player.Info.CollegeData->CurResearchGroup >= 1;
}

NsManufacturePart Manufacture(Player& player, const NcManufacturePart& request) {
  const DRPartsown& row = Row<DRPartsown>(request.TableId);
  Require(row.Status != 0, "This part cannot be made.");
  Require(IsUnlocked(player, row.Id), "No research has opened this part yet.", ErrorCode::ErrCollegeTech);
  const auto slot = static_cast<EAdmiralPart>(row.AccessoryType);
  Require(SpareCount(player, slot) < GetIntConst(TableConst::PartCapacity), "The store of this slot is full.");
  const auto& materials = Rows<DRPartsmaterialbuild>();
  Require(request.MaterialId >= 1 && request.MaterialId <= std::ssize(materials), "There is no such material.");
  const DRPartsmaterialbuild& material = materials[request.MaterialId - 1];
  Require(ItemCount(player, material.MaterialId) >= row.MaterialNum, "Too little of the material.",
          ErrorCode::ErrNotEnoughItem);
  Cost price;
  price.Items[material.MaterialId] = row.MaterialNum;
  if (row.CostNum > 0) price.Money[static_cast<EMoneyType>(row.CostType)] = row.CostNum;
  Charge(player, price);
  PbPart part = MakePart(player, row, request.MaterialId);
  WorkshopOf(player).Spare.push_back(part);
  return NsManufacturePart({.Part = part});
}

// The account's luck moves on with every step, so that a step that failed may succeed when tried again; from the
// first seed the draws are 264, 887 and 669 in a thousand, so a journey's first step succeeds at any chance above 264
// in a thousand, its second fails at any up to 887, and its third succeeds again at any above 669.
bool StepSucceeds(Workshop& workshop, const DRIntensivedata::IntensiveData& step) {
  Random luck(workshop.Luck);
  const bool succeeds = luck.Next(kChanceScale) < step.Probability;
  workshop.Luck = luck.Next();
  return succeeds;
}

NsReiforcePart Reinforce(Player& player, const NcReiforcePart& request) {
  Workshop& workshop = WorkshopOf(player);
  Ptr<PbPart> part = FindPart(workshop.Spare, request.PartId);
  if (!part) part = FindPart(workshop.Fitted, request.PartId);
  Require(static_cast<bool>(part), "There is no such part.");
  Require(part->Level < kFullLevel, "This part is at its full level.", ErrorCode::ErrMaxLevel);
  const DRIntensivedata& steps = Row<DRIntensivedata>(part->TableId);
  Require(part->Level < std::ssize(steps.intensiveData), "This part has no further step.", ErrorCode::ErrMaxLevel);
  const auto& step = steps.intensiveData[part->Level];
  if (ItemCount(player, step.ConsumeId) >= step.ConsumeNumId) {
    AddItem(player, step.ConsumeId, -step.ConsumeNumId);
  } else {
    Charge(player, static_cast<EMoneyType>(step.CurrencyType), step.CurrencyNum);
  }
  if (!StepSucceeds(workshop, step)) {
    return NsReiforcePart({.Result = static_cast<int>(ErrorCode::ErrUnknown), .Part = *part});
  }
  ++part->Level;
  SettleFittedParts(player);
  return NsReiforcePart({.Result = 0, .Part = *part});
}

NsCompoundMaterial Compound(Player& player, const NcCompoundMaterial& request) {
  const DRMaterialsynthesis& rule = Row<DRMaterialsynthesis>(request.MaterialId);
  const auto currency = static_cast<EMoneyType>(rule.CostType);
  Require(rule.MaterialNum > 0, "This material is not composed.");
  int64_t times = ItemCount(player, rule.RawMaterial) / rule.MaterialNum;
  if (rule.CostNum > 0) times = std::min(times, MoneyOf(player, currency) / rule.CostNum);
  if (request.CompoundAll == 0) times = std::min<int64_t>(times, 1);
  Require(times >= 1, "Too little to compose.", ErrorCode::ErrNotEnoughItem);
  Charge(player, currency, rule.CostNum * times);
  AddItem(player, rule.RawMaterial, static_cast<int>(-rule.MaterialNum * times));
  AddItem(player, rule.TargetMaterial, static_cast<int>(times));
  return {};
}

// The chips and materials of the part's stars, and what its strengthening cost comes back as.
std::vector<std::pair<int, int>> YieldOf(const PbPart& part) {
  std::vector<std::pair<int, int>> yields;
  const auto add = [&yields](int item, int count) {
    const auto known = std::ranges::find(yields, item, &std::pair<int, int>::first);
    if (known == yields.end()) {
      yields.emplace_back(item, count);
    } else {
      known->second += count;
    }
  };
  if (const auto stars = FindRow<DRPartsdecompose>(part.Star)) {
    const int first = stars->MaterialChip >= 1 ? kChipItem + 1 : kChipItem;
    if (stars->MaterialChip >= 1) add(kChipItem, stars->MaterialChip);
    for (int k = 0; k < std::ssize(stars->Material); ++k) {
      if (stars->Material[k] > 0) add(first + k, stars->Material[k]);
    }
  }
  const auto steps = FindRow<DRIntensivedata>(part.TableId);
  if (steps && part.Level >= 1 && part.Level <= std::ssize(steps->intensiveData)) {
    if (const auto loot = FindRow<DRLootfix>(steps->intensiveData[part.Level - 1].DecomposeId)) {
      for (const auto& entry : loot->lootfix) {
        if (entry.Id > 0) add(entry.Id, entry.Min);
      }
    }
  }
  return yields;
}

NsDecompoundPart Decompound(Player& player, const NcDecompoundPart& request) {
  Workshop& workshop = WorkshopOf(player);
  Require(!FindPart(workshop.Fitted, request.PartId), "A fitted part cannot be broken up.");
  const Ptr<PbPart> part = FindPart(workshop.Spare, request.PartId);
  Require(static_cast<bool>(part), "There is no such part.");
  for (const auto& [item, count] : YieldOf(*part)) {
    if (FindRow<DRSlgprop>(item)) AddItem(player, item, count);
  }
  std::erase_if(workshop.Spare, [&](const PbPart& spare) { return spare.PartId == request.PartId; });
  return NsDecompoundPart({.PartId = request.PartId});
}

}  // namespace VELMORA_UNITY_ID

Workshop& WorkshopOf(Player& player) { return player.State<Workshop>(); }

// Made from the material at this position, from 1: the better the material, the more stars and extra attributes.
PbPart MakePart(Player& player, const DRPartsown& row, int materialPosition, int level) {
  PbPart part({.PartId = ++WorkshopOf(player).LastId, .TableId = row.Id, .Level = level, .Star = materialPosition});
  int extras = materialPosition - 1;
  for (int i = 0; extras > 0 && i < std::ssize(kExtraAttributes); ++i) {
    const int attribute = kExtraAttributes[(part.PartId + i) % std::size(kExtraAttributes)];
    if (attribute == row.OwnAttributesType) continue;
    part.Attrs.push_back(PbUserAttr({.Type = attribute, .Num = 10 * materialPosition}));
    --extras;
  }
  return part;
}

// A spare part goes into its slot, and whatever was there goes back among the spares.
NsRespondPutOnPart PutOn(Player& player, const NcPutOnPart& request) {
  Workshop& workshop = WorkshopOf(player);
  const auto spare = FindPart(workshop.Spare, request.PartId);
  Require(static_cast<bool>(spare), "The player has no such spare part.");
  const PbPart part = *spare;
  const EAdmiralPart slot = SlotOf(part);
  std::erase_if(workshop.Spare, [&](const PbPart& each) { return each.PartId == part.PartId; });
  for (const PbPart& worn : workshop.Fitted) {
    if (SlotOf(worn) == slot) workshop.Spare.push_back(worn);
  }
  std::erase_if(workshop.Fitted, [slot](const PbPart& worn) { return SlotOf(worn) == slot; });
  workshop.Fitted.push_back(part);
  SettleFittedParts(player);
  return NsRespondPutOnPart({.Part = part});
}

NsRespondPutOffPart PutOff(Player& player, const NcPutOffPart& request) {
  Workshop& workshop = WorkshopOf(player);
  const auto worn = FindIf(workshop.Fitted, [&](const PbPart& part) { return SlotOf(part) == request.PartType; });
  Require(static_cast<bool>(worn), "Nothing is fitted there.");
  workshop.Spare.push_back(*worn);
  std::erase_if(workshop.Fitted, [&](const PbPart& part) { return SlotOf(part) == request.PartType; });
  SettleFittedParts(player);
  return NsRespondPutOffPart({.PartType = request.PartType});
}

void RegisterParts(Realm& realm) {
  realm.Listen(CreateParts);
  realm.Listen([](Player& player, const LoggingIn&) { SettleFittedParts(player); });
  realm.On(FittedParts);
  realm.On(SpareParts);
  realm.On(Manufacture);
  realm.On(Reinforce);
  realm.On(Compound);
  realm.On(Decompound);
  realm.On(PutOn);
  realm.On(PutOff);
}

}  // namespace velmora::sandbox
