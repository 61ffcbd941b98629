/*
 * Turns table rows into the texts, icon paths and hero figures that the dungeon's screens show.
 * Attribute texts run in two stages: GetAttributeParam lays a row out as string triples, and
 * DescribeBundles merges, counts and formats them. Profession texts first collect attribute,
 * reward and trait ids, for a single step or for the steps up to it, and ProfessionText joins the
 * three results. The helpers work on plain strings, which the public methods wrap as Markup. The
 * one state kept here is the ProfessionRecord, which GetProfessionAttributeDesc fills and
 * ProfessionDescRecord exposes.
 */
#include "pve/screens/common/EntityClientHelper.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DREntity.h"
#include "data/rows/DREntityattributes.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMazeattributes.h"
#include "data/rows/DRProfession.h"
#include "data/rows/DRProfessionattribute.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRStartemplate.h"
#include "data/rows/DRTrait.h"
#include "dungeon/PveDefine.h"
#include "dungeon/PveLog.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/traits/TraitBase.h"
#include "engine/scene/SceneObject.h"
#include "models/ModelManager.h"
#include "models/heroes/HeroData.h"
#include "models/heroes/UserHeros.h"
#include "panels/helpers/SoundExtension.h"
#include "pve/screens/common/TraitTexts.h"
#include "ui/UIExtension.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using pve::EntityType;

constexpr std::string_view kLineBreak = "\n";
constexpr int kPercent = 1;
// An item of this Subtype stands for a prop of the main game: its SubtypeId is then a Slgprop row
// id, used for the icon and for the spoils.
constexpr int kHeroFragment = 3;
// Rewards of a profession step.
constexpr int kRewardEntity = 1;
// Both random kinds are described alike, by listing the entities of the Lootfix row.
constexpr int kRewardIndependentRandom = 2;
constexpr int kRewardWeightedRandom = 3;
// Where a profession step's traits come from.
constexpr int kTraitsFromLootFix = 2;
constexpr int kTraitsFromLootTrait = 7;
constexpr int kLootEntity = 1;
constexpr float kGuideLift = 0.26f;

// Lives as long as the app's statics and is keyed by profession id. Values add up over calls;
// showing the same level and attribute name again overwrites the earlier value.
struct ProfessionRecord {
  std::map<int, EntityClientHelper::ProfessionDesc> values;
};

// The break goes before the new part, so the text does not end in one unless the part itself does.
void AppendLine(std::string& text, std::string_view part) {
  if (!text.empty()) text += kLineBreak;
  text += part;
}

// Empty parts are dropped, so a missing row leaves no blank line: "a", "", "b" becomes two lines.
std::string JoinLines(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!part.empty()) AppendLine(text, part);
  }
  return text;
}

// Filling a text from the tables can throw when its placeholders do not fit the arguments, so both
// callers run this inside a try block.
std::string FillList(const LocalizedString& key, const std::vector<std::string>& args) {
  std::vector<FormatArg> list(args.begin(), args.end());
  return key.GetStringList(list);
}

