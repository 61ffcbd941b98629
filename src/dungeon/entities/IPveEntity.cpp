/*
 * Derives an entity's types from its table id, and keeps its trait list in step with the
 * registration of each trait.
 */
#include "dungeon/entities/IPveEntity.h"

#include "dungeon/Rules.h"

namespace velmora::pve {

// Neither type is saved. Both are looked up again from tableId after a load, so tableId must be
// set first.
void IPveEntity::LookUpKind() {
  m_EntityType = EntityHelper::GetEntityType(tableId);
  m_MonsterType = EntityHelper::GetMonsterType(tableId);
}

std::string IPveEntity::ToString() const { return Format("{0} {1} #{2}", m_EntityType, tableId, serialId); }

void ITraitEntity::Fields(Archive& archive) {
  IPveEntity::Fields(archive);
  PVE_VISIT(archive, traits);
}

void ITraitEntity::AddTrait(const Ref<TraitBase>& trait) {
  trait->RegistTraitInterface();
  traits.push_back(trait);
}

void ITraitEntity::RemoveTrait(const TraitBase& trait) {
  // A trait that is not in the list is ignored, and its registration is left alone.
  const int index = IndexOf(traits, &trait);
  if (index < 0) return;
  // Unregistered before the erase, which may drop the last reference to the trait.
  traits[index]->UnRegistTraitInterface();
  traits.erase(traits.begin() + index);
}

void ITraitEntity::HandOverTrait(const TraitBase& trait) { RemoveFirst(traits, &trait); }

void ITraitEntity::RemoveAllTraits() {
  for (const auto& trait : traits) trait->UnRegistTraitInterface();
  traits.clear();
}

}  // namespace velmora::pve
