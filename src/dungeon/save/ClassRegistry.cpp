/*
 * Builds one table on first use, which turns class names into new objects and gives each object
 * the name it is saved under.
 */
#include "dungeon/save/ClassRegistry.h"

#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "dungeon/effects/TransferStates.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/PveDataDefaultTrait.h"

namespace velmora::pve {

const ClassRegistry& ClassRegistry::Instance() {
  static const ClassRegistry kClasses;
  return kClasses;
}

ClassRegistry::ClassRegistry() {
  // Add takes the name from the class itself, so after a renaming, files that hold the old name
  // are refused.
  Add<PveData, PveData::BahaviorGroupInfo, BehaviorGroup, HeroEntity, PveDataDefaultTrait>();
  Add<OpenStoreBehavior, OpenStoreBehaviorParam, ChangingSheepState, SpellStealState>();
  for (const auto registerFamily :
       {RegisterInstances, RegisterBoardItems, RegisterStoryItems, RegisterMonsters, RegisterAttendants,
        RegisterImmediateBehaviors, RegisterWaitingBehaviors, RegisterPanelBehaviors, RegisterAttributeEffects,
        RegisterStates, RegisterConditions, RegisterCastingTraits, RegisterAttributeTraits, RegisterClickTraits,
        RegisterSkillNumberTraits, RegisterDamageTraits, RegisterDeathTraits, RegisterRowTraits, RegisterItemTraits}) {
    registerFamily(*this);
  }
}

const std::string& ClassRegistry::NameOf(const RunObject& object) const {
  // The lookup goes by the object's actual class, so a derived class must be registered itself,
  // even where its base is.
  const auto found = m_Names.find(typeid(object));
  if (found == m_Names.end()) throw ClientCoreException(TypeName(typeid(object)) + " is not in the class registry.");
  return found->second;
}

}  // namespace velmora::pve
