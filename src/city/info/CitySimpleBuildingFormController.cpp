/*
 * Shows one building's name, level and description, for whichever building the opener names in its
 * parameters. OnOpen stores those parameters before it calls ShowBuilding, because RefleshUI and
 * the info button both read m_Param. RefleshUI looks up the texts by the building's type and
 * level, then gives the opener a chance to change the detail text.
 */
#include "city/info/CitySimpleBuildingFormController.h"

#include "base/Log.h"
#include "city/forms/BuildingWatch.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "engine/ui/Text.h"
#include "panels/items/SLGItemHelper.h"

namespace velmora {

CitySimpleBuildingFormController::Parameters CitySimpleBuildingFormController::Sample() {
  return {.m_eBuildingType = Msg::EBuildingType::BtShipBuilding, .m_RowPerfab = "RowShipBuliding"};
}

void CitySimpleBuildingFormController::OnInit(const UserData& userData, UIForm& form) {
  BuildingFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &CitySimpleBuildingFormController::Close);
  // The lambda reads m_Param at the click, not here, since OnInit runs before OnOpen has stored
  // the opener's parameters.
  m_View.InfoBtn->OnClick.Add(this, [this] { LoadRowTemplate(m_Param.m_RowPerfab, m_Param.OpenMoreInfo); });
}

void CitySimpleBuildingFormController::OnOpen(const UserData& userData) {
  BuildingFormController::OnOpen(userData);
  m_Param = OpenedWith(userData, Param());
  // Without an OpenMoreInfo callback the button is hidden, so a click has no empty callback to
  // pass on.
  m_View.InfoBtn.Object()->SetActive(static_cast<bool>(m_Param.OpenMoreInfo));
  ShowBuilding(m_Param.m_eBuildingType, CloseOnQueue::AnyBuilding);
}

void CitySimpleBuildingFormController::RefleshUI() {
  Show("LevelText", Localize("SlgBuildingNameGrade", Level()));
  // The table id is made from type and level, so a level-up leads to another row. When there is
  // none, the level text is already new while title and details keep their former texts.
  const auto surface =
      TableMgr::FindDataRow<DRBuildingsurface>(SLGItemHelper::GetBuildingTableIdByLevel(Building(), Level()));
  if (!surface)
    return Log::Error("Can not find drBuildingSurface in Table Buildingsurface. cityShipFactory.level = {0}.", Level());
  Show("Title", surface->Buildingname);
  Show("DetailText", surface->BuildingDescription);
  // Must follow the table's description, which would otherwise overwrite what the opener writes
  // here.
  m_Param.SetDetailText(*m_View.DetailText);
}

}  // namespace velmora
