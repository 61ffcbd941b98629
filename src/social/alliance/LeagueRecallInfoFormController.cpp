/*
 * Counts down the time left of a recall and closes itself when it runs out. The opener passes the
 * time as user data; the timer widget displays it and calls back on its ticks, while m_TimeLeft
 * keeps a separate count that decides when to close. Closing, by button, mask or countdown, stops
 * the timer.
 */
#include "social/alliance/LeagueRecallInfoFormController.h"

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
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/forms/UIForm.h"

namespace velmora {

// The recall under way.

void LeagueRecallInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &LeagueRecallInfoFormController::Close);
  m_View.Mask->OnClick.Add(this, &LeagueRecallInfoFormController::Close);
  m_Timer = m_View.Timer.Get<CommonTimer>();
  m_Timer->SetTimeFormat(Localize("LeagueRecalling_2"));
}

void LeagueRecallInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto timeLeft = OpenedWith<Parameters>(userData);
  // Opened without a time, the form closes before any timer is started.
  if (!timeLeft) return Close();
  m_TimeLeft = *timeLeft;
  m_Timer->StartTimer(static_cast<float>(m_TimeLeft), 1, Action(this, &LeagueRecallInfoFormController::OnTick));
}

void LeagueRecallInfoFormController::OnClose(const UserData& userData) {
  // Stopped first, so that the countdown does not go on ticking for a closed form.
  m_Timer->StopTimer();
  UGuiFormController::OnClose(userData);
}

void LeagueRecallInfoFormController::OnTick() {
  // Opened with 3, the ticks leave 2, 1 and 0, and the third closes the form. The count drops even
  // when the form is not open, but only an open one is closed.
  if (--m_TimeLeft <= 0 && IsOpen()) Close();
}

}  // namespace velmora
