/*
 * Holds the steps that the procedures share for leaving the game: closing the connection, dropping
 * the player's data, asking whether to quit and going back to the login. ReturnToLogin clears the
 * forms and the connection before it changes the procedure. It does not forget the player itself;
 * ProcedureLoadScene and ProcedureMain do that in their OnLeave.
 */
#include "app/procedures/GameProcedure.h"

#include "app/procedures/ProcedureLogin.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/services/localization/Localize.h"
#include "core/world/scene/SceneManager.h"
#include "engine/app/Application.h"
#include "game/Singleton.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/network/NetworkChannel.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "models/ModelManager.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

bool GameProcedure::IsGameChannel(const Handle<NetworkChannel>& channel) {
  // Compares identity, not contents, so that events of another channel do not reach the handlers
  // set by OnGameChannel.
  return channel.Get() == &HotfixMain::NetworkChannel();
}

void GameProcedure::Disconnect() {
  HotfixMain::NetHelper().Clear();
  HotfixMain::NetHelper().CloseNetWork();
}

void GameProcedure::ForgetPlayer() {
  SceneManager::Destroy();
  ModelManager::Clear();
  SingletonMgr::OnLeave();
  CLientCoreModelManager::Clear();
}

void GameProcedure::AskToQuit() {
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("ExitTheGame_1"), Localize("ExitTheGame_2"),
                                                               [] { Application::Instance().Quit(); }));
}

void GameProcedure::ReturnToLogin() {
  HotfixMain::UI().CloseAllLoadingUIForms();
  HotfixMain::UI().CloseAllLoadedUIForms();
  Disconnect();
  // The change of procedure comes last, so the login opens its form after the old ones have been
  // closed.
  GoTo<ProcedureLogin>();
}

void GameProcedure::ReportFrozenAccount() {
  // The same action is passed twice, so both of the dialog's outcomes lead to the login.
  const Action returnToLogin{this, &GameProcedure::ReturnToLogin};
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("UIPrefabPopupDynamicTitle"), Localize("ErrAccountFreeze"),
                                            returnToLogin, returnToLogin));
  HotfixMain::SDK().Get<PlatformSDK>()->ClearData();
}

}  // namespace velmora
