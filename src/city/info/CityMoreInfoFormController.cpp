/*
 * Shows a building's description and a table with one row per level, with the current level
 * marked. The opener supplies the building type, the row count, the row template, a row factory
 * and a setup action, so one form serves different buildings. OnOpen fills the table and then
 * marks the level, and level-up events only move the mark without rebuilding the rows.
 */
#include "city/info/CityMoreInfoFormController.h"

#include "base/Log.h"
#include "city/forms/CityFormHelper.h"
#include "city/info/CityStoreFormController.h"
#include "core/framework/AssetUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "messages/Building.h"
#include "panels/items/SLGItemHelper.h"

namespace velmora {

CityMoreInfoFormController::Parameters CityMoreInfoFormController::Sample() {
  return CityStoreFormController::MoreInfo(
      AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetUIEntityAsset("RowStore")));
}

void CityMoreInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  for (const auto& button : m_View.CloseBtn) button->OnClick.Add(this, &CityMoreInfoFormController::Close);
}

void CityMoreInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // 1 is the top of the scroll view, so a reopened form does not keep its old scroll position.
  m_View.Table->SetVerticalNormalizedPosition(1);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  m_View.Mask.Object()->SetActive(param->m_bShowMask);

  // The surface row depends on the level as well as the type, so title and description are those
  // of the current level.
  const int surfaceId =
      SLGItemHelper::GetBuildingTableIdByLevel(param->m_type, CityFormHelper::BuildingLevel(param->m_type));
  const auto surface = TableMgr::FindDataRow<DRBuildingsurface>(surfaceId);
  if (!surface)
    return Log::Error("Can not find drBuildingSurface id = {0} m_Param.m_eType = {1}.", surfaceId, param->m_type);
  m_Building = param->m_type;
  m_View.Title->SetText(surface->Buildingname);
  m_View.InfoText->SetText(surface->BuildingDescription);
  FillRows(*param);
  // Needs m_Building set and the rows already built, since it marks among the existing ones.
  RefleshLevel();
  WhileOpen().Subscribe<WorldEvents::EABuildingLevelUp>(this, &CityMoreInfoFormController::RefleshLevel);
}

void CityMoreInfoFormController::FillRows(const Param& param) {
  // Cleared before the template check, so a missing template leaves an empty table and not the
  // rows of the last building.
  ClearRows();
  if (!param.m_temp) return Log::Error("The table of {0} came without its row template.", param.m_type);
  for (int index = 0; index < param.m_Count; ++index) {
    const Ref<Row> row = m_Rows.emplace_back(param.m_RowType());
    row->Init(param.m_temp->Instantiate(m_View.ScrollItemRoot.Object()));
    row->SetIdx(index);
    param.m_SetupAction(*row, index);
    // Row 0 is the special first row, so a count of 4 gives that row and levels 1 to 3. The level
    // is written after the setup action and replaces anything that put in the cell.
    index == 0 ? row->SetAsFirstRow() : row->Cell("Level")->SetText(std::to_string(index));
  }
}

void CityMoreInfoFormController::ClearRows() {
  // The list is emptied before the rows are released, so m_Rows never holds a released row.
  for (const Ref<Row>& row : std::exchange(m_Rows, {})) row->OnRelease();
}

void CityMoreInfoFormController::RefleshLevel() {
  const int level = CityFormHelper::BuildingLevel(m_Building);
  for (const Ref<Row>& row : m_Rows) row->MarkIfLevel(level);
}

}  // namespace velmora
