/*
 * Binds an effect to its run and its carrier's serial id; ownership is looked up anew on each
 * question, so no pointer to the carrier is kept.
 */
#include "dungeon/effects/EffectBase.h"

#include "dungeon/entities/EntityBase.h"
#include "dungeon/run/Pve.h"

namespace velmora::pve {

void EffectBase::Setup(Pve& run, int ownerSerialId) {
  pve = run;
  OwnerSerialId = ownerSerialId;
}

Ref<EntityBase> EffectBase::GetOwner() const {
  const auto carrier = pve->GetEntity(OwnerSerialId);
  return carrier ? carrier->GetOwner() : nullptr;
}

bool EffectBase::IsOwner(const EntityBase* entity) const { return entity && GetOwner() == entity; }

}  // namespace velmora::pve
