/*
 * Moves traits and buffs off entities and brings them back when the moving buff ends. The sheep
 * state strips its owner, keeps the traits in its own list and remembers the HP and attack it
 * replaced. The steal state keeps no list: it stamps each stolen effect with the target's serial
 * id and later finds it by that stamp. Both work in the hooks after a buff is added and before one
 * is removed, and undo their work only when the buff being removed is the state itself.
 */
#include "dungeon/effects/TransferStates.h"

#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

constexpr const char* kSheepIcon = "Card_Attendant_yang";

// By the rows' Order; among equals the traits first, each in list order.
std::vector<Ref<EffectBase>> StealableEffects(const EntityBase& target) {
  // A multimap keeps equal keys in the order of insertion, which is what puts traits before buffs
  // of the same Order. The result is a separate list, so the caller may take effects off the
  // target while walking it.
  std::multimap<int, Ref<EffectBase>> byOrder;
  const auto consider = [&](const Ref<EffectBase>& effect, auto row) {
    // An effect that was stolen once is passed over, as its original owner's id is above 0.
    if (effect->originalOwnerSerialId <= 0 && row && row->GainEffectMark == 1) byOrder.emplace(row->Order, effect);
  };
  for (const auto& trait : target.GetTraits()) consider(trait, TableMgr::GetDataRow<DRTrait>(trait->tableId));
  for (const auto& buff : target.GetBuffs()) consider(buff, TableMgr::GetDataRow<DRBuff>(buff->tableId));
  std::vector<Ref<EffectBase>> effects;
  for (const auto& entry : byOrder) effects.push_back(entry.second);
  return effects;
}

}  // namespace

void ChangingSheepState::AfterBuffAddToEntity(EntityBase& entity, IBuff& buff) {
  if (!IsOwner(entity)) return;
  // Holds a reference of its own, because RemoveAllBuffs takes this state off the entity too
  // before it is added back.
  const Ref<IBuff> self = RefTo(this);
  // Appends rather than assigns: a later buff brings control here again, and the traits put aside
  // earlier must stay in the list.
  traits.insert(traits.end(), entity.GetTraits().begin(), entity.GetTraits().end());
  entity.RemoveAllTraits();
  entity.Buffs().RemoveAllBuffs();
  entity.Buffs().AddBuff(self);
  // A later buff must not transform the owner again, or the sheep's HP and attack would be noted
  // as the old ones.
  if (&buff == this) Transform(entity);
}

void ChangingSheepState::Transform(EntityBase& owner) {
  pve->Notices().SendEntityChangeIcon(owner.serialId, kSheepIcon, IconPathType::PveNpc);
  // The old values are read before they are overwritten. With 200 HP and a `value` of 10 the sheep
  // has 20; the floor of 1 keeps a weak owner alive.
  m_OldHp = owner.GetFinalAttribute(AttributeDefine::HP);
  m_AfterChangeSheepHp = std::max(1, m_OldHp * value / 100);
  Set(owner, AttributeDefine::HP, m_AfterChangeSheepHp);
  m_OldAttack = owner.GetAttribute(AttributeDefine::Attack);
  Set(owner, AttributeDefine::Attack, 1);
}

// Gives back the traits, the icon, the HP and the attack. A sheep that went from 20 to 15 HP, with
// 200 before the change, ends with 15 + 200 - 20 = 195.
void ChangingSheepState::BeforeBuffRemoveFromEntity(EntityBase& entity, IBuff& buff) {
  if (&buff != this || !IsOwner(entity)) return;
  // The list keeps what it gave back; a state that has turned back is never added again.
  for (const auto& trait : traits) {
    trait->Setup(*pve, entity.serialId);
    entity.AddTrait(trait);
  }
  pve->Notices().SendEntityChangeIcon(entity.serialId, EntityHelper::GetEntityTexture(entity.tableId),
                                      IconPathType::PveMonster);
  // What the sheep lost comes off the old HP.
  Set(entity, AttributeDefine::HP, entity.GetFinalAttribute(AttributeDefine::HP) + m_OldHp - m_AfterChangeSheepHp);
  Set(entity, AttributeDefine::Attack, m_OldAttack);
}

