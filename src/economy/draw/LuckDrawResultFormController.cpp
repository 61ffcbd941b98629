/*
 * Lists the rewards of a finished draw in a grid and offers to draw again. OnOpen copies the
 * rewards into m_Results, which feeds both the grid and the size of the repeated draw. The
 * continue button closes the form and then fires an event carrying that size; the draw itself is
 * left to whoever listens.
 */
#include "economy/draw/LuckDrawResultFormController.h"

#include "core/widgets/CommonButton.h"
#include "data/LootResult.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {

void LuckDrawResultFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  // The buttons are wired here and not in OnOpen, so reopening the form does not add the handlers
  // a second time.
  m_View.BtnContinue->OnClick.Add(this, &LuckDrawResultFormController::BtnContinueClick);
  m_View.Close_Btn->OnClick.Add(this, &UGuiFormController::Close);
  m_View.BtnDone->OnClick.Add(this, &UGuiFormController::Close);
}

void LuckDrawResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto results = OpenedWith<Parameters>(userData);
  // Without rewards there is nothing to list or repeat, so the form closes before touching its
  // labels.
  if (!results) return Close();
  m_Results = *results;
  const int64_t tickets = ModelManager::Get<UserBagModel>().GetItemNumById(kTicketItem);
  // The 10 is fixed text; only the tickets held are filled in, read once per opening.
  m_View.LabPropNum->SetText(Format("10/{0}", NumberFormatUtils::FormatNum2String(static_cast<float>(tickets))));
  ShowCardList();
  m_View.Tips.Object()->SetActive(false);
}

void LuckDrawResultFormController::ShowCardList() {
  // Ends the cells of an earlier fill before new ones are made.
  m_UIEntities.End();
  std::vector<SlgBagPropNew::Param> cells;
  for (const LuckDrawReward& reward : m_Results) {
    // Only whole heroes get the New mark; a hero fragment or a prop does not.
    cells.push_back({.New = reward.Item.ItemType == LootGoodsType::Slghero,
                     .Num = reward.Item.Num,
                     .Id = reward.Item.ID,
                     .isShowName = false,
                     .GoodsType = reward.Item.ItemType});
  }
  SlgBagPropNew::Fill(m_UIEntities, m_View.Grid.Object(), cells);
}

void LuckDrawResultFormController::BtnContinueClick() {
  // The count is taken before Close and the event fired after it: ten rewards give Num = 10.
  const int count = static_cast<int>(m_Results.size());
  Close();
  EALuckDrawContinue::Fire({.Num = count});
}

void LuckDrawResultFormController::OnClose(const UserData& userData) {
  m_UIEntities.End();
  UGuiFormController::OnClose(userData);
}

}  // namespace velmora
