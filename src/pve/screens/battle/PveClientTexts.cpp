#include <functional>
#include <map>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/widgets/ColorDefine.h"
#include "data/LootUtil.h"
#include "data/rows/DREquip.h"
#include "data/rows/DRLevelstage.h"
#include "data/rows/DRScroll.h"
#include "data/rows/DRTrait.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/traits/TraitBase.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kLevelledEquipment = 1;
constexpr int kHoradricSteps = 10;
constexpr std::string_view kDamageTypeNames[] = {"Fire", "Dirt", "Ice", "Wind", "Light", "Dark"};

int Param(const std::vector<std::string>& params, size_t index) {
  return index < params.size() ? TryParse<int>(params[index]).value_or(0) : 0;
}

std::string Text(const std::vector<std::string>& params, size_t index) {
  return index < params.size() ? params[index] : "";
}

std::string AttributeName(const std::vector<std::string>& params) {
  return EntityHelper::GetAttributeName(static_cast<AttributeDefine>(Param(params, 0)));
}

std::string TargetName(const std::vector<std::string>& params) {
  return EntityHelper::GetTargetTypeName(static_cast<TargetType>(Param(params, 2)));
}

std::string SkillDesc(const TraitBase& trait, int skillId) {
  const auto owner = trait.GetOwner();
  return owner ? EntityHelper::GetSkillDesc(*owner, skillId) : "";
}

using Builder = std::function<std::string(const TraitBase&, const DRTrait&)>;

const std::map<std::string, Builder, std::less<>>& TraitDescFunction() {
  static const auto* const builders = [] {
    auto* table = new std::map<std::string, Builder, std::less<>>();
    const auto& tips = [](const DRTrait& row) { return row.InstanceTips; };
    (*table)["AttributeAddByValueTrait"] = [tips](const TraitBase&, const DRTrait& row) {
      const auto& params = row.Params;
      const bool percent = EntityHelper::IsAttributeShowPercent(static_cast<AttributeDefine>(Param(params, 0)));
      return tips(row).GetString(AttributeName(params), Text(params, 1) + (percent ? "%" : ""), TargetName(params));
    };
    (*table)["AttributeAddByPercentTrait"] = [tips](const TraitBase&, const DRTrait& row) {
      const auto& params = row.Params;
      return tips(row).GetString(AttributeName(params), Text(params, 1) + "%", TargetName(params));
    };
    (*table)["AttributeAddByPercentWithFriendCountInVisionTrait"] = [tips](const TraitBase&, const DRTrait& row) {
      return tips(row).GetString(AttributeName(row.Params), Text(row.Params, 1));
    };
    const Builder appended = [tips](const TraitBase& trait, const DRTrait& row) {
      const int skill = Param(row.Params, 0);
      return tips(row).GetString(EntityHelper::GetSkillName(skill), Text(row.Params, 1) + "%") +
             SkillDesc(trait, skill);
    };
    for (const auto* name : {"UseSkillBeforeEntityDieTrait", "FriendAppendSkillTrait", "AppendSkillAfterAttackTrait",
                             "AppendSkillAfterDamageTrait"}) {
      (*table)[name] = appended;
    }
    (*table)["UseSkillOnSingleEntityStartRoundTrait"] = [tips](const TraitBase& trait, const DRTrait& row) {
      const int skill = Param(row.Params, 0);
      return tips(row).GetString(EntityHelper::GetRound(trait), EntityHelper::GetSkillName(skill)) +
             SkillDesc(trait, skill);
    };
    return table;
  }();
  return *builders;
}

}  // namespace

std::string PveClient::GetScrollImageExt(int tableId) {
  const auto scroll = EntityHelper::GetEntityDefineTable<DRScroll>(tableId);
  const int type = scroll ? scroll->Type : 0;
  return type >= 1 && type <= static_cast<int>(std::size(kDamageTypeNames)) ? std::string(kDamageTypeNames[type - 1])
                                                                            : "";
}

std::string PveClient::GetScrollBgPath(int tableId) { return AssetUtility::GetSkillCardBg(GetScrollImageExt(tableId)); }

std::string PveClient::GetScrollRingBgPath(int tableId) {
  return AssetUtility::GetSkillCardRingBg(GetScrollImageExt(tableId));
}

void PveClient::ResetAttributeTextColor(const Handle<velmora::Text>& text, const EntityBase* entity, int finalValue,
                                        AttributeDefine attributeDefine) {
  if (!entity || !text) return;
  const EntityState state = entity->GetEntityState();
  if (state == EntityState::Die || state == EntityState::Invalid) return;
  const int persistent = const_cast<EntityBase*>(entity)->GetPersistentAttribute(attributeDefine);
  text->SetColor(finalValue > persistent   ? ColorDefine::CardAttributeHigh()
                 : finalValue < persistent ? ColorDefine::CardAttributeLow()
                                           : Color::White());
}

void PveClient::UpdateScrollCount(const EntityBase& hero, const ItemBase& scroll, const Handle<velmora::Text>& text) {
  if (!text) return;
  const auto bag = dynamic_cast<const HeroEntity*>(&hero);
  const int most = bag ? const_cast<HeroEntity*>(bag)->GetScrollNumMax(scroll.tableId) : 0;
  text->SetText(Format("{0}/{1}", scroll.count, most));
  text->SetColor(scroll.count < most ? Color::White() : ColorDefine::ScrollReachMax());
}

std::string PveClient::GetSpecialTraitDesc(const TraitBase& trait) {
  const auto& builders = TraitDescFunction();
  const auto builder = builders.find(trait.ClassName());
  if (builder == builders.end()) return "";
  const auto row = TableMgr::GetDataRow<DRTrait>(trait.tableId);
  return row ? builder->second(trait, *row) : "";
}

std::string PveClient::GetHoradricDesc(int itemTableId, int level) {
  const auto equip = EntityHelper::GetEntityDefineTable<DREquip>(itemTableId);
  if (!equip) return "";
  const auto group = std::ranges::find(equip->equipGroupIds, kLevelledEquipment, &DREquip::EquipGroupIds::SpecialType);
  const auto stages =
      group != equip->equipGroupIds.end() ? TableMgr::GetDataRow<DRLevelstage>(group->SpecialId) : nullptr;
  if (!stages) return "";
  std::string text;
  for (int step = 0; step < kHoradricSteps; ++step) {
    const int stageLevel = 2 * (step + 1);
    if (step >= static_cast<int>(stages->levelStage.size())) {
      Log::Warning("The stages of {0} stop before level {1}.", itemTableId, stageLevel);
      break;
    }
    const auto& stage = stages->levelStage[step];
    const auto attributes = LootUtil::GetFilterLootListStatic(stage.Type, stage.SubPara, LootGoodsType::Atrribute);
    const auto traits = LootUtil::GetFilterLootListStatic(stage.Type, stage.SubPara, LootGoodsType::Trait);
    const LocalizedString line(level < stageLevel ? "EquipmentLevelDes1" : "EquipmentLevelDes2");
    const auto add = [&](const std::string& desc) {
      if (desc.empty()) return;
      if (!text.empty()) text += "\n";
      text += line.GetString(stageLevel, desc);
    };
    for (const auto& result : attributes) add(EntityClientHelper::GetAttributeDesc(result.Id, true));
    for (const auto& result : traits) add(EntityClientHelper::GetTraitDesc(result.Id));
  }
  return text;
}

}  // namespace velmora