// Fills each bundle's text, or its raw pairs when the text does not take them. `record` sees every triple shown.
template <class Record>
std::string DescribeBundles(std::vector<EntityClientHelper::EntityAttributeDesc> bundles, bool isMerge,
                            bool isEquipmentAtt, const Record& record) {
  // The bundles were taken by value, so merging changes this copy and not the caller's. Values of
  // 5, 3 and 2 for one attribute in three bundles end as 10 in the first, and the triples in the
  // other two are blanked.
  if (isMerge) {
    for (size_t i = 0; i < bundles.size(); ++i) {
      auto& first = bundles[i].param;
      for (size_t j = bundles.size() - 1; j > i; --j) {
        auto& later = bundles[j].param;
        // Triples are name, pattern, value. Testing a + 2 against the size keeps the access within
        // a whole triple and, unlike size() - 2, cannot wrap round on an empty list.
        for (size_t a = 0; a + 2 < first.size(); a += 3) {
          if (first[a].empty()) continue;
          for (size_t b = 0; b + 2 < later.size(); b += 3) {
            if (later[b] != first[a]) continue;
            // A value that does not parse as an int counts as 0 in the sum.
            first[a + 2] =
                std::to_string(TryParse<int>(first[a + 2]).value_or(0) + TryParse<int>(later[b + 2]).value_or(0));
            // The triple is blanked, not erased, so the step of three still holds for the rest.
            // The empty name marks it as already counted, and the later passes skip it.
            later[b].clear();
            later[b + 2].clear();
          }
        }
      }
    }
  }
  std::string text;
  for (auto& bundle : bundles) {
    int named = 0;
    for (size_t a = 0; a + 2 < bundle.param.size(); a += 3) named += bundle.param[a].empty() ? 0 : 1;
    // The text is picked by how many names are left after merging: two give "ProfessionTips2". A
    // bundle whose attributes all moved into earlier ones gets an empty key and is skipped below.
    if (!isEquipmentAtt) bundle.tips = LocalizedString(named > 0 ? Format("ProfessionTips{0}", named) : "");
    // A bundle without a text is left out before `record` sees it, so its values do not enter the
    // profession record.
    if (bundle.tips.Empty() || !bundle.tips.HasRawString()) continue;

    std::vector<std::string> args;
    for (size_t a = 0; a + 2 < bundle.param.size(); a += 3) {
      record(bundle.param[a], bundle.param[a + 2]);
      if (bundle.param[a].empty()) continue;
      args.push_back(bundle.param[a]);
      // Each attribute gives two arguments, the name and the finished value, so a text for two
      // attributes takes four. The pattern "+{0}" with the value "5" becomes "+5", inside its
      // colour markup.
      args.push_back(Format(bundle.param[a + 1], bundle.param[a + 2]));
    }
    try {
      // The exception is caught per bundle, so one text that does not fit costs neither the lines
      // before it nor the bundles after it.
      AppendLine(text, FillList(bundle.tips, args));
    } catch (const std::exception& error) {
      pve::PveLog::Error("属性{0}描述错误，需要配置 {1}", bundle.attributeTableId, error.what());
      std::string pairs;
      for (size_t a = 0; a + 2 < bundle.param.size(); a += 3) {
        const std::string value = bundle.param[a].empty() ? "" : Format(bundle.param[a + 1], bundle.param[a + 2]);
        pairs += bundle.param[a] + value + std::string(kLineBreak);
      }
      AppendLine(text, pairs);
    }
  }
  return text;
}

// Ids without a row are skipped and the order is kept, which matters when merging: the sum lands
// in the earliest bundle that has the attribute.
std::vector<EntityClientHelper::EntityAttributeDesc> Bundles(const std::vector<int>& ids) {
  std::vector<EntityClientHelper::EntityAttributeDesc> bundles;
  for (const int id : ids) {
    if (auto bundle = EntityClientHelper::GetAttributeParam(id)) bundles.push_back(std::move(*bundle));
  }
  return bundles;
}

// A step's traits: one loot roll of traits, or the fixed traits of a loot list.
std::vector<int> StepTraits(const DRProfessionattribute& step) {
  // Here TraitRandomId is itself the trait id to describe; for the loot list below the same column
  // holds a Lootfix row id. Any other source gives no traits.
  if (step.Trait == kTraitsFromLootTrait) return {step.TraitRandomId};
  std::vector<int> traits;
  if (step.Trait != kTraitsFromLootFix) return traits;
  if (const auto loot = TableMgr::GetDataRow<DRLootfix>(step.TraitRandomId)) {
    for (const auto& entry : loot->lootfix) {
      if (entry.Id > 0) traits.push_back(entry.Id);
    }
  }
  return traits;
}

std::string ProfessionText(const std::vector<int>& attributes, bool isMerge, const OrderedMap<int, int>& rewards,
                           const std::vector<int>& traits) {
  // With isEquipmentAtt false, the attribute texts are chosen by the number of attributes, not
  // taken from the rows.
  const std::string attributeText = EntityClientHelper::GetAttributeDesc(attributes, isMerge, false).Source();
  const std::string rewardText = EntityClientHelper::GetRewardDesc(rewards).Source();
  const std::string traitText = EntityClientHelper::GetTraitsDesc(traits).Source();
  std::string text = Format("{0}{1}{2}{3}{4}", attributeText, attributeText.empty() ? "" : kLineBreak, rewardText,
                            rewardText.empty() ? "" : kLineBreak, traitText);
  // Attributes and rewards each bring a break after them. When there are no traits to follow, the
  // last one is left over: "A" alone is built as "A" plus a break, and the break is cut here.
  if (text.ends_with(kLineBreak)) text.resize(text.size() - kLineBreak.size());
  return text;
}

