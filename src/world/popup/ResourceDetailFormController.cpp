/*
 * Chooses a title and one content panel by the kind of cell, and hands the panel the content
 * without reading it here. Resource cells and collecting fleets share a title, and monsters have
 * their own. The panel is popped with the form's open scope.
 */
#include "world/popup/ResourceDetailFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "world/popup/GridDetailPanels.h"
#include "world/popup/GridPopupFormController.h"

namespace velmora {

template <class Panel>
void ResourceDetailFormController::ShowContentInfo(std::string_view titleKey, const UserData& content) {
  m_View.TilteText->SetText(Localize(titleKey));
  // The callback uses this form's view, so it is passed on together with the scope of the open
  // form.
  const auto attach = [this](Panel& panel) { panel.SetParent(m_View.ContentArea.Object()); };
  UIEntityBase::Pop<Panel>(WhileOpen(), content, {&WhileOpen(), attach});
}

void ResourceDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void ResourceDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  // Without the parameters there is no kind to choose by, so the form closes again.
  if (!found) return Close();
  const GridPopupParameters& cell = *found;
  const UserData& content = cell.m_ContentAreaParam;
  // The kind alone picks the panel, so it must agree with the record held in the content.
  switch (cell.DetailType) {
    case GridPopupType::ResourceDetail:
      return ShowContentInfo<GridDetailResourceInfo>("WorldInteractionText13", content);
    case GridPopupType::MonsterDetail: return ShowContentInfo<GridDetailMonsterInfo>("WorldInteractionText21", content);
    case GridPopupType::CollecterDetail:
      return ShowContentInfo<GridDetailCollecterInfo>("WorldInteractionText13", content);
    default: break;
  }
}

ResourceDetailFormController::Parameters ResourceDetailFormController::Sample() {
  return GridPopupFormController::Sample();
}

}  // namespace velmora
