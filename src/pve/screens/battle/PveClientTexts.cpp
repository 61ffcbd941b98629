
/*
 * Supplies small pieces of battle-screen presentation: art paths and count labels for scrolls,
 * colours for attribute numbers, and a multi-line description of a piece of equipment by level.
 * Both background paths go through GetScrollImageExt, which turns a scroll's type into a name.
 * Nothing is kept between calls; results come from the data tables and from the entities passed
 * in.
 */
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/widgets/ColorDefine.h"
#include "data/LootUtil.h"
#include "data/rows/DREquip.h"
#include "data/rows/DRLevelstage.h"
#include "data/rows/DRScroll.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kLevelledEquipment = 1;
constexpr int kHoradricSteps = 10;
// The order matters: a scroll's Type counts from one, so type 1 picks "Fire" and type 6 picks
// "Dark".
constexpr std::string_view kDamageTypeNames[] = {"Fire", "Dirt", "Ice", "Wind", "Light", "Dark"};

}  // namespace

std::string PveClient::GetScrollImageExt(int tableId) {
  const auto scroll = EntityHelper::GetEntityDefineTable<DRScroll>(tableId);
  // A missing row becomes type 0, which the range check turns into an empty name instead of an
  // index of -1.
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
  // A dead or invalid entity leaves the text in the colour it last had.
  if (state == EntityState::Die || state == EntityState::Invalid) return;
  const int persistent = const_cast<EntityBase*>(entity)->Attributes().GetPersistentAttribute(attributeDefine);
  // Against a persistent value of 10, a final 12 gets the high colour, 8 the low one and 10 plain
  // white.
  text->SetColor(finalValue > persistent   ? ColorDefine::CardAttributeHigh()
                 : finalValue < persistent ? ColorDefine::CardAttributeLow()
                                           : Color::White());
}

void PveClient::UpdateScrollCount(const EntityBase& hero, const ItemBase& scroll, const Handle<velmora::Text>& text) {
  if (!text) return;
  const auto bag = dynamic_cast<const HeroEntity*>(&hero);
  // An entity that is not a hero has a limit of 0, so its label reads "count/0" in the full-bag
  // colour.
  const int most = bag ? const_cast<HeroEntity*>(bag)->GetScrollNumMax(scroll.tableId) : 0;
  text->SetText(Format("{0}/{1}", scroll.count, most));
  text->SetColor(scroll.count < most ? Color::White() : ColorDefine::ScrollReachMax());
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
    // Steps 0 to 9 stand for levels 2, 4 and so on up to 20.
    const int stageLevel = 2 * (step + 1);
    // A row with fewer stages ends the text early; the lines gathered so far are still returned.
    if (step >= static_cast<int>(stages->levelStage.size())) {
      Log::Warning("The stages of {0} stop before level {1}.", itemTableId, stageLevel);
      break;
    }
    const auto& stage = stages->levelStage[step];
    const auto attributes = LootUtil::GetFilterLootListStatic(stage.Type, stage.SubPara, LootGoodsType::Atrribute);
    const auto traits = LootUtil::GetFilterLootListStatic(stage.Type, stage.SubPara, LootGoodsType::Trait);
    // At level 5, stages 2 and 4 use the second wording, and stages 6 and up the first.
    const LocalizedString line(level < stageLevel ? "EquipmentLevelDes1" : "EquipmentLevelDes2");
    const auto add = [&](const std::string& desc) {
      if (desc.empty()) return;
      // The break goes in front of a line, so skipped empty descriptions leave no blank lines and
      // the text does not end in one.
      if (!text.empty()) text += "\n";
      text += line.GetString(stageLevel, desc);
    };
    for (const auto& result : attributes) add(EntityClientHelper::GetAttributeDesc(result.Id, true).Source());
    for (const auto& result : traits) add(EntityClientHelper::GetTraitDesc(result.Id).Source());
  }
  return text;
}

}  // namespace velmora