// Walks a profession's steps from `professionAttributeId` down to its first.
template <class Visit>
void WalkDown(int professionId, int professionAttributeId, const Visit& visit) {
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  if (!profession) return;
  // The profession's ProfessionId is the row id of its first step, and the walk relies on the
  // steps having consecutive ids from there. Gaps are passed over. The highest step is visited
  // first, which the collectors below depend on; a start below the first step visits nothing.
  for (int id = professionAttributeId; id >= profession->ProfessionId; --id) {
    if (const auto step = TableMgr::GetDataRow<DRProfessionattribute>(id)) visit(id, *step);
  }
}

}  // namespace

void EntityClientHelper::ProfessionDesc::SetProfessionInfo(int level, const std::string& attName,
                                                           const std::string& attValue) {
  professionDescDic[level][attName] = attValue;
}

// Nothing is returned for a missing row, whereas a row whose entries are all of type 0 gives a
// bundle with no triples.
std::optional<EntityClientHelper::EntityAttributeDesc> EntityClientHelper::GetAttributeParam(int attributeTableId) {
  const auto row = TableMgr::GetDataRow<DRMazeattributes>(attributeTableId);
  if (!row) return std::nullopt;
  EntityAttributeDesc desc{.attributeTableId = attributeTableId, .tips = row->AttributeTips};
  for (const auto& entry : row->attributeDefine) {
    if (entry.AttributeType == 0) continue;
    const auto attribute = TableMgr::GetDataRow<DREntityattributes>(entry.AttributeType);
    const std::string name = attribute ? attribute->Des.Val() : "";
    const bool percent = attribute && attribute->Percent == kPercent;
    // The three strings must go in together and in this order, since DescribeBundles reads them by
    // position.
    desc.param.push_back(UIExtension::WithColor(Markup::OfGameString(name), ColorDefine::AttributeName()).Source());
    // The pattern stays unfilled here so that merging can still add to the value. An attribute
    // marked as a percentage with SubPara 15 is stored as "+{0}%" and "15", and reads "+15%" once
    // formatted.
    desc.param.push_back(
        UIExtension::WithColor(percent ? "+{0}%"_markup : "+{0}"_markup, ColorDefine::AttributeAdd()).Source());
    desc.param.push_back(std::to_string(entry.SubPara));
  }
  return desc;
}

Markup EntityClientHelper::GetAttributeDesc(int attributeTableId, bool isEquipmentAtt) {
  return GetAttributeDesc(std::vector<int>{attributeTableId}, false, isEquipmentAtt);
}

Markup EntityClientHelper::GetAttributeDesc(const std::vector<int>& attributeTableIds, bool isMerge,
                                            bool isEquipmentAtt) {
  return Markup::OfGameString(DescribeBundles(Bundles(attributeTableIds), isMerge, isEquipmentAtt,
                                              [](const std::string&, const std::string&) {}));
}

Markup EntityClientHelper::GetProfessionAttributeDesc(int professionId, int level, int attributeTableId,
                                                      bool isEquipmentAtt) {
  return GetProfessionAttributeDesc(professionId, level, std::vector<int>{attributeTableId}, false, isEquipmentAtt);
}

Markup EntityClientHelper::GetProfessionAttributeDesc(int professionId, int level,
                                                      const std::vector<int>& attributeTableIds, bool isMerge,
                                                      bool isEquipmentAtt) {
  // Creates the profession's entry on first use. The reference stays good while the text is built,
  // as a std::map does not move its elements.
  auto& record = AppStatic<ProfessionRecord>().values[professionId];
  record.professionId = professionId;
  return Markup::OfGameString(DescribeBundles(
      Bundles(attributeTableIds), isMerge, isEquipmentAtt,
      [&](const std::string& name, const std::string& value) { record.SetProfessionInfo(level, name, value); }));
}

