#pragma once

#include <vector>

#include "dungeon/entities/EntityRecords.h"
#include "dungeon/rules/Hooks.h"

// Changes to the run with everything that belongs to them: the hooks before and after, the attribute snapshots, and
// the news for the client.
namespace velmora::pve {

class HeroEntity;

namespace GlobalInterfaceHelper {

// Entities, traits and buffs

void EntityAddToPve(Pve& pve, const Ref<EntityBase>& entity, bool calcAttribute);
void SetEntityState(EntityBase& entity, EntityState state, bool calcAttribute);
// The caller tells the client.
void EntityRemoveFromPve(Pve& pve, Ref<EntityBase> entity);
// Removes the entities that are marked Invalid.
void EntityCheck(PveData& data);
void TraitAddToEntity(EntityBase& entity, const Ref<TraitBase>& trait);
void BuffAddToEntity(EntityBase& entity, const Ref<IBuff>& buff);
void BuffRemoveFromEntity(EntityBase& entity, IBuff& buff);
// Removes everyone's expired buffs.
void BuffCheck(PveData& data);

// The bags. Each returns the item concerned, or nothing when it has changed nothing.

// Equipment for a part that is free is put on at once.
Ref<ItemBase> AddItemToItemBag(HeroEntity& hero, int itemTableId, int itemCount);
Ref<ItemBase> RemoveItemFromItemBagBySerialId(HeroEntity& hero, int itemSerialId, int count);
Ref<ItemBase> AddItemToEquipmentBagBySerialId(HeroEntity& hero, int itemSerialId);
// Refused when the maximum HP that go with the item would take all of the hero's HP.
Ref<ItemBase> RemoveItemFromEquipmentBag(HeroEntity& hero, int itemSerialId);
// Switches the item's traits and attributes on or off.
void ChangeInterfacesOnEquipment(ItemBase& item, bool isAdd);
Ref<ItemBase> AddItemToScrollBag(HeroEntity& hero, int itemTableId, DistributeItemType type, int itemCount,
                                 OptionalPosition from);
Ref<ItemBase> RemoveItemFromScrollBagBySerialId(HeroEntity& hero, int itemSerialId, HandleScrollType how, bool isUse,
                                                int count);
void ItemClick(HeroEntity& hero, ItemBase& item);

// Professions and prices

bool LevelupProfession(HeroEntity& hero, int professionTableId);
std::vector<int> PveProfessionIds(HeroEntity& hero, int layerCount);
// With `isShow` the traits that lower the price say so.
int GetReducingConsumptionCoins(EntityBase& payer, ConsumeCoinsChannel channel, int baseValue, bool isShow);
int CalculateFixedAndPercentageValue(int baseValue, int fixValue, int percentValue);

// Skills

int GetSkillLevel(EntityBase& caster, int skillTableId);
// The caster's percentage attributes that apply to a skill, in pooled lists (ListPool) to be given back.
std::vector<AttributeDefine> GetEffectAttributeList(DamageType damageType, SkillEffectType effectType,
                                                    int skillTableId);
std::vector<AttributeDefine> GetDamageAttributeList(DamageType damageType, SkillEffectType effectType);
// 100, plus those of the caster's percentage attributes that apply to the skill.
int GetSkillEffectAddPercent(EntityBase& caster, DamageType damageType, SkillEffectType effectType, int skillTableId);
std::vector<int> GetSkillTargets(SkillBase& skill, EntityBase& caster, int defenderSerialId);
// The rounds of the skill's own buff row, or else of `buffTableId`, with the entity's bonuses.
int GetSkillBuffValidRound(EntityBase& entity, int skillTableId, int buffTableId);

}  // namespace GlobalInterfaceHelper
}  // namespace velmora::pve
