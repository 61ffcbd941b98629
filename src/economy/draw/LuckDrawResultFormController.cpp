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
  m_BtnContinue = RC().Get<CommonButton>("BtnContinue");
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(RC().Get("GuideNode"));
  m_Grid = RC().Get("Grid");
  m_LabPropNum = RC().Get<Text>("LabPropNum");
  m_LabTipsName = RC().Get<Text>("LabTipsName");
  m_Tips = RC().Get("Tips");
  m_BtnContinue->OnClick.Add(this, &LuckDrawResultFormController::BtnContinueClick);
  for (const auto key : {"Close_Btn", "BtnDone"})
    RC().Get<CommonButton>(key)->OnClick.Add(this, &UGuiFormController::Close);
}

void LuckDrawResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto results = OpenedWith<Parameters>(userData);
  if (!results) return Close();
  m_Results = *results;
  const int64_t tickets = ModelManager::Get<UserBagModel>().GetItemNumById(kTicketItem);
  m_LabPropNum->SetText(Format("10/{0}", NumberFormatUtils::FormatNum2String(static_cast<float>(tickets))));
  ShowCardList();
  m_Tips->SetActive(false);
}

void LuckDrawResultFormController::ShowCardList() {
  m_UIEntities.End();
  std::vector<SlgBagPropNew::Param> cells;
  for (const LuckDrawReward& reward : m_Results) {
    cells.push_back({.New = reward.Item.ItemType == LootGoodsType::Slghero,
                     .Num = reward.Item.Num,
                     .Id = reward.Item.ID,
                     .isShowName = false,
                     .GoodsType = reward.Item.ItemType});
  }
  SlgBagPropNew::Fill(m_UIEntities, m_Grid, cells);
}

void LuckDrawResultFormController::BtnContinueClick() {
  const int count = static_cast<int>(m_Results.size());
  Close();
  EALuckDrawContinue::Fire({.Num = count});
}

void LuckDrawResultFormController::OnClose(const UserData& userData) {
  m_UIEntities.End();
  UGuiFormController::OnClose(userData);
}

}  // namespace velmora