// Hands out the live record, not a copy: later calls of GetProfessionAttributeDesc show up in it.
// It is empty until the first such call.
const std::map<int, EntityClientHelper::ProfessionDesc>& EntityClientHelper::ProfessionDescRecord() {
  return AppStatic<ProfessionRecord>().values;
}

namespace {

// The descriptions below are built as the markup of the game's texts, and handed out as such.
std::string TraitText(int traitId) {
  const auto row = traitId > 0 ? TableMgr::GetDataRow<DRTrait>(traitId) : nullptr;
  if (!row) return "";
  std::vector<std::string> params;
  for (const auto& param : row->Params) {
    // The parameters end at the first empty one, so "5", "", "3" passes on just "5".
    if (param.empty()) break;
    params.push_back(param);
  }
  try {
    return FillList(row->InstanceTips, params);
  } catch (const std::exception& error) {
    pve::PveLog::Error("特性{0}描述错误，需要配置 {1}", traitId, error.what());
    std::string text;
    for (size_t i = 0; i < params.size(); ++i) {
      text += params[i];
      // The fallback prints the raw parameters two to a line.
      if (i % 2 == 1) text += kLineBreak;
    }
    return text;
  }
}

std::string EntityText(int entityId, int count) {
  const auto entity = TableMgr::GetDataRow<DREntity>(entityId);
  const auto card = entity ? TableMgr::GetDataRow<DRAvatarcards>(entity->AvatarId) : nullptr;
  if (!card) return "";
  const std::string name = card->Name.Val();
  // A count of 0 still takes the text with a number; the reward of a fixed entity passes -1 to
  // leave it out.
  return count < 0 ? LocalizedString("PveTraitCommonDes7").GetString(name)
                   : LocalizedString("PveTraitCommonDes6").GetString(count, name);
}

// The step's Reward column decides what rewardId means: an entity id for a fixed reward, a Lootfix
// row id for the two random kinds. The same number cannot be read without its step, which is why
// rewards travel as pairs of step and reward.
std::string RewardText(int professionAttributeId, int rewardId) {
  if (professionAttributeId <= 0 || rewardId <= 0) return "";
  const auto step = TableMgr::GetDataRow<DRProfessionattribute>(professionAttributeId);
  if (!step) return "";
  if (step->Reward == kRewardEntity) return EntityText(rewardId, -1);
  if (step->Reward != kRewardIndependentRandom && step->Reward != kRewardWeightedRandom) return "";
  const auto loot = TableMgr::GetDataRow<DRLootfix>(rewardId);
  if (!loot) return "";
  std::vector<std::string> parts;
  for (const auto& entry : loot->lootfix) {
    // Entries of other types are left out, and the entry's Min is the count shown.
    if (entry.Type == kLootEntity) parts.push_back(EntityText(entry.Id, entry.Min));
  }
  return JoinLines(parts);
}

}  // namespace

Markup EntityClientHelper::GetTraitDesc(int traitId) { return Markup::OfGameString(TraitText(traitId)); }

Markup EntityClientHelper::GetTraitDesc(const pve::TraitBase& trait) {
  // The trait object may have a text that its row alone cannot give, so that is asked for first;
  // an empty answer falls back to the row's text.
  std::string special = SpecialTraitDesc(trait);
  return special.empty() ? GetTraitDesc(trait.tableId) : Markup::OfGameString(std::move(special));
}

Markup EntityClientHelper::GetTraitsDesc(const std::vector<int>& traitIds) {
  std::vector<std::string> parts;
  for (const int id : traitIds) parts.push_back(TraitText(id));
  return Markup::OfGameString(JoinLines(parts));
}

Markup EntityClientHelper::GetRuneDesc(int runeTableId) {
  const auto item = pve::EntityHelper::GetEntityDefineTable<DRItem>(runeTableId);
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(runeTableId, prop);
  // The card's name goes before the prop's. With neither, the name is empty and the colon remains.
  const Markup name = card ? Markup::OfGame(card->Name) : prop ? Markup::OfGame(prop->Name) : Markup();
  return Format("{0}: {1}"_markup, name, item ? GetAttributeDesc(item->PropertyRandomId, false) : Markup());
}

Markup EntityClientHelper::GetRewardDesc(const OrderedMap<int, int>& rewards) {
  std::vector<std::string> parts;
  for (const auto& [row, reward] : rewards) parts.push_back(RewardText(row, reward));
  return Markup::OfGameString(JoinLines(parts));
}

