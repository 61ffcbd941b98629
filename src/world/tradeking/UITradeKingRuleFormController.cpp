/*
 * Builds one line for each row of the reward table, once in OnInit, and fills it with the level,
 * the profit needed and the item cells. Each line keeps its cells in a scope of its own, which
 * OnRelease ends before the lines are destroyed.
 */
#include "world/tradeking/UITradeKingRuleFormController.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRTradeofkingreward.h"
#include "engine/ui/Text.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

UITradeKingRuleFormController::RewardItem::RewardItem(Handle<SceneObject> root, const DRTradeofkingreward& row) {
  auto& rc = *root->GetComponent<ReferenceCollector>();
  rc.Refresh();
  UITradeKingRuleView::RewardTemplateView view;
  view.Bind(rc);
  view.LevelText->SetText(Localize("TradeOfKing31", row.Level));
  view.ProfitText->SetText(
      Localize("TradeOfKing30", NumberFormatUtils::FormatNum2String(static_cast<float>(row.Score))));
  const auto content = view.ReardContent.Object();
  for (const auto& reward : row.reward) {
    // An id of zero or less marks an unused reward slot, which gets no cell.
    if (reward.RewardId <= 0) continue;
    // The callback holds its own copy of the content handle, because the local one is gone if the
    // cell arrives after the constructor returns.
    UIEntityBase::Pop<SlgBagPropNew>(m_Cells, SlgBagPropNew::Param{.Num = reward.RewardNum, .Id = reward.RewardId},
                                     {this, [content](SlgBagPropNew& cell) { cell.SetParent(content); }});
  }
}

// The first level uses the template's own line. The copies are made before any line holds its cells.
void UITradeKingRuleFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &UITradeKingRuleFormController::Close);
  const auto pattern = m_View.RewardTemplate.Object();
  const auto& rows = TableMgr::Rows<DRTradeofkingreward>();
  std::vector<Handle<SceneObject>> lines;
  for (size_t i = 0; i < rows.size(); ++i)
    lines.push_back(i == 0 ? pattern : pattern->Clone(m_View.RewardContent.Object()));
  // The lines and the table rows share an index, so line i shows row i in the table's order.
  for (size_t i = 0; i < rows.size(); ++i) m_Rows.push_back(std::make_unique<RewardItem>(lines[i], rows[i]));
}

void UITradeKingRuleFormController::OnRelease() {
  for (const auto& row : m_Rows) row->OnRelease();
  m_Rows.clear();
  UGuiFormController::OnRelease();
}

}  // namespace velmora
