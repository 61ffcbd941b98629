/*
 * Turns a sign while the server is silent and leaves when a heartbeat arrives. OnOpen starts the
 * spin, the warning timer and the message handler, each tied to WhileOpen(), so that closing ends
 * them. If the timer runs out first, Warn opens a confirm form whose agreement starts the
 * disconnect, and that one is not tied to this form.
 */
#include "ui/dialogs/WaitImageFormController.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "engine/motion/Tween.h"
#include "game/network/HotFixNetworkHelper.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

constexpr float kSecondsPerTurn = 2;
constexpr float kSecondsToWarning = 15;
// Counted from the player's agreement: with the 15 seconds before the warning, the connection
// closes after 20 at the earliest.
constexpr float kSecondsToDisconnect = 5;

void Disconnect() { HotfixMain::NetHelper().CloseNetWork(); }

// Once the player has agreed, a late heartbeat no longer saves the connection.
void DisconnectSoon() { GameCore::Timer().AddTask(kSecondsToDisconnect, false, &Disconnect); }

}  // namespace

void WaitImageFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void WaitImageFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const Tween spin = Tweens::LocalRotateBy(m_View.LoadingCicle.Object(), {0, 0, -360}, kSecondsPerTurn)
                         .SetEase(Ease::Linear)
                         .SetLoops(Tween::kForever);
  WhileOpen().Defer([spin] { spin.Kill(); });
  GameCore::Timer().AddTask(WhileOpen(), kSecondsToWarning, false, {this, &WaitImageFormController::Warn});
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  m_iConfirmUI.reset();
}

void WaitImageFormController::Warn() {
  m_iConfirmUI =
      UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("InternetError1"), &DisconnectSoon));
}

void WaitImageFormController::On(const Msg::NsHeartBeat&) {
  UIComponent& ui = HotfixMain::UI();
  // The player may have closed the warning already, or it may still be loading; the id alone tells
  // neither.
  if (m_iConfirmUI && (ui.HasUIForm(*m_iConfirmUI) || ui.IsLoadingUIForm(*m_iConfirmUI))) ui.CloseUIForm(*m_iConfirmUI);
  Close();
}

}  // namespace velmora
