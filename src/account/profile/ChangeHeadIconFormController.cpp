#include "account/profile/ChangeHeadIconFormController.h"

#include "account/FormParts.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRLordhead.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"

namespace velmora {

void ChangeHeadIconFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<Button>("ReturnBtn")->OnClick.Add(this, &Self::Close);
  RC().Get<Button>("Comfirm")->OnClick.Add(this, &Self::OnClickConfirm);
}

void ChangeHeadIconFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_iNowIcon = ModelManager::Get<UserInfo>().UserIcon;
  RefleshScrollView();
  WhileOpen().Subscribe<UserInfo::EAGainIcon>(this, &Self::RefleshScrollView);
}

void ChangeHeadIconFormController::RefleshScrollView() {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  const auto grid = RC().Get("ScrollItemRoot");
  grid->DestroyChildren();
  m_HeadIcons.clear();
  for (const int iconId : user.UserIcons) {
    const auto row = FindHeadIcon(iconId);
    if (!row || m_HeadIcons.contains(iconId)) continue;
    ReferenceCollector& cell = AddCell(RC().Get("HeadTemp"), grid);
    cell.Get<Text>("Text")->SetText(row->Name.GetString());
    ShowHeadIcon(cell.Get<Image>("Icon"), iconId);
    cell.Get<Button>("HeadBG")->OnClick.Add(this, [this, iconId] { OnSelectChange(iconId); });
    m_HeadIcons[iconId] = cell;
  }
  OnSelectChange(user.UserIcon);
}

void ChangeHeadIconFormController::OnSelectChange(int iconId) {
  m_SelectIcon = iconId;
  for (const auto& [id, cell] : m_HeadIcons) cell->Get("SelectFrame")->SetActive(id == iconId);
  ResetHeadIconShow(iconId);
  RC().Get<CommonButton>("Comfirm")->SetEnable(iconId != m_iNowIcon);
}

void ChangeHeadIconFormController::ResetHeadIconShow(int iconId) {
  const auto row = FindHeadIcon(iconId);
  if (!row) return;
  ShowHeadIcon(RC().Get<Image>("HeadIcon"), iconId);
  RC().Get<Text>("IconName")->SetText(row->Name.GetString());
  RC().Get<Text>("IconDesc")->SetText(row->Dis.GetString());
}

void ChangeHeadIconFormController::OnClickConfirm() {
  Close();
  SendRequest(Msg::NcChangeUserIcon({.IconId = m_SelectIcon}));
}

}  // namespace velmora
