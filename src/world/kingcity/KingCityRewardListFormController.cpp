/*
 * Shows one pack: its icon, name and remaining count, the players who received it and the items it
 * holds. OnOpen finds the table row and the model's record of the pack first, because the three
 * Set methods and the Fill callbacks behind the two lists read them from the members. OnClose
 * drops the lists and their data, and the reward button leads on to the alliance form.
 */
#include "world/kingcity/KingCityRewardListFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcitygivereward.h"
#include "data/rows/DRSlgprop.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "panels/params/LeagueParams.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {

void KingCityRewardListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Staff.Bind(m_View.StaffListContent.Object(), m_View.StaffItem.Object(), {this, &Self::FillStaff});
  m_Props.Bind(m_View.PropListContent.Object(), m_View.PropItem.Object(), {this, &Self::FillProp});
  m_View.RewardBtn->OnClick.Add(this, &Self::OnClickRewardBtn);
  m_View.BG->OnClick.Add(this, &Self::Close);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
}

void KingCityRewardListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameter>(userData);
  if (!param) return Close();
  m_Dr = TableMgr::GetDataRow<DRKingcitygivereward>(param->RewardBagId);
  if (!m_Dr) return Log::Warning("The king's pack {0} has no row.", param->RewardBagId);
  const KingCityModel& model = ModelManager::Get<KingCityModel>();
  m_View.RewardBtn.Object()->SetActive(model.IsGreatKing());
  // The matching record is copied, so the form goes on showing the recipients as they were when it
  // opened. When nothing matches, the optional stays empty, which the methods below take as no
  // recipients.
  for (const KingCityModel::RewardInfo& reward : model.m_Reward.m_Rewards) {
    if (reward.RewardId == m_Dr->Id) m_RewardInfo = reward;
  }
  SetRewardAwarded();
  SetStaffList();
  SetPropList();
}

void KingCityRewardListFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Staff.Clear();
  m_Props.Clear();
  m_PropRows.clear();
  // OnOpen sets the record only on a match, so without this reset a pack with no record would show
  // the recipients of the pack opened before it.
  m_RewardInfo.reset();
}

void KingCityRewardListFormController::SetRewardAwarded() {
  Utility::SetSprite(m_View.PropIcon, AssetUtility::GetCardIconAsset(m_Dr->RewardIcon));
  m_View.Name->SetText(m_Dr->RewardName);
  // No record means none given: a pack of 5 then shows 5, and with 2 recipients it shows 3.
  const int given = m_RewardInfo ? static_cast<int>(m_RewardInfo->UserInfos.size()) : 0;
  m_View.Count->SetText(Format("{0}", m_Dr->GiveNum - given));
}

void KingCityRewardListFormController::SetStaffList() {
  m_Staff.Show(m_RewardInfo ? static_cast<int>(m_RewardInfo->UserInfos.size()) : 0);
}

// Reads the record without a check. That holds because SetStaffList asks for rows only when there
// is a record, and for no more of them than it has recipients.
void KingCityRewardListFormController::FillStaff(StaffRow& row, int index) {
  const KingCityModel::RewardUserInfo& user = m_RewardInfo->UserInfos.at(index);
  row.View.Text->SetText(Format("[{0}] :{1} "_markup, Shown(user.LeagueName), Shown(user.UserName)));
}

void KingCityRewardListFormController::SetPropList() {
  // The rows are collected before Show, since FillProp looks them up by index and the list's
  // length must count only the items that were found. Of three slots with one empty, two rows are
  // shown.
  m_PropRows.clear();
  for (const DRKingcitygivereward::Reward& entry : m_Dr->reward) {
    const auto item = entry.RewardItem > 0 ? TableMgr::GetDataRow<DRSlgprop>(entry.RewardItem) : nullptr;
    if (item) m_PropRows.emplace_back(item, entry.RewardNum);
  }
  m_Props.Show(static_cast<int>(m_PropRows.size()));
}

void KingCityRewardListFormController::FillProp(PropRow& row, int index) {
  const auto& [item, count] = m_PropRows.at(index);
  Utility::SetSprite(row.View.HeadIcon, AssetUtility::GetSlgPropIconAsset(item->Texture));
  row.View.Name->SetText(item->Name);
  row.View.Des->SetText(item->Des);
  row.View.Count->SetText(Format("{0}", count));
}

void KingCityRewardListFormController::OnClickRewardBtn() {
  // The pack's id goes along to the alliance form, which opens on its members' tab.
  UIExtension::OpenUIForm(UIFormId::LeagueMain,
                          LeagueMainParam{.GreatKingRewardId = m_Dr->Id, .LeagueTabType = ELeagueMainTab::Member});
}

}  // namespace velmora
