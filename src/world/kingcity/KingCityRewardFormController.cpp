/*
 * Builds one row for each of the king's packs in the table and shows how many of each are left.
 * The rows are made once in OnInit, which also keeps a handle to each row's count; OnOpen then
 * rewrites those counts from the recipients in the model. A row's button opens the list form for
 * its pack.
 */
#include "world/kingcity/KingCityRewardFormController.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcitygivereward.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/world/KingCityModel.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Kingcity.h"
#include "world/kingcity/KingCityRewardListFormController.h"

namespace velmora {

std::string KingCityRewardFormController::ContentsOf(const DRKingcitygivereward& pack) {
  std::string contents;
  for (const DRKingcitygivereward::Reward& entry : pack.reward) {
    const auto item = entry.RewardItem > 0 ? TableMgr::GetDataRow<DRSlgprop>(entry.RewardItem) : nullptr;
    if (!item) continue;
    // The test is on the text so far, not on the loop's position, so a skipped first slot leaves
    // no leading comma.
    if (!contents.empty()) contents += ",";
    contents += Format("{0}*{1}", item->Name.Val(), entry.RewardNum);
  }
  return contents;
}

void KingCityRewardFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  const auto pattern = m_View.RewardItem.Object();
  // The pattern stays hidden and serves only for copying, so each copy has to be switched on
  // itself.
  pattern->SetActive(false);
  for (const DRKingcitygivereward& pack : TableMgr::Rows<DRKingcitygivereward>()) {
    const auto row = pattern->Clone(m_View.Content.Object());
    row->SetActive(true);
    KingCityRewardView::RewardItemView cell;
    cell.Bind(*row->GetComponent<ReferenceCollector>());
    Utility::SetSprite(cell.Icon, AssetUtility::GetCardIconAsset(pack.RewardIcon));
    cell.RewardName->SetText(pack.RewardName);
    cell.RewarrdInfo->SetText(ContentsOf(pack));
    cell.SurplusCount->SetText(Format("{0}", pack.GiveNum));
    // The id is captured by value, since the click comes long after the loop has ended.
    cell.StaffButton->OnClick.Add(this, [id = pack.Id] {
      UIExtension::OpenUIForm(UIFormId::KingCityRewardList, KingCityRewardListFormController::Parameter{id});
    });
    m_SurplusCounts[pack.Id] = cell.SurplusCount;
  }
}

// Only the packs that the model knows change; the others keep what they showed.
void KingCityRewardFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  for (const KingCityModel::RewardInfo& reward : ModelManager::Get<KingCityModel>().m_Reward.m_Rewards) {
    const auto pack = TableMgr::GetDataRow<DRKingcitygivereward>(reward.RewardId);
    const auto count = m_SurplusCounts.find(reward.RewardId);
    if (!pack || count == m_SurplusCounts.end()) continue;
    // With 10 to give and 3 recipients, 7 is shown. The cast keeps the subtraction signed; the
    // unsigned size would turn a negative result into a huge number.
    count->second->SetText(Format("{0}", pack->GiveNum - static_cast<int>(reward.UserInfos.size())));
  }
}

}  // namespace velmora
