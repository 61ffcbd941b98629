/*
 * Opens the login form and waits for events. A successful login stores the token and the gate's
 * address in the machine's data and moves on to ProcedureConnect; the back key opens or dismisses
 * the question whether to quit. The subscriptions are made before the form is opened, and hold
 * while the procedure is current.
 */
#include "app/procedures/ProcedureLogin.h"

#include "app/procedures/ProcedureConnect.h"
#include "game/HotfixMain.h"
#include "game/ProcedureEvents.h"
#include "game/sdk/PlatformSDK.h"
#include "platform/Analytics.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/account/Login.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

void ProcedureLogin::OnEnter(ProcedureOwner& fsm) {
  GameProcedure::OnEnter(fsm);
  Analytics::SendEventWithReachability("custom_enter_procedurelogin");
  WhileCurrent().Subscribe<StartGameEventArgs>(this, &ProcedureLogin::OnStartGame);
  WhileCurrent().Subscribe<EALoginSuccess>(this, &ProcedureLogin::OnAccountLogined);
  WhileCurrent().Subscribe<PlatformSDK::EACallExit>(this, &ProcedureLogin::OnCallExit);
  UIExtension::OpenUIForm(UIFormId::Login);
}

void ProcedureLogin::OnAccountLogined(const EALoginSuccess& login) {
  // Both values have to be stored before the change of procedure, because ProcedureConnect reads
  // them as soon as it is entered.
  Owner().SetData<VarString>(kLoginToken, login.Token);
  Owner().SetData<VarString>(kGateServerIp, login.GateServerIp);
  Analytics::SendEvent("af_login");
  GoTo<ProcedureConnect>();
}

// The back key asks whether to quit, and takes the question back when it is pressed again.
void ProcedureLogin::OnCallExit() {
  const Ref<UIForm> top = HotfixMain::UI().PopUIRecord();
  // Only the confirm dialog receives the escape. With any other form on top, or none, the question
  // is opened instead.
  if (top && top == UIExtension::GetUIFormByTableId(UIFormId::Confirm)) return top->Controller().OnEscape();
  AskToQuit();
}

}  // namespace velmora
