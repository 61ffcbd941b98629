/*
 * Shows how full an ally's reinforcement room is and starts a march to it. OnOpen draws the
 * numbers that came with the parameters and then asks the server for current ones; the reply
 * overwrites them in m_Param and redraws. The button searches the path from the player's city and
 * opens the March form, whose confirm callback sends the actual order.
 */
#include "world/support/ReinforeLeagueInfoFormController.h"

#include <algorithm>

#include "base/Format.h"
#include "core/widgets/ProgressBar.h"
#include "core/world/grid/Navigator.h"
#include "core/world/grid/WorldGrid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Reinforce.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/world/UserReinforce.h"
#include "panels/army/MarchFormControllerParameters.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/March.h"
#include "world/actions/WorldActionManager.h"
#include "world/support/AllySample.h"

namespace velmora {

ReinforeLeagueInfoFormController::Parameters ReinforeLeagueInfoFormController::Sample() { return AllySample(); }

void ReinforeLeagueInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Progress = m_View.ProgressImage_Img.Get<ProgressBar>();
  m_View.closeButton->OnClick.Add(this, &Self::Close);
  m_View.reinforeButton->OnClick.Add(this, &Self::OnReinforeButtonClick);
}

void ReinforeLeagueInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  // Without parameters there is no ally to ask about, so the form closes before it registers a
  // handler or sends a request.
  if (!param) return Close();
  m_Param = *param;
  // Registered before the request goes out, so that the reply finds its handler.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  RefreshUi();
  UserReinforce::NcReceiveArmyInfo(m_Param.TargetId);
}

void ReinforeLeagueInfoFormController::RefreshUi() {
  // Without a known capacity there is no ratio to show, and the division below would be by zero.
  if (m_Param.ReinforeRoomCap < 1) {
    m_View.progressTex->SetText("");
    m_Progress->SetProgress(0);
    return;
  }
  m_View.progressTex->SetText(Format("{0}/{1}", m_Param.ReinforeReceiveNum, m_Param.ReinforeRoomCap));
  // In double, as whole numbers would give 0 for a part-filled room: 30 of 40 fills 0.75. With 50
  // of 40 the bar stops at 1 while the text still reads 50/40.
  const double fill = static_cast<double>(m_Param.ReinforeReceiveNum) / m_Param.ReinforeRoomCap;
  m_Progress->SetProgress(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
}

void ReinforeLeagueInfoFormController::On(const Msg::NsReceiveArmyInfo& message) {
  // A late reply about an ally viewed earlier must not overwrite the numbers of the current one.
  if (message.Uid != m_Param.TargetId) return;
  m_Param.ReinforeReceiveNum = message.ReceiveNum;
  m_Param.ReinforeRoomCap = message.RoomCap;
  RefreshUi();
}

// The way is searched as for every march but a visit: the fleet must reach the ally's city itself.
void ReinforeLeagueInfoFormController::OnReinforeButtonClick() {
  if (m_Param.ReinforeRoomCap == 0) return ErrorCodeManager::ShowLocalizedMessage("SupportText3");
  const Vector2Int home = ModelManager::Get<UserCity>().Pos;
  MarchFormControllerParameters form{.Command = Msg::EMarchCommand::Reinforce, .DestinationInfo = m_Param.TargetPos};
  // The search also writes the length into form.TotalLength, so the March form gets both results
  // from one call.
  form.Reachable = Navigator::FindPath(home, m_Param.TargetPos, form.TotalLength, nullptr, true);
  // The ally is copied into the callback, so the order goes to him even if this form has since
  // closed or been opened for another.
  form.OnConfirm = [target = m_Param](int staff, const OrderedMap<int, int>& soldiers) {
    WorldActionManager::RequestMarch(ModelManager::Get<UserCity>().ObjId(), WorldGrid::PosToCellId(target.TargetPos),
                                     Msg::EMarchCommand::Reinforce, false, false, staff, soldiers, target.TargetId);
  };
  // Once the fleet is on its way the player is back at sea; a refusal leaves him in the muster, which says why.
  form.AwaitsSailing = true;
  form.OnSailed = [] { UIHelper::CloseAllUiFormWithOutMain(); };
  UIExtension::OpenUIForm(UIFormId::March, form);
}

}  // namespace velmora