Markup EntityClientHelper::GetRewardDesc(int professionAttributeId, int rewardId) {
  return Markup::OfGameString(RewardText(professionAttributeId, rewardId));
}

Markup EntityClientHelper::GetEntityDesc(int entityId, int count) {
  return Markup::OfGameString(EntityText(entityId, count));
}

// The row id alone identifies the step. The profession id is unused and keeps the signature in
// line with the _Old variant.
std::vector<int> EntityClientHelper::GetProfessionAttributeIds(int /*professionId*/, int professionAttributeId) {
  const auto step = TableMgr::GetDataRow<DRProfessionattribute>(professionAttributeId);
  return step ? std::vector<int>{step->Property} : std::vector<int>{};
}

std::vector<int> EntityClientHelper::GetProfessionTraitIds(int /*professionId*/, int professionAttributeId) {
  const auto step = TableMgr::GetDataRow<DRProfessionattribute>(professionAttributeId);
  return step ? StepTraits(*step) : std::vector<int>{};
}

OrderedMap<int, int> EntityClientHelper::GetProfessionRewardIds(int /*professionId*/, int professionAttributeId) {
  OrderedMap<int, int> rewards;
  if (const auto step = TableMgr::GetDataRow<DRProfessionattribute>(professionAttributeId)) {
    rewards[professionAttributeId] = step->RewardRandomId;
  }
  return rewards;
}

// Takes one Property per level. The walk comes from above, so the first row met of a level is its
// highest: with rows 101 and 102 at level 1 and 103 at level 2, starting from 103 takes 103 and
// 102 and skips 101.
std::vector<int> EntityClientHelper::GetProfessionAttributeIds_Old(int professionId, int professionAttributeId) {
  std::vector<int> ids;
  int level = -1;
  WalkDown(professionId, professionAttributeId, [&](int, const DRProfessionattribute& step) {
    if (step.ProfessionLv == level) return;
    level = step.ProfessionLv;
    // Inserting at the front turns the downward walk into rising order, so merged sums land in the
    // lowest level's bundle.
    ids.insert(ids.begin(), step.Property);
  });
  return ids;
}

std::vector<int> EntityClientHelper::GetProfessionTraitIds_Old(int professionId, int professionAttributeId) {
  std::vector<int> ids;
  int group = -1;
  WalkDown(professionId, professionAttributeId, [&](int, const DRProfessionattribute& step) {
    // Within a group the highest step reached stands for the lower ones. The test looks just at
    // the previous group, so rows of one group have to lie next to each other.
    if (step.TraitGroup == group) return;
    group = step.TraitGroup;
    const auto traits = StepTraits(step);
    // Traits are appended, so those of the highest group come first, unlike the attributes above.
    ids.insert(ids.end(), traits.begin(), traits.end());
  });
  return ids;
}

OrderedMap<int, int> EntityClientHelper::GetProfessionRewardIds_Old(int professionId, int professionAttributeId) {
  OrderedMap<int, int> rewards;
  int level = -1;
  WalkDown(professionId, professionAttributeId, [&](int id, const DRProfessionattribute& step) {
    if (step.ProfessionLv == level) return;
    level = step.ProfessionLv;
    // Keyed by the step's row id, because RewardText needs that row to know how to read the
    // reward.
    rewards[id] = step.RewardRandomId;
  });
  return rewards;
}

// Describes a single step, so there is one attribute bundle at most and nothing to merge.
Markup EntityClientHelper::GetProfessionDesc(int professionId, int professionAttributeId) {
  return Markup::OfGameString(ProfessionText(GetProfessionAttributeIds(professionId, professionAttributeId), false,
                                             GetProfessionRewardIds(professionId, professionAttributeId),
                                             GetProfessionTraitIds(professionId, professionAttributeId)));
}

// Describes all that has been gained up to this step, with equal attributes of several levels
// added into one figure.
Markup EntityClientHelper::GetProfessionDescInCollege(int professionId, int professionAttributeId) {
  return Markup::OfGameString(ProfessionText(GetProfessionAttributeIds_Old(professionId, professionAttributeId), true,
                                             GetProfessionRewardIds_Old(professionId, professionAttributeId),
                                             GetProfessionTraitIds_Old(professionId, professionAttributeId)));
}

