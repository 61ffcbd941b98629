#pragma once

#include "city/harbour/BuildingEntryBase.h"
#include "messages/Forward.h"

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

class BuildingEntrySlgClinic : public BuildingEntryBase {
 public:
  explicit BuildingEntrySlgClinic(const DRCitybasics& config);

  // The barracks that trains the type; none for an unknown type.
  static Msg::EBuildingType GetSoldierBuildingType(Msg::ESoldierType type);

 private:
  bool IsWorking() const override;
  void Enter() override;
};

}  // namespace velmora
