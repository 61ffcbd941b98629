#pragma once

#include <string>
#include <vector>

#include "dungeon/save/Archive.h"

namespace velmora::pve {

class TraitBase;

// Something with an identity in the run: a card, a bag item, the dungeon instance, or the run itself.
class IPveEntity : public RunObject {
 public:
  int serialId = 0;
  // The DREntity row.
  int tableId = 0;

  EntityType GetEntityType() const { return m_EntityType; }
  MonsterType GetMonsterType() const { return m_MonsterType; }
  bool IsHero() const { return m_EntityType == EntityType::Hero; }
  bool IsMonster() const { return m_EntityType == EntityType::Monster; }
  bool IsBoss() const { return m_MonsterType == MonsterType::Boss; }
  // The attribute effects of a fighter act from the start; those of an item only while it is worn.
  bool CanInitProperty() const { return IsHero() || IsMonster() || m_EntityType == EntityType::Attendant; }

  // For the log.
  std::string ToString() const;

  PVE_SAVED(RunObject, serialId, tableId);
  void AfterRead() override { LookUpKind(); }

 protected:
  void LookUpKind();

 private:
  EntityType m_EntityType = EntityType::None;
  MonsterType m_MonsterType = MonsterType::None;
};

// A trait acts for as long as it is in the list.
class ITraitEntity : public IPveEntity {
 public:
  const std::vector<Ref<TraitBase>>& GetTraits() const { return traits; }
  void AddTrait(const Ref<TraitBase>& trait);
  void RemoveTrait(const TraitBase& trait);
  void RemoveAllTraits();
  // Takes a trait out of the list and leaves it registered, for someone else to carry.
  void HandOverTrait(const TraitBase& trait);

  void Fields(Archive& archive) override;

 private:
  std::vector<Ref<TraitBase>> traits;
};

}  // namespace velmora::pve