// The slots are not evenly spaced. For a first step of 100, slot 0 or below gives 102, slot 1
// gives 105, slot 3 gives 111, and slot 4 and beyond give 116. Without a profession row the bare
// offset is returned.
int EntityClientHelper::GetShowProfessionFixIndex(int professionId, int index) {
  constexpr int kOffsets[] = {2, 5, 8, 11};
  constexpr int kLastOffset = 16;
  const auto profession = TableMgr::GetDataRow<DRProfession>(professionId);
  const int first = profession ? profession->ProfessionId : 0;
  if (index <= 0) return first + kOffsets[0];
  return first + (index < static_cast<int>(std::size(kOffsets)) ? kOffsets[index] : kLastOffset);
}

std::string EntityClientHelper::GetEntityIconPath(int entityId) {
  const auto entity = TableMgr::GetDataRow<DREntity>(entityId);
  if (!entity) return "";
  const auto type = static_cast<EntityType>(entity->SubType);
  if (type == EntityType::Prop) {
    const auto item = TableMgr::GetDataRow<DRItem>(entity->SubId);
    if (!item) return "";
    // Hero fragments take the main game's prop icon and return before the avatar card is looked
    // up, so they need no card. Other props go on to the card and end in the default case.
    if (item->Subtype == kHeroFragment) {
      const auto prop = TableMgr::GetDataRow<DRSlgprop>(item->SubtypeId);
      return prop ? AssetUtility::GetSlgPropIconAsset(prop->Texture) : "";
    }
  }
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(entity->AvatarId);
  if (!card) return "";
  switch (type) {
    case EntityType::Hero: return AssetUtility::GetHeroCardSD(card->Texture);
    case EntityType::Monster: return AssetUtility::GetPveMonsterCard(card->Texture);
    case EntityType::Scroll: return AssetUtility::GetSkillIcon(card->Texture);
    case EntityType::Attendant:
    case EntityType::Npc: return AssetUtility::GetPveNpcCard(card->Texture);
    default: return AssetUtility::GetPveIcons(card->Texture);
  }
}

void EntityClientHelper::LoadSpriteByTableId(int entityId, const Handle<Image>& image, bool activate) {
  Utility::SetSprite(image, GetEntityIconPath(entityId), activate, false);
}

std::string EntityClientHelper::GetEntityBgResPath(int /*entityType*/) {
  return AssetUtility::GetUIEntityAsset("PveEntityInBattle");
}

std::string EntityClientHelper::GetEntityFlyPrefabPath() {
  return AssetUtility::GetUIEntityAsset("PveFlyEntityInBattle");
}

void EntityClientHelper::SetTranLocalScale(const Handle<SceneObject>& object, float scale) {
  if (object) object->SetLocalScale(scale);
}

Ptr<const DRMainhero> EntityClientHelper::GetMainHeroData(int entityId) {
  const auto hero = GetHeroData(entityId);
  return hero ? TableMgr::GetDataRow<DRMainhero>(hero->TableId) : nullptr;
}

// Searches the player's own heroes, as the dungeon knows a hero by entity id while the dictionary
// is keyed by Mainhero id. A hero the player does not have gives nothing, even if its row exists.
Ref<HeroData> EntityClientHelper::GetHeroData(int entityId) {
  for (const auto& [id, hero] : ModelManager::Get<UserHeros>().HerosDict()) {
    const auto row = TableMgr::GetDataRow<DRMainhero>(id);
    if (row && row->EntityId == entityId) return hero;
  }
  return nullptr;
}

// Goes through the player's heroes, so the figures are all zero for one that is not among them.
// GetHeroDataInfoByMainhero reads the table directly and does not ask for ownership.
HeroDataInfo EntityClientHelper::GetHeroDataInfo(int entityId) {
  const auto row = GetMainHeroData(entityId);
  return row ? GetHeroDataInfoByMainhero(row->Id) : HeroDataInfo{};
}

