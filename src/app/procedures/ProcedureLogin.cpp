#include "app/procedures/ProcedureLogin.h"

#include "app/procedures/ProcedureConnect.h"
#include "game/ProcedureEvents.h"
#include "game/sdk/PlatformSDK.h"
#include "platform/Analytics.h"
#include "ui/UIExtension.h"

namespace velmora {

void ProcedureLogin::OnEnter(ProcedureOwner& fsm) {
  GameProcedure::OnEnter(fsm);
  Analytics::SendEventWithReachability("custom_enter_procedurelogin");
  WhileCurrent().Subscribe<EALoginSuccess>(this, &ProcedureLogin::OnAccountLogined);
  WhileCurrent().Subscribe<PlatformSDK::EACallExit>(this, [] { AskToQuit(); });
  UIExtension::OpenUIForm(UIFormId::Login);
}

void ProcedureLogin::OnAccountLogined(const EALoginSuccess& login) {
  Owner().SetData<VarString>(kLoginToken, login.Token);
  Owner().SetData<VarString>(kGateServerIp, login.GateServerIp);
  Analytics::SendEvent("af_login");
  GoTo<ProcedureConnect>();
}

}  // namespace velmora
