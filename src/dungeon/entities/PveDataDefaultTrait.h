#pragma once

#include "dungeon/traits/TraitBase.h"

namespace velmora::pve {

class HeroEntity;

// The rules of every run: suits, professions, runes, the staff, decomposing, and the ends of rounds and rows. It is
// registered before anything else, and so is heard first.
class PveDataDefaultTrait final : public Trait<IOnEndRow, IAfterEndRound, IAfterItemAddToEquipment,
                                               IAfterItemRemoveFromEquipment, IAfterLevelupProfession, ISkillDecompose,
                                               IItemDecompose, IAfterInlayEquipment, IAfterLevelupHoradricStaff> {
 public:
  // Gives the hero the bonuses of its complete suits, and takes away those of any other.
  static void RefreshSuits(HeroEntity& hero);

 private:
  // The rules are no row's trait.
  bool ReadParams(ParamCells) override { return false; }

  void OnEndRow(PveData& data) override;
  void AfterEndRound(PveData& data) override;
  void AfterItemAddToEquipment(EntityBase&, ItemBase&) override;
  void AfterItemRemoveFromEquipment(EntityBase&, int) override;
  void AfterLevelupProfession(EntityBase&, int, int professionAttributeTableId) override;
  void AfterInlayEquipment(EntityBase&, ItemBase& item) override;
  void AfterLevelupHoradricStaff(EntityBase&, ItemBase& staff) override;
  void ItemDecompose(EntityBase&, int itemSerialId, int count) override;
  void SkillDecompose(EntityBase&, int scrollSerialId, int count) override;
};

}  // namespace velmora::pve
