/*
 * Lets the player choose a portrait from the icons that UserInfo holds. Opening the form, and each
 * EAGainIcon while it is open, rebuilds the cells from the model. A tap on a cell moves only the
 * local selection and its preview; UserInfo hears of the choice when it is confirmed.
 */
#include "account/profile/ChangeHeadIconFormController.h"

#include <algorithm>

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
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.Comfirm->OnClick.Add(this, &Self::OnClickConfirm);
  m_HeadCells.Bind(m_View.ScrollItemRoot.Object(), m_View.HeadTemp.Object(), {this, &Self::FillHeadCell});
}

void ChangeHeadIconFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Taken once at the opening: OnSelectChange enables the confirm button only for an icon other
  // than this one.
  m_iNowIcon = ModelManager::Get<UserInfo>().UserIcon;
  RefleshScrollView();
  WhileOpen().Subscribe<UserInfo::EAGainIcon>(this, &Self::RefleshScrollView);
}

void ChangeHeadIconFormController::RefleshScrollView() {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  m_ShownIcons.clear();
  m_HeadIcons.clear();
  // An icon without a row in Lordhead, or one listed twice, gets no cell: 3, 3, 5 with rows for
  // both gives cells for 3 and 5. FillHeadCell relies on this when it reads the row unchecked.
  for (const int iconId : user.UserIcons) {
    if (FindHeadIcon(iconId) && std::ranges::find(m_ShownIcons, iconId) == m_ShownIcons.end())
      m_ShownIcons.push_back(iconId);
  }
  m_HeadCells.Show(static_cast<int>(m_ShownIcons.size()));
  // Goes back to the icon in the model, so a pick not yet confirmed is dropped when an icon is
  // gained.
  OnSelectChange(user.UserIcon);
}

void ChangeHeadIconFormController::FillHeadCell(ListCell& cell, int index) {
  const int iconId = m_ShownIcons[index];
  ReferenceCollector& elements = cell.RC();
  ChangeHeadIconView::HeadTempView elementsView;  // the keys of its collector
  elementsView.Bind(elements);
  elementsView.Text->SetText(FindHeadIcon(iconId)->Name.GetString());
  ShowHeadIcon(elementsView.Icon, iconId);
  cell.WhileShown().Listen(elementsView.HeadBG->OnClick, this, [this, iconId] { OnSelectChange(iconId); });
  m_HeadIcons[iconId] = elementsView.SelectFrame.Object();
}

void ChangeHeadIconFormController::OnSelectChange(int iconId) {
  m_SelectIcon = iconId;
  for (const auto& [id, frame] : m_HeadIcons) frame->SetActive(id == iconId);
  ResetHeadIconShow(iconId);
  m_View.Comfirm->SetEnable(iconId != m_iNowIcon);
}

void ChangeHeadIconFormController::ResetHeadIconShow(int iconId) {
  const auto row = FindHeadIcon(iconId);
  if (!row) return;
  ShowHeadIcon(m_View.HeadIcon, iconId);
  m_View.IconName->SetText(row->Name);
  m_View.IconDesc->SetText(row->Dis);
}

void ChangeHeadIconFormController::OnClickConfirm() {
  Close();
  UserInfo::NcChangeUserIcon(m_SelectIcon);
}

}  // namespace velmora
