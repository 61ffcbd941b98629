/*
 * Shows a member's rank now and one step up or down, and sends the change when it is confirmed.
 * OnOpen keeps a copy of the parameters, fills the view from it and only then makes the confirm
 * button work. OnConfirm reads that copy, sends the request for the chosen direction and closes
 * the form.
 */
#include "social/alliance/LeagueClassChangeFormController.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRUnionclassright.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMembers.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/league/LeagueHelper.h"
#include "panels/reddots/RedDotController.h"
#include "panels/rename/ConfirmChangeNameFormController.h"
#include "social/alliance/LeagueMemberOperateFormController.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/forms/UIForm.h"

namespace velmora {

// The rank change.

LeagueClassChangeFormController::Parameters LeagueClassChangeFormController::Sample() {
  return {.m_Member = LeagueMemberOperateFormController::Sample(), .m_bUpgrade = true};
}

void LeagueClassChangeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &LeagueClassChangeFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueClassChangeFormController::Close);
  m_View.CancelBtn->OnClick.Add(this, &LeagueClassChangeFormController::Close);
}

void LeagueClassChangeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Param>(userData);
  // Returning here leaves the confirm button without a listener, so OnConfirm cannot run for an
  // opening that brought no parameters.
  if (!param) return Close();
  m_Param = *param;
  const bool upgrade = m_Param->m_bUpgrade;
  const int authority = m_Param->m_Member.Authority;
  m_View.UserName->SetText(m_Param->m_Member.GetFullName());
  m_View.UpArrow.Object()->SetActive(upgrade);
  m_View.DownArrow.Object()->SetActive(!upgrade);
  m_View.Title->SetText(Localize(upgrade ? "LeagueClassUpgrade" : "LeagueClassDowngrade"));
  m_View.Desc->SetText(
      Localize("LeagueClassChange", upgrade ? "2BB339" : "BA2D36", Localize(upgrade ? "LC_Upgrade" : "LC_Downgrade")));
  SetBadge(m_View.SrcClass, authority);
  // Ranks are neighbouring whole numbers: from 3, a promotion shows the badge of 4 and a demotion
  // that of 2.
  SetBadge(m_View.DstClass, upgrade ? authority + 1 : authority - 1);
  // This listener lasts while the form is open and is added again at the next opening, unlike the
  // close buttons, which are wired once in OnInit.
  WhileOpen().Listen(m_View.ConfirmBtn->OnClick, this, [this] { OnConfirm(); });
}

void LeagueClassChangeFormController::SetBadge(const Handle<Image>& image, int authority) {
  // A rank with no row in the table is logged and the image keeps the sprite it had, so the rest
  // of the form still opens.
  const auto row = TableMgr::FindDataRow<DRUnionclassright>(authority);
  if (!row) {
    Log::Error("dRUnionclassright == null authority = {0}", authority);
    return;
  }
  Utility::SetSprite(image, AssetUtility::GetANewUiAsset(row->Picture));
}

void LeagueClassChangeFormController::OnConfirm() {
  // Just the player's id is sent, not the rank shown; the direction lies in which request is
  // called. The form closes without waiting for the result.
  const int64_t uid = m_Param->m_Member.Uid;
  if (m_Param->m_bUpgrade) {
    League::NcUpgradeMemberAuthority(uid);
  } else {
    League::NcDowngradeMemberAuthority(uid);
  }
  Close();
}

}  // namespace velmora