void ChangingSheepState::GetBuffRoundDic(const std::vector<Ref<IBuff>>& list) {
  // Emptied first, so that rounds noted from an earlier list can't be handed out.
  buffsDic.clear();
  for (const auto& buff : list) buffsDic.try_emplace(buff->tableId, buff->LeftRound());
}

void ChangingSheepState::SetBuffRound(const std::vector<Ref<IBuff>>& list) const {
  for (const auto& buff : list) {
    // Buffs that share a row all get the one noted figure; a row that was not noted leaves its
    // buff alone.
    if (const auto left = buffsDic.find(buff->tableId); left != buffsDic.end()) buff->SetLeftRound(left->second);
  }
}

void ChangingSheepState::Set(EntityBase& owner, AttributeDefine attribute, int newValue) {
  const bool isHp = attribute == AttributeDefine::HP;
  const auto reason = isHp ? AttributeChangeReason::Buff(owner.serialId, tableId) : AttributeChangeReason::None();
  owner.SendChange(attribute, AttributeChangeType::SetByValue, newValue, reason, true);
}

void SpellStealState::AfterBuffAddToEntity(EntityBase& entity, IBuff&) {
  const auto target = pve->GetEntity(m_TargetSerialId);
  if (!target || !IsOwner(entity)) return;
  // A fresh allowance for each buff gained, as `value` itself is not used up. With 2, the loop
  // takes two effects and breaks at the third.
  int left = value;
  for (const auto& effect : StealableEffects(*target)) {
    if (left-- < 1) break;
    // This Setup changes only the run and the owner, so a stolen buff's round count goes on from
    // where it was.
    effect->Setup(*pve, entity.serialId);
    effect->originalOwnerSerialId = m_TargetSerialId;
    if (const auto trait = effect.As<TraitBase>()) {
      target->RemoveTrait(*trait);
      entity.AddTrait(trait);
    } else if (const auto buff = effect.As<IBuff>()) {
      target->Buffs().RemoveBuff(*buff);
      entity.Buffs().AddBuff(buff);
    }
  }
}

// What cannot go home ends here.
void SpellStealState::BeforeBuffRemoveFromEntity(EntityBase& entity, IBuff& ending) {
  if (&ending != this || !IsOwner(entity)) return;
  const auto target = pve->GetEntity(m_TargetSerialId);
  const auto isStolen = [&](const auto& effect) {
    // The test above 0 keeps the owner's own effects out even if m_TargetSerialId is still 0.
    return effect->originalOwnerSerialId > 0 && effect->originalOwnerSerialId == m_TargetSerialId;
  };
  // Walks a copy, since handing a trait over changes the entity's list. The buffs below need the
  // same.
  for (const auto& trait : std::vector(entity.GetTraits())) {
    if (!isStolen(trait)) continue;
    entity.HandOverTrait(*trait);
    trait->Setup(*pve, m_TargetSerialId);
    // With no target to return to, the trait has to be unregistered, because a registered effect
    // goes on acting.
    target ? target->AddTrait(trait) : trait->UnRegistTraitInterface();
  }
  for (const auto& buff : std::vector(entity.GetBuffs())) {
    if (!isStolen(buff)) continue;
    entity.Buffs().HandOverBuff(*buff);
    buff->Setup(*pve, m_TargetSerialId);
    // A buff has one more case than a trait: if the target already carries its row, it is
    // unregistered first, though AddBuff still receives it.
    if (!target || target->Buffs().IsHaveBuffById(buff->tableId)) buff->UnRegistTraitInterface();
    if (target) target->Buffs().AddBuff(buff);
  }
}

}  // namespace velmora::pve