HeroDataInfo EntityClientHelper::GetHeroDataInfoByMainhero(int mainheroId) {
  const auto row = TableMgr::GetDataRow<DRMainhero>(mainheroId);
  if (!row) return {};
  // These are the row's base values with a star of 1, whatever the player's hero has reached.
  return {.CaptainStar = 1, .Attack = row->Achieve, .Blood = row->Blood, .Intelligence = row->Intel};
}

void EntityClientHelper::SortMyHeroCards(std::vector<Ref<HeroData>>& heroes) {
  // A smaller UR sorts first, and a missing card counts as 0.
  const auto grade = [](const DRMainhero& row) {
    const auto card = TableMgr::GetDataRow<DRAvatarcards>(row.Avatarid);
    return card ? card->UR : 0;
  };
  const auto stars = [](const HeroData& hero) {
    const auto star = TableMgr::GetDataRow<DRStartemplate>(hero.StarTempId);
    return star ? star->Star : 0;
  };
  std::ranges::stable_sort(heroes, [&](const Ref<HeroData>& x, const Ref<HeroData>& y) {
    const auto left = TableMgr::GetDataRow<DRMainhero>(x->TableId);
    const auto right = TableMgr::GetDataRow<DRMainhero>(y->TableId);
    if (!left || !right) {
      pve::PveLog::Error("Mainhero table no have id {0} or {1}", x->TableId, y->TableId);
      return false;
    }
    if (grade(*left) != grade(*right)) return grade(*left) < grade(*right);
    // Stars run the other way, more before fewer, and a missing star row counts as 0. Within one
    // grade a hero of 5 stars precedes one of 3, but a hero of the next grade comes after both,
    // whatever its stars.
    if (stars(*x) != stars(*y)) return stars(*x) > stars(*y);
    return x->TableId < y->TableId;
  });
}

Ref<pve::ItemBase> EntityClientHelper::GetBagItem(const Handle<pve::Pve>& run, int serialId) {
  const auto hero = run ? run->GetHero() : nullptr;
  return hero ? hero->GetItemFromItemBagBySerialId(serialId) : nullptr;
}

OrderedMap<int, int> EntityClientHelper::GetSpoilsItemsTmp(const pve::Pve& run) {
  OrderedMap<int, int> spoils;
  // A run without data has no hero to ask for, so this is tested before GetHero.
  const auto hero = run.pveData ? run.GetHero() : nullptr;
  if (!hero) return spoils;
  for (const auto& item : hero->GetItemBagItems()) {
    const auto entity = TableMgr::GetDataRow<DREntity>(item->tableId);
    if (!entity || static_cast<EntityType>(entity->SubType) != EntityType::Prop) continue;
    const auto row = TableMgr::GetDataRow<DRItem>(entity->SubId);
    // Stacks of the same prop add up: counts of 3 and 2 give one entry of 5. The key is the
    // Slgprop id, not the id of the dungeon's entity.
    if (row && row->Subtype == kHeroFragment) spoils[row->SubtypeId] += item->count;
  }
  return spoils;
}

void EntityClientHelper::OnHandleBeginnerGuide(const Handle<SceneObject>& target, const GuideCallback& callback,
                                               bool isParent) {
  if (!target) return;
  const auto place = [target, callback, isParent](const Ref<EffSceneObject>& effect) {
    // The effect arrives through a callback, and the target may have gone by then. The effect is
    // then returned to its pool and the caller's callback does not run, so callers must not count
    // on it.
    if (!target || !effect->Target) return EffGameObjectHelper::Recycle(effect);
    const Vector3 position = target->Position();
    effect->Target->SetParent(isParent ? target : target->Parent(), false);
    // Set after the parent, since this is the scene position, taken from the target and raised a
    // little; it comes out the same for a child and for a sibling.
    effect->Target->SetPosition(position + Vector3(0, kGuideLift, 0));
    effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
    // Shown once it is in place and sorted, so it does not appear elsewhere first. From the
    // callback on, recycling it is the receiver's task.
    effect->Target->SetActive(true);
    callback(effect);
  };
  EffGameObjectHelper::Create("EFF_zhiyin", EffGameObjectHelper::Callback(target.Get(), place));
}

void EntityClientHelper::PlayMusicByEntityState(int soundId) {
  if (soundId > 0) SoundExtension::PlaySoundEffects(soundId, SoundGroupType::AddOrRemoveEntity);
}

}  // namespace velmora
