/*
 * Implements the states that hurt, strengthen, shield or redirect the entity they sit on. The
 * rules arrive through hooks that are called for other entities too, so most of them first compare
 * the entity with IsOwner, while the round-start ones fetch the owner and stop if it is gone.
 * Damage hooks change the event in place, and HP losses go out through SendChange. A state that
 * has done its work marks itself invalid, but its hooks act until it is unregistered.
 */
#include "dungeon/effects/States.h"

#include "dungeon/Rules.h"

namespace velmora::pve {

using enum AttributeDefine;

void FiringState::OnStartRound(PveData&) {
  // The exchange returns the old flag and leaves it true, so the first round start only arms the
  // burn and later ones take HP. OnCloned clears the flag, which gives a caught copy the same
  // pause.
  if (!std::exchange(IsCanUse, true)) return;
  const auto owner = GetOwner();
  if (!owner) return;
  owner->SendChange(HP, AttributeChangeType::SubtractByValue, value, AttributeChangeReason::Trait(), true);
  // The last burn is followed by no end of round that would remove the state in time.
  owner->Buffs().CheckBuff();
}

void PlagueState::OnStartRound(PveData&) {
  if (const auto owner = GetOwner()) {
    owner->SendChange(HP, AttributeChangeType::SubtractByValue, value, AttributeChangeReason::Trait());
  }
}

template <class Self>
std::string RowBoundState<Self>::GetDesc() const {
  // The current row counts as well: with m_Row 7 and the run on row 5, the text says 3.
  return this->Describe(this->value, m_Row - this->Data().currentRow + 1);
}

template <class Self>
bool RowBoundState<Self>::EndIfPassed(EntityBase& owner) {
  if (m_Row >= this->Data().currentRow) return false;
  // Marked invalid before CheckBuff, so that the check finds it ended. Unregistering then keeps
  // the next round start from coming back here, where the row test would succeed again and
  // ChangeAttributeSpecialState would take its attack back twice.
  this->SetValid(false);
  owner.Buffs().CheckBuff();
  this->UnRegistTraitInterface();
  return true;
}

// The member bodies above are visible in this source only, so a further row-bound state needs its
// own instantiation here to link.
template class RowBoundState<PoisonCloudState>;
template class RowBoundState<ChangeAttributeSpecialState>;

void PoisonCloudState::OnStartRound(PveData&) {
  const auto owner = GetOwner();
  if (!owner) return;
  // In the round in which the cloud ends it takes no HP and sends the client an update instead.
  if (EndIfPassed(*owner)) return pve->FireEvent(OnUpdateRoundClientEvent{owner->serialId});
  owner->SendChange(HP, AttributeChangeType::SubtractByValue, value,
                    AttributeChangeReason::Buff(owner->serialId, tableId));
}

void ChangeAttributeSpecialState::OnStartRound(PveData&) {
  const auto owner = GetOwner();
  if (!owner || !EndIfPassed(*owner)) return;
  owner->SendChange(Attack, AttributeChangeType::SubtractByValue, value,
                    AttributeChangeReason::Buff(owner->serialId, tableId));
}

int FirstStrikeState::GetAttributeAddByValue(EntityBase& entity, AttributeDefine attribute) {
  return attribute == m_AttributeDefine && IsOwner(entity) ? value : 0;
}

bool FirstStrikeState::CanSingleEntityStartRound(EntityBase&, const UseSkillEvent& use) {
  // Only a counter-attack aimed at the owner is refused. A defender that can't be found counts as
  // not the owner, so the skill goes ahead.
  return !use.isCounterAttack || !IsOwner(pve->GetEntity(use.denfenderSerialId).Get());
}

void CollapseState::AfterDamage(EntityBase& defender, DamageEvent& hit) {
  // Whole-number arithmetic: 50 damage at 30 percent becomes 65, while 3 damage stays 3.
  if (IsOwner(defender)) hit.damage += hit.damage * value / 100;
}

CampDefine EnchantmentState::CampRedirect(const EntityBase& entity, CampDefine camp) {
  if (!IsOwner(entity)) return camp;
  // The mapping is not its own inverse: a hero becomes Monster, but a monster becomes Attendant,
  // never Hero. Other camps pass unchanged.
  if (camp == CampDefine::Hero || camp == CampDefine::Attendant) return CampDefine::Monster;
  if (camp == CampDefine::Boss || camp == CampDefine::Monster) return CampDefine::Attendant;
  return camp;
}

void LifeLinkState::OnSetup() { m_Entities = EntityHelper::EntityRealInBattle(Data()); }

std::vector<int> LifeLinkState::GetLinkedTargets() const {
  std::vector<int> linked = EntityHelper::EntityRealInBattle(Data());
  // Intersects today's fighters with those noted in OnSetup, so whoever joins the battle later has
  // no share.
  std::erase_if(linked, [&](int id) { return !Contains(m_Entities, id); });
  return linked;
}

void LifeLinkState::BeforeDamage(EntityBase& defender, DamageEvent& hit) {
  if (!IsOwner(defender)) return;
  const std::vector<int> linked = GetLinkedTargets();
  if (linked.empty()) return;
  // 100 damage over 3 linked fighters is 33 each, the rest being dropped. The floor of 1 means
  // that 2 damage over 5 still costs each of them 1. The others are sent the divided figure, and
  // as they are not the owner, this state does not divide it again.
  hit.damage = std::max(1, hit.damage / CountOf(linked));
  for (const int id : linked) {
    if (id == defender.serialId) continue;
    pve->Combat().SendDamageEvent(hit.casterSerialId, id, hit.damageType, hit.damage, hit.skill, true);
  }
}

void LifeShieldSkillState::BeforeDamage(EntityBase& defender, DamageEvent& hit) {
  if (!IsOwner(defender)) return;
  if (value > 0) {
    // With 6 left, a hit of 10 gives -4: the shield drops to 0 and 4 damage goes through. A hit of
    // 4 would leave 2 and do nothing.
    const int left = value - hit.damage;
    value = std::max(0, left);
    hit.damage = std::max(0, -left);
  }
  if (value <= 0) SetValid(false);
}

void ResurrectionState::CheckEntityRevive(EntityBase& entity) {
  if (!IsOwner(entity) || entity.GetFinalAttribute(HP) > 0) return;
  entity.SetAttribute(HP, value);
  // Ends the validity but not the registration, so another death before the state is removed is
  // answered too.
  SetValid(false);
}

void RegisterStates(ClassRegistry& classes) {
  classes.Add<FiringState, PlagueState, PoisonCloudState, ChangeAttributeSpecialState, FirstStrikeState, FrozenState,
              CollapseState, EnchantmentState, LifeLinkState, LifeShieldSkillState, ResurrectionState, HighAttackState,
              BlessingState, StoneSkinState, GravityFieldState>();
  // These four are aliases of template instances, so each is registered under a name spelled out
  // here.
  classes.AddAs<ReducedState>({"ReducedState"});
  classes.AddAs<KulTirasBoss3AddAttackBuff>({"KulTirasBoss3AddAttackBuff"});
  classes.AddAs<DamnationState>({"DamnationState"});
  classes.AddAs<DenseFogState>({"DenseFogState"});
}

}  // namespace velmora::pve
