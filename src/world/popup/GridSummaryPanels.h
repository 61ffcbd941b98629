// Small panels that sum up a cell. No form shows them at present.
#pragma once

#include "ui/UIEntityBase.h"
#include "views/world/GridDetailDescriptionInfo.h"
#include "views/world/GridDetailOccupyInfo.h"
#include "views/world/GridDetailPlayerInfo.h"
#include "views/world/GridDetailTerritoryInfo.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {

// Takes a string or a LocalizedString.
class GridDetailDescriptionInfo : public UIEntityBase {
 public:
  GridDetailDescriptionInfo() : UIEntityBase("GridDetailDescriptionInfo") {}

 protected:
  void Init() override { m_View.Bind(RC()); }
  void Setup(const UserData& userData) override;

 private:
  GridDetailDescriptionInfoView m_View;  // the elements of its template, bound once
};

// The time that the player's own fleet still needs, or else a description of the waters.
class GridDetailOccupyInfo : public UIEntityBase {
 public:
  using Param = GridDetailOccupyParam;

  GridDetailOccupyInfo() : UIEntityBase("GridDetailOccupyInfo") {}

 protected:
  void Init() override { m_View.Bind(RC()); }
  void Setup(const UserData& userData) override;

 private:
  GridDetailOccupyInfoView m_View;  // the elements of its template, bound once
};

// A city's level, power and alliance.
class GridDetailPlayerInfo : public UIEntityBase {
 public:
  using Param = GridDetailPlayerParam;

  GridDetailPlayerInfo() : UIEntityBase("GridDetailPlayerInfo") {}

 protected:
  void Init() override { m_View.Bind(RC()); }
  void Setup(const UserData& userData) override;

 private:
  GridDetailPlayerInfoView m_View;  // the elements of its template, bound once
};

// Takes the yield for each minute, as an int.
class GridDetailTerritoryInfo : public UIEntityBase {
 public:
  GridDetailTerritoryInfo() : UIEntityBase("GridDetailTerritoryInfo") {}

 protected:
  void Init() override { m_View.Bind(RC()); }
  void Setup(const UserData& userData) override;

 private:
  GridDetailTerritoryInfoView m_View;  // the elements of its template, bound once
};

class GridDetailKingCityInfo : public UIEntityBase {
 public:
  GridDetailKingCityInfo() : UIEntityBase("GridDetailKingCityInfo") {}
};

}  // namespace velmora
