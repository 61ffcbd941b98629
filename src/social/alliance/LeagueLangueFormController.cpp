/*
 * Lets the player pick one language from a grid and hands its id to whoever opened the form.
 * OnInit builds a cell for each table row once, and OnOpen only stores the parameters and moves
 * the mark. Taps change m_LangueId alone until OK reports it.
 */
#include "social/alliance/LeagueLangueFormController.h"

#include "core/services/objects/SceneObjectExtension.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlanguage.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"

namespace velmora {

void LeagueLangueFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The pattern stays hidden and serves only to be cloned; each clone is switched on once it is
  // filled.
  const auto pattern = m_View.LangueItem.Object();
  pattern->SetActive(false);
  m_View.BtnClose->OnClick.Add(this, &LeagueLangueFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueLangueFormController::Close);
  m_View.BtnOK->OnClick.Add(this, &LeagueLangueFormController::BtnOkClick);

  const auto grid = m_View.LangueGrid.Object();
  for (const DRMainlanguage& row : TableMgr::Rows<DRMainlanguage>()) {
    const auto item = pattern->Clone(grid);
    LeagueLangueView::LangueItemView cell;
    cell.Bind(*item->GetComponent<ReferenceCollector>());
    cell.LabName->SetText(row.MainLanguage);
    // The handler keeps its own copy of the id, as it runs long after the loop's row reference has
    // ended.
    const int id = row.Id;
    cell.BtnItem->OnClick.Add(this, [this, id] { SelectLangue(id); });
    item->SetActive(true);
    Utility::UI::AttachChild(grid, item);
    m_ActiveLangueItems.push_back({.Root = item, .m_SelectItem = cell.SelectItem.Object(), .Id = id});
  }
}

void LeagueLangueFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  m_Param = *param;
  SelectLangue(m_Param.CurId);
  m_View.Cost.Object()->SetActive(m_Param.CostId > 0);
}

void LeagueLangueFormController::SelectLangue(int id) {
  m_LangueId = id;
  // Marks the one cell with this id and clears the others; an id without a cell, such as 0 for no
  // filter, leaves none marked.
  for (const auto& item : m_ActiveLangueItems) item.m_SelectItem->SetActive(item.Id == id);
}

void LeagueLangueFormController::BtnOkClick() {
  if (m_Param.OnSelect) m_Param.OnSelect(m_LangueId);
  Close();
}

}  // namespace velmora
