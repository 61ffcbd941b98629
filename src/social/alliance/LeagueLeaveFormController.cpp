/*
 * Shows a warning and, once confirmed, asks the server to take the player out of the alliance. The
 * close button, the mask and the cancel button all just close the form, so the confirm button is
 * the one path here that sends anything.
 */
#include "social/alliance/LeagueLeaveFormController.h"

#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/league/LeagueHelper.h"
#include "panels/league/LeagueMemberTab.h"
#include "social/alliance/LeagueLangueFormController.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/InputMessageFormController.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {

// Leaving.

void LeagueLeaveFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &LeagueLeaveFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueLeaveFormController::Close);
  m_View.CancelBtn->OnClick.Add(this, &LeagueLeaveFormController::Close);
  // The form closes as soon as the request is sent and doesn't wait for the answer, so handling of
  // a refusal can't rely on this form being open.
  m_View.ConfirmBtn->OnClick.Add(this, [this] {
    League::NcLeaveLeague();
    Close();
  });
}

void LeagueLeaveFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Set at each opening; the second sentence follows the first directly, in red.
  m_View.Desc->SetText(
      Format("{0}<color=#BA2D36>{1}</color>"_markup, Localize("LeagueLeaveDesc1"), Localize("LeagueLeaveDesc2")));
}

}  // namespace velmora
