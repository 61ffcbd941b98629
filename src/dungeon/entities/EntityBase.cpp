/*
 * Carries an entity through its life in a run: Setup builds it from its tables, Fields and
 * AfterRead save and load it, Restore puts it back to work after a load, and Retire takes its
 * effects out. Most steps are handed on to the attributes, buffs, states and behaviours. A loaded
 * entity goes through AfterRead and Restore, not Setup, so nothing is rolled again.
 */
#include "dungeon/entities/EntityBase.h"

#include "dungeon/Rules.h"
#include "dungeon/save/SavedRounds.h"

namespace velmora::pve {

void EntityBase::Setup(const EntitySetupParam& setup) {
  // These come first because the build steps below read the run and the table id.
  pve = setup.pve;
  serialId = setup.serialId;
  tableId = setup.tableId;
  entityPosition = setup.entityPosition.value_or(EntityPosition());
  LookUpKind();
  BuildAttributes();
  AfterBuildAttributes();
  m_Behaviors.BuildDefaultBehaviorGroup();
  BuildDefaultTrait();
}

// The hero's traits come from the stars of the crew.
void EntityBase::BuildDefaultTrait() {
  if (serialId == pve->GetHeroSerialId()) return;
  for (const int traitId : EntityHelper::GetTraitList(*pve, tableId)) EntityHelper::GiveTrait(*this, traitId);
}

void EntityBase::Fields(Archive& archive) {
  ITraitEntity::Fields(archive);
  PVE_VISIT(archive, entityPosition, m_EntityState, m_RemoveEntityType, m_CampDefine, m_OwnerSerialId,
            remainBetweenLayer, roundLastExecute, dropToGroundItems, distributeItems);
  KeepPastRound(archive, roundLastExecute);
  m_Attributes.Fields(archive);
  m_Buffs.Fields(archive);
  m_States.Fields(archive);
  // The camp as stored: asking the charms for it would run their hooks in the middle of a save.
  CampDefine campDefine = m_CampDefine;
  PVE_VISIT(archive, campDefine);
  m_Behaviors.Fields(archive);
}

void EntityBase::AfterRead() {
  ITraitEntity::AfterRead();
  m_Attributes.AfterRead();
}

void EntityBase::Restore() {
  m_Behaviors.Restore();
  for (const auto& trait : GetTraits()) trait->Restore();
  m_Buffs.Restore();
  m_States.Restore();
  m_Attributes.Restore();
  RegistTraitInterface();
}

void EntityBase::Retire() {
  RemoveAllTraits();
  m_Buffs.RemoveAllBuffs();
  m_States.Retire();
  m_Attributes.RemoveAllAttribute();
  UnRegistTraitInterface();
  m_Behaviors.Retire();
}

// The redirects do not chain: the one registered last decides.
CampDefine EntityBase::campDefine() const {
  CampDefine camp = m_CampDefine;
  // Each hook is given the stored camp, not the result of the hook before it.
  pve->hooks.ForEach<ICampRedirect>([&](ICampRedirect& hook) { camp = hook.CampRedirect(*this, m_CampDefine); });
  return camp;
}

Ref<EntityBase> EntityBase::GetRealOwner() const { return pve->GetEntity(m_OwnerSerialId); }

Ref<EntityBase> EntityBase::GetOwner() {
  // The limit ends the walk even if owners form a loop. An entity without an owner returns itself.
  constexpr int kMaxChain = 8;
  Ref<EntityBase> top = RefTo(this);
  for (int i = 0; i < kMaxChain; ++i) {
    auto owner = top->GetRealOwner();
    if (!owner) break;
    top = std::move(owner);
  }
  return top;
}

void EntityBase::BuildDefaultAttributes() {
  if (IsHero() || IsMonster()) {
    for (const auto& row : TableMgr::Rows<DREntityattributes>()) {
      const int value = IsHero() ? row.HeroAttributes : row.MonsterAttributes;
      // A negative number in the table means that this kind doesn't have the attribute. Zero is
      // stored, so HasAttribute is true for it.
      if (value >= 0) AddAttribute(static_cast<AttributeDefine>(row.Id), value);
    }
  }
  // Outside the check above, so entities that are neither hero nor monster get it too.
  AddAttribute(AttributeDefine::HPBeforeDie, 0);
}

void EntityBase::BuildAttributes() {
  // Defaults go first so that the rolled values are laid over them.
  BuildDefaultAttributes();
  m_Attributes.AddRandomAttributes();
}

void EntityBase::SendChange(AttributeDefine attribute, AttributeChangeType type, int value,
                            AttributeChangeReason reason, bool fireEventNow) {
  // The entity's id is passed twice, as it is both cause and target.
  pve->Combat().SendAttributeChangeEvent(serialId, serialId, attribute, value, type, std::move(reason), fireEventNow);
}

}  // namespace velmora::pve
