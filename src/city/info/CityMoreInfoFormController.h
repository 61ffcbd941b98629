#pragma once

#include <vector>

#include "messages/Forward.h"
#include "panels/params/CityMoreInfoParam.h"
#include "ui/UIFormController.h"
#include "views/buildings/CityMoreInfo.h"

namespace velmora {

// A building's table of levels, filled as its CityMoreInfoParam says.
class CityMoreInfoFormController : public UGuiFormController {
 public:
  using Row = CityMoreInfoRow;
  using ThreeColRow = CityMoreInfoThreeColRow;
  using Param = CityMoreInfoParam;

  template <std::derived_from<Row> T>
  static Ref<Row> RowType() {
    return MakeCityMoreInfoRow<T>();
  }
  using Parameters = Param;
  static Parameters Sample();  // the warehouse's
  static int RowsForAllLevels() { return CityMoreInfoRowsForAllLevels(); }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void FillRows(const Param& param);
  void ClearRows();
  void RefleshLevel();

  Msg::EBuildingType m_Building{};
  std::vector<Ref<Row>> m_Rows;
  CityMoreInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
