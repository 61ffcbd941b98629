// Small panels that sum up a cell. No form shows them at present.
#pragma once

#include "ui/UIEntityBase.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {

// Takes a string or a LocalizedString.
class GridDetailDescriptionInfo : public UIEntityBase {
 public:
  GridDetailDescriptionInfo() : UIEntityBase("GridDetailDescriptionInfo") {}

 protected:
  void Setup(const UserData& userData) override;
};

// The time that the player's own fleet still needs, or else a description of the waters.
class GridDetailOccupyInfo : public UIEntityBase {
 public:
  using Param = GridDetailOccupyParam;

  GridDetailOccupyInfo() : UIEntityBase("GridDetailOccupyInfo") {}

 protected:
  void Setup(const UserData& userData) override;
};

// A city's level, power and alliance.
class GridDetailPlayerInfo : public UIEntityBase {
 public:
  using Param = GridDetailPlayerParam;

  GridDetailPlayerInfo() : UIEntityBase("GridDetailPlayerInfo") {}

 protected:
  void Setup(const UserData& userData) override;
};

// Takes the yield for each minute, as an int.
class GridDetailTerritoryInfo : public UIEntityBase {
 public:
  GridDetailTerritoryInfo() : UIEntityBase("GridDetailTerritoryInfo") {}

 protected:
  void Setup(const UserData& userData) override;
};

class GridDetailKingCityInfo : public UIEntityBase {
 public:
  GridDetailKingCityInfo() : UIEntityBase("GridDetailKingCityInfo") {}
};

}  // namespace velmora
