/*
 * Declares the interfaces through which the rules tell or ask the objects registered in a run,
 * with one function to an interface. The shape of that function decides how HookRegistry can
 * dispatch it: void through Call, int through Sum or SumFor, bool through AnyAnswers, and other
 * results through ForEach. The same arguments go to each implementer in turn, so what one changes
 * through a reference the next one finds changed. Where answers are added up, an implementer that
 * is not meant has to return 0.
 */
#pragma once

#include <vector>

#include "base/Ref.h"
#include "dungeon/PveDefine.h"

// The moments of a run at which traits, buffs and entities have their say. A hook is called on everything registered
// for it, in registration order, whoever the call is about: each implementer tests for itself whether it is meant.
namespace velmora::pve {

// Declarations are enough, as the hooks take these types only by reference, by pointer or inside a
// Ref; an implementer that looks into them needs the full types.
class BuffBase;
class EntityBase;
class IBuff;
class IPveEntity;
class ItemBase;
class PveData;
class SkillBase;
class TraitBase;
struct AttributeChangeReason;
struct DamageEvent;
struct UseSkillEvent;

// The signature is variadic because the commas between its parameters would otherwise split it
// into several macro arguments. The destructor is protected and not virtual, so an object cannot
// be deleted through a hook: the registry owns implementers by Ref<RunObject> and uses the hook
// pointer for calls alone.
#define PVE_HOOK(Interface, ...) \
  struct Interface {             \
    virtual __VA_ARGS__ = 0;     \
                                 \
   protected:                    \
    ~Interface() = default;      \
  }

// Rounds and turns
PVE_HOOK(IBeforeStartRound, void BeforeStartRound(PveData& data));
PVE_HOOK(IOnStartRound, void OnStartRound(PveData& data));
PVE_HOOK(IAfterStartRound, void AfterStartRound(PveData& data));
PVE_HOOK(IOnHeroStartRound, void OnHeroStartRound(EntityBase& hero));
PVE_HOOK(IOnSingleEntityStartRound, void OnSingleEntityStartRound(EntityBase& entity));
PVE_HOOK(ICanSingleEntityStartRound, bool CanSingleEntityStartRound(EntityBase& caster, const UseSkillEvent& use));
PVE_HOOK(IAfterEndRound, void AfterEndRound(PveData& data));
PVE_HOOK(IRotateCard, void RotateCard(EntityBase& entity));

// Hits and skills, in the order in which a hit meets them
PVE_HOOK(IDragonKillingTraitAddDamage, void DragonKillingTraitAddDamage(EntityBase& caster, DamageEvent& hit));
PVE_HOOK(IBloodSuckingTraitRecoverHp, void BloodSuckingTraitRecoverHp(EntityBase& caster));
PVE_HOOK(IBeforeDamage, void BeforeDamage(EntityBase& defender, DamageEvent& hit));
PVE_HOOK(IAfterDamage, void AfterDamage(EntityBase& defender, DamageEvent& hit));
PVE_HOOK(IAttackAbsorbedDamageTurnHp, void AttackAbsorbedDamageTurnHp(EntityBase& caster, DamageEvent& hit));
PVE_HOOK(IShieldAntiInjuryTrait, void AntiInjury(EntityBase& attacker, int attack));
PVE_HOOK(IAfterUseSkill,
         void AfterUseSkill(EntityBase& caster, SkillBase& skill, int defenderId, bool isCounterAttack));
PVE_HOOK(IAllHpRecoveryIncreased, int AllHpRecoveryIncreased(EntityBase& entity, int hpValue));
PVE_HOOK(IIsMustKill, bool IsMustKill(EntityBase& entity, const AttributeChangeReason& reason));

// Death and revival. A death may have no killer and no skill.
PVE_HOOK(ICheckEntityRevive, void CheckEntityRevive(EntityBase& entity));
// Killer and skill are pointers for that reason and need a null test before use; the decedent is a
// reference.
PVE_HOOK(IBeforeEntityDie, void BeforeEntityDie(EntityBase* killer, EntityBase& decedent, SkillBase* skill));
PVE_HOOK(IOnEntityDie, void OnEntityDie(EntityBase& decedent));
PVE_HOOK(IAfterEntityDie, void AfterEntityDie(EntityBase* killer, EntityBase& decedent, SkillBase* skill));
PVE_HOOK(IExperienceTraitAddAttribute, void ExperienceTraitAddAttribute(EntityBase& revived));

// The board
PVE_HOOK(IAfterNewEntityAddToPve, void AfterNewEntityAddToPve(EntityBase& entity));
PVE_HOOK(IAddMoreEntitiesWhenEntityAddToPve, int AddMoreEntitiesWhenEntityAddToPve(EntityBase& entity));
PVE_HOOK(IGetSummonSpecialScroll, void GetSummonSpecialScroll(EntityBase& hero, int attendantTableId));
PVE_HOOK(IAfterRemoveEntity, void AfterRemoveEntity(EntityBase& hero, EntityBase& removed));
PVE_HOOK(ICampRedirect, CampDefine CampRedirect(const EntityBase& entity, CampDefine camp));

// The four layers between a stored attribute and its final value
PVE_HOOK(IAttributeAddByValue, int GetAttributeAddByValue(EntityBase& entity, AttributeDefine attribute));
PVE_HOOK(IAttributeAddByPercent, int GetAttributeAddByPercent(EntityBase& entity, AttributeDefine attribute));
PVE_HOOK(IAttributeSubtractByValue, int GetAttributeSubtractByValue(EntityBase& entity, AttributeDefine attribute));
PVE_HOOK(IAttributeSubtractByPercent, int GetAttributeSubtractByPercent(EntityBase& entity, AttributeDefine attribute));
// Names no attribute, so SumFor and its filter do not fit this one.
PVE_HOOK(IPromoteAttributeByNpc, int PromoteAttributeByNpc(EntityBase& giver, int value));

// Traits and buffs. A before-hook refuses the newcomer by making it invalid.
PVE_HOOK(IBeforeTraitAddToEntity, void BeforeTraitAddToEntity(EntityBase& entity, TraitBase& trait));
PVE_HOOK(IBeforeBuffAddToEntity, void BeforeBuffAddToEntity(EntityBase& entity, IBuff& buff));
PVE_HOOK(IAfterBuffAddToEntity, void AfterBuffAddToEntity(EntityBase& entity, IBuff& buff));
PVE_HOOK(IBeforeBuffRemoveFromEntity, void BeforeBuffRemoveFromEntity(EntityBase& entity, IBuff& buff));
// Takes a BuffBase, the only kind that HandlerBuffInfection deals with; it passes over other
// buffs.
PVE_HOOK(IInfectTrait, void SetBuffInfectTrait(int skillTableId, BuffBase& buff));

// A skill's numbers and targets
PVE_HOOK(IOnGetSkillLevelAdd, int OnGetSkillLevelAdd(EntityBase& caster, int skillTableId));
PVE_HOOK(ISpecialSkillEffectAddPercent,
         int SpecialSkillEffectAddPercent(EntityBase& caster, SkillType skillType, SkillEffectType effectType,
                                          TargetType targetType, int skillTableId));
PVE_HOOK(IGroupAttackIncreaseDamage, int GroupAttackIncreaseDamage(EntityBase& caster, TargetType targetType));
PVE_HOOK(ISkillBuffValidRoundFix, int SkillBuffValidRoundFix(EntityBase& entity, int skillTableId));
PVE_HOOK(IOnCalculateSkillPublicCD, int OnCalculateSkillPublicCD(EntityBase& entity, int skillTableId));
PVE_HOOK(IOnCalculateSkillSingleCD, int OnCalculateSkillSingleCD(EntityBase& entity, int skillTableId));
PVE_HOOK(IOnAttendantAddMonsterCD, int OnAttendantAddMonsterCD(EntityBase& entity));
PVE_HOOK(IAfterSelectCastTargets,
         void AfterSelectCastTargets(SkillBase& skill, int defenderId, std::vector<int>& targets));

// Items, equipment and professions
PVE_HOOK(IBeforeAddItemToItemBag, void BeforeAddItemToItemBag(EntityBase& hero, int itemTableId));
// Called before AddItemToItemBag puts equipment on a free part, so an implementer finds the new
// item not yet worn by that step.
PVE_HOOK(IAfterAddItemToItemBag, void AfterAddItemToItemBag(EntityBase& hero, ItemBase& item, int itemCount));
// Making the item invalid here stops RemoveItemFromItemBagBySerialId from taking it.
PVE_HOOK(IBeforeItemRemoveFromBag, void BeforeItemRemoveFromBag(EntityBase& hero, ItemBase& item));
// Called before the serial id is looked up, so it may turn out to name nothing that can be put on.
// It also comes before the first snapshot, so an attribute changed here is not part of the change
// reported for the equipment.
PVE_HOOK(IBeforeItemAddToEquipment, void BeforeItemAddToEquipment(EntityBase& hero, int itemSerialId));
// The item's traits are registered by now and may answer this call themselves. Attributes changed
// here fall between the two snapshots.
PVE_HOOK(IAfterItemAddToEquipment, void AfterItemAddToEquipment(EntityBase& hero, ItemBase& item));
// The item is still on. Making it invalid here does not stop the removal, as
// RemoveItemFromEquipmentBag tests validity only before this call.
PVE_HOOK(IBeforeItemRemoveFromEquipment, void BeforeItemRemoveFromEquipment(EntityBase& hero, ItemBase& item));
// Not final: RemoveItemFromEquipmentBag calls this first and then puts the item back if the lost
// maximum would take all HP. An implementer therefore has to cope with the item being worn again
// afterwards.
PVE_HOOK(IAfterItemRemoveFromEquipment, void AfterItemRemoveFromEquipment(EntityBase& hero, int itemTableId));
PVE_HOOK(IBeforeItemClick, void BeforeItemClick(EntityBase& hero, ItemBase& item));
PVE_HOOK(IOnItemClick, void OnItemClick(EntityBase& hero, ItemBase& item));
PVE_HOOK(IAfterItemClick, void AfterItemClick(EntityBase& hero, ItemBase& item));
PVE_HOOK(IAfterSubmitItem, void AfterSubmitItem(EntityBase& receiver, int itemTableId, int itemCount));
PVE_HOOK(IAfterInlayEquipment, void AfterInlayEquipment(EntityBase& hero, ItemBase& item));
PVE_HOOK(IItemDecompose, void ItemDecompose(EntityBase& hero, int itemSerialId, int count));
PVE_HOOK(IAfterLevelupHoradricStaff, void AfterLevelupHoradricStaff(EntityBase& hero, ItemBase& staff));
PVE_HOOK(IHanleStoreTraitAddItem, int HanleStoreTraitAddItem(EntityBase& hero));
// Asked once for FixedValue and once for Percentage for the same price, so an implementer has to
// test `changeType` and return 0 for the kind it does not give. A positive answer lowers the
// price.
PVE_HOOK(IReducingConsumptionCoins, int ReducingConsumptionCoins(EntityBase& payer, ValueChangeType changeType,
                                                                 ConsumeCoinsChannel channel, bool isShow));
// Called only when the level has really gone up, and between the two snapshots, so attributes
// granted here are reported with the profession.
PVE_HOOK(IAfterLevelupProfession,
         void AfterLevelupProfession(EntityBase& hero, int professionTableId, int professionAttributeTableId));
// PveProfessionIds joins the lists in registration order and keeps duplicates; an implementer with
// nothing to offer returns an empty list.
PVE_HOOK(IPveProfessionSelect, std::vector<int> PveProfessionSelect(EntityBase& hero, int layerCount));

// Scrolls
PVE_HOOK(IBeforeScrollAddToBag, void BeforeScrollAddToBag(EntityBase& hero));
// The Ref is passed by reference so that an implementer can put another scroll in its place; the
// next implementer then gets that one.
PVE_HOOK(IScollTransform, void ScollTransform(EntityBase& hero, Ref<ItemBase>& scroll));
PVE_HOOK(IAfterScrollAddToBag, void AfterScrollAddToBag(EntityBase& hero, ItemBase& scroll));
// Making the scroll invalid here keeps it in the bag, and neither of the hooks for a removed
// scroll is called.
PVE_HOOK(IBeforeScrollRemoveFromBag, void BeforeScrollRemoveFromBag(EntityBase& hero, ItemBase& scroll));
// `scrolls` is what the bag has handed out, not necessarily the whole stack that the before-hook
// saw.
PVE_HOOK(IAfterScrollRemoveFromBag,
         void AfterScrollRemoveFromBag(EntityBase& hero, ItemBase& scrolls, HandleScrollType how));
// Called only for a scroll that is used, after IAfterScrollRemoveFromBag; `scrollId` is its table
// id, not its serial id.
PVE_HOOK(ICopyScroll, void CopyScroll(EntityBase& hero, int scrollId));
PVE_HOOK(IScrollCapIncrease, int ScrollCapIncrease(EntityBase& hero, int scrollId));
PVE_HOOK(ISkillDecompose, void SkillDecompose(EntityBase& hero, int scrollSerialId, int count));
PVE_HOOK(IDistributeSpecialItem, void DistributeSpecialItem(EntityBase& hero));

// Rows. The three ...GenerateRowData hooks reach only the dungeon instance and its own traits.
PVE_HOOK(IBeforeGenerateBattleData, void BeforeGenerateBattleData(PveData& data));
PVE_HOOK(IBeforeGenerateRowData, void BeforeGenerateRowData(PveData& data));
PVE_HOOK(IOnGenerateRowData, void OnGenerateRowData(PveData& data));
PVE_HOOK(IOnGenerateRowPveBattleData, void OnGenerateRowPveBattleData(PveData& data));
PVE_HOOK(IAfterGenerateRowData, void AfterGenerateRowData(PveData& data));
PVE_HOOK(IOnEndRow, void OnEndRow(PveData& data));

// Answered by a few effects that the tables may name, but asked by no rule.
PVE_HOOK(ICanBeatback, bool GetCanBeatback(EntityBase& attacker, EntityBase& defender));
PVE_HOOK(IImmunityRateAddByPercent, int GetImmunityRateAddByPercent(EntityBase& attacker, EntityBase& defender));
PVE_HOOK(IIsMustHit, bool GetIsMustHit(EntityBase& attacker, EntityBase& defender));
PVE_HOOK(IOnHurtSubtractByValue, int GetOnHurtSubtractByValue(EntityBase& attacker, EntityBase& defender));
PVE_HOOK(IOnHurtSubtractByPercent, int GetOnHurtSubtractByPercent(EntityBase& attacker, EntityBase& defender));
PVE_HOOK(IOnHurtToFixedValue, int GetOnHurtToFixedValue(EntityBase& attacker, EntityBase& defender));

#undef PVE_HOOK

}  // namespace velmora::pve
