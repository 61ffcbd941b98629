#pragma once

#include "city/harbour/BuildingEntryBase.h"

namespace velmora {

// The entry for a row of Citybasics; none for a building of unknown kind.
Ref<BuildingEntryBase> MakeBuildingEntry(const DRCitybasics& config);

class BuildingEntrySlgSoldiersTraint : public BuildingEntryBase {
 public:
  explicit BuildingEntrySlgSoldiersTraint(const DRCitybasics& config);

  // Opens the training, or speeds up the one that is under way.
  void EnterEntry();

 private:
  bool IsWorking() const override;
  void Enter() override { IsLocked() ? ShowUnlockErrorMessage() : EnterEntry(); }
};

}  // namespace velmora
