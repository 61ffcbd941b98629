/*
 * Starts the game layer, as the entry that Client registers by default. Features are registered
 * first, then the components start one after another, with the network between the UI and the data
 * tables. The frame update is attached and the features are started once the components are there.
 * An exception on the way is logged and ends the sequence.
 */
#include "app/HotfixMain.h"

#include "account/login/TooLongAnswerNotice.h"
#include "app/Features.h"
#include "app/procedures/ProcedureComponent.h"
#include "base/Log.h"
#include "base/RequiredHooks.h"
#include "core/framework/GameCore.h"
#include "core/launch/HotfixComponent.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixEventComponent.h"
#include "game/HotfixMain.h"
#include "game/HotfixObjectPool.h"
#include "game/PlayerDataComponent.h"
#include "game/config/ConfigComponent.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/sdk/SDKComponent.h"
#include "game/tables/DataTableComponent.h"
#include "platform/Analytics.h"
#include "ui/ErrorToast.h"
#include "ui/FileNoticeComponent.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/ui/Dialogs.h"

namespace velmora {

// The components are updated in the order in which they are started here.
void StartHotfixMain() {
  using Components = GameComponentManager;
  try {
    HotfixMain::SetIsCanEscape(false);
    Analytics::SendEventWithReachability("custom_start_hotfix_start");
    // Comes before UIComponent starts, so that the form controllers are known before any form can
    // open.
    RegisterFeatures();

    Components::StartComponent<HotfixEventComponent>();
    Components::StartComponent<ConfigComponent>();
    Components::StartComponent<HotfixObjectPoolComponent>();
    Components::StartComponent<UIComponent>();
    HotfixMain::StartNetwork();
    // These hooks let the network code open the wait form and report a skipped answer without
    // depending on the UI. They are set right after StartNetwork, before the later components
    // start.
    HotfixMain::NetHelper().OpenWaitImage = [] { UIExtension::OpenUIForm(UIFormId::WaitImage); };
    HotfixMain::NetHelper().TellSkipped = &TellTooLongAnswer;
    Log::Info("hot fix start begin");

    Components::StartComponent<DataTableComponent>();
    Components::StartComponent<SDKComponent>();
    ErrorCodeManager::Init();
    Components::StartComponent<ErrorToast>();
    Components::StartComponent<FileNoticeComponent>();
    Components::StartComponent<ProcedureComponent>().StartProcedure();
    Components::StartComponent<PlayerDataComponent>();

    // Attached after the last component has started, so HotfixMain::Update is not called through
    // it on a half-built game layer.
    GameCore::Hotfix().UpdateAction = &HotfixMain::Update;
    StartFeatures();
    // Stands after StartFeatures, so that hooks set by the features are in place when it checks.
    RequiredHooks::Check();
    Analytics::SendEventWithReachability("custom_start_hotfix_end");
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
  }
}

}  // namespace velmora
