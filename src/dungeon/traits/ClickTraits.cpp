// The traits that answer the hero's clicks on NPCs, chests and bottles.
#include "data/DungeonCodes.h"
#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

// NPCs of one kind may have a present.
class ClickNpcTrait final : public Trait<IAfterItemClick> {
  EntityType m_EntityType{};
  int m_NPCType = 0, m_AddEntityCodeType = 0, m_EntityCount = 1, m_Rate = 0;
  PVE_PARAMS(m_EntityType, m_NPCType, m_AddEntityCodeType, m_EntityCount, m_Rate);

  // It draws on every click, whatever was clicked.
  void AfterItemClick(EntityBase& hero, ItemBase& item) override {
    if (!Roll(m_Rate) || item.GetEntityType() != EntityType::Npc || !IsOwner(hero)) return;
    const auto kind = EntityHelper::GetEntityDefineTable<DRNpctypes>(item.tableId);
    if (!kind || kind->NpcType != m_NPCType) return;
    pve->Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, m_AddEntityCodeType, {},
                                         std::max(1, m_EntityCount));
    Announce(hero);
  }
};

// A health bottle may raise an attribute too.
class ConfidenceTrait final : public Trait<IAfterItemClick> {
  static constexpr std::array kHpBottleIds = {EnumValue(EntityCodeType::SmallHpBottleAttributeItem),
                                              EnumValue(EntityCodeType::BigHpBottleAttributeItem)};

  int m_Rate = 0, m_AddValue = 0;
  AttributeDefine m_Attribute{};
  PVE_PARAMS(m_Rate, m_AddValue, m_Attribute);

  void AfterItemClick(EntityBase& hero, ItemBase& item) override {
    if (!IsOwner(hero) || !Contains(kHpBottleIds, item.tableId) || !Roll(m_Rate)) return;
    Raise(hero, m_Attribute, m_AddValue);
    Announce(hero);
  }
};

// A chest may shield the hero. The skill runs within the click, so nothing can stop it or follow it up.
class EmboldenTrait final : public Trait<IAfterItemClick> {
  static constexpr int kShieldSkillId = EnumValue(PveSkillCodeType::ReducedShieldSkill);

  int m_Rate = 0;
  PVE_PARAMS(m_Rate);

  void AfterItemClick(EntityBase& hero, ItemBase& item) override {
    if (!IsOwner(hero) || item.GetEntityType() != EntityType::Chest || !Roll(m_Rate)) return;
    if (const auto shield = EntityHelper::CreateSkill(hero.serialId, kShieldSkillId, SkillSource::Trait, -1, false)) {
      shield->Active(*pve, hero.serialId, hero.serialId, false);
    }
    Announce(hero);
  }
};

// One NPC, and attribute items of one kind, give more. The amount is fixed when the card is made.
class PromoteAttributeByNpcTrait final : public Trait<IPromoteAttributeByNpc, IAfterItemClick> {
  EntityType m_EntityType{};
  int m_NPCType = 0, m_AttItemType = 0, m_PercentValue = 0, m_NpcCodeType = 0;
  PVE_PARAMS(m_EntityType, m_NPCType, m_AttItemType, m_PercentValue, m_NpcCodeType);

  bool IsPromoted(const EntityBase& giver) const {
    if (giver.GetEntityType() == EntityType::Npc) return giver.tableId == m_NpcCodeType;
    if (giver.GetEntityType() != EntityType::Attribute || !IsOwner(pve->GetHero().Get())) return false;
    const auto kind = EntityHelper::GetEntityDefineTable<DRAttributeitemtypes>(giver.tableId);
    return kind && kind->AttributeItemType == m_AttItemType;
  }

  int PromoteAttributeByNpc(EntityBase& giver, int value) override {
    return IsPromoted(giver) ? value * m_PercentValue / 100 : 0;
  }

  void AfterItemClick(EntityBase&, ItemBase& item) override {
    if (IsPromoted(item)) PopUp();
  }
};

}  // namespace

void RegisterClickTraits(ClassRegistry& classes) {
  classes.Add<ClickNpcTrait, ConfidenceTrait, EmboldenTrait, PromoteAttributeByNpcTrait>();
}

}  // namespace velmora::pve
