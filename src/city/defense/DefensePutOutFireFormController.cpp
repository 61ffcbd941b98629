#include "city/defense/DefensePutOutFireFormController.h"

#include "core/widgets/CommonButton.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Defense.h"

namespace velmora {

void DefensePutOutFireFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<CommonButton>("ConformButton")->OnClick.Add(this, [] { HotfixMain::NetHelper().Send(Msg::NcPutOutFire()); });
}

}  // namespace velmora
