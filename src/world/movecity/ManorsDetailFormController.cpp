#include "world/movecity/ManorsDetailFormController.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Manor.h"
#include "models/ModelManager.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {

void ManorsDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get("IncomeOverview")->SetActive(false);
  m_Manors.Bind(RC().Get("ManorContent"), {this, &Self::FillNode});
}

void ManorsDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefreshUiForm();
  WhileOpen().Subscribe<UserManor::EARefreshManor>(this, &Self::OnEventRefresh);
}

void ManorsDetailFormController::OnClose(const UserData& userData) {
  ClearAllNodes();
  UGuiFormController::OnClose(userData);
}

void ManorsDetailFormController::RefreshUiForm() {
  ClearAllNodes();
  const UserManor& manors = ModelManager::Get<UserManor>();
  AddIncomeItems(RC().Get("IncomeOverview"), manors.YieldDic(), m_IncomeOverviewObjList);
  // Yields that are all 0 show neither items nor the empty text.
  RC().Get("IncomeOverviewEmpty")->SetActive(manors.YieldDic().empty());
  RC().Get<Text>("ManorDescription_Text")
      ->SetText(Localize("TerritorialWatersText6", std::ssize(manors.ManorInfos()), manors.ManorUpLimit()));
  m_ManorInfos = manors.ManorInfos();
  m_Manors.Show(static_cast<int>(m_ManorInfos.size()));
  RC().Get("ManorsEmpty")->SetActive(m_ManorInfos.empty());
}

void ManorsDetailFormController::ClearAllNodes() {
  DestroyAll(m_IncomeOverviewObjList);
  m_Manors.Clear();
}

void ManorsDetailFormController::FillNode(ListCell& row, int index) {
  const ManorInfo info = m_ManorInfos.at(index);
  ReferenceCollector& rc = row.RC();
  const std::string position = TransNodeLongitudeAndLatitude(info.Position);
  rc.Get<Text>("DateTime_Text")->SetText(TransNodeDateTime(info.OccupyTime));
  rc.Get<Text>("DefendState_Text")->SetText(TransNodeState(info.State));
  rc.Get<Text>("LongitudeAndLatitude_Text")->SetText(position);
  rc.Get<Text>("Index_Text")->SetText(Format("{0}", index + 1));
  rc.Get<Text>("Lv_Text")->SetText(Localize("TerritorialWatersText5", info.ManorLv));

  const auto pattern = rc.Get("IncomeDetails");
  pattern->SetActive(false);
  auto made = std::make_shared<std::vector<Handle<SceneObject>>>();
  AddIncomeItems(pattern, UserManor::GetManorYield(info.ManorLv), *made);
  row.WhileShown().Defer([made] { DestroyAll(*made); });

  row.WhileShown().Listen(rc.Get<Button>("GoToButton")->OnClick, this, [this, info, position] {
    const auto lookAt = [this, cell = info.Position] {
      SceneManager::World().Camera().SetLookAtCell(cell, false);
      Close();
    };
    UIExtension::OpenUIForm(UIFormId::Confirm,
                            ConfirmParameters(Localize("TerritorialWatersText10", position), {this, lookAt}));
  });
  row.WhileShown().Listen(rc.Get<Button>("DiscardButton")->OnClick, this, [this, cell = info.Position] {
    const auto giveUp = [cell] { UserManor::SendGiveUpLigeance(cell); };
    UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("TerritorialWatersText11"),
                                                                 {&ModelManager::Get<UserManor>(), giveUp}));
  });
}

void ManorsDetailFormController::AddIncomeItems(const Handle<SceneObject>& pattern, const UserManor::Yield& yield,
                                                std::vector<Handle<SceneObject>>& made) {
  for (const auto& [type, amount] : yield) {
    if (amount < 1) continue;
    const auto item = pattern->Clone(pattern->Parent());
    item->SetActive(true);
    const auto rc = item->GetComponent<ReferenceCollector>();
    rc->Refresh();
    Utility::SetSprite(rc->Get<Image>("Icon"), UIHelper::GetCurrencyIconByType(static_cast<Msg::EMoneyType>(type)));
    rc->Get<Text>("Income")->SetText(Localize("TerritorialWatersText4", amount));
    made.push_back(item);
  }
}

void ManorsDetailFormController::DestroyAll(std::vector<Handle<SceneObject>>& objects) {
  for (auto& object : objects) {
    if (object) object->Destroy();
  }
  objects.clear();
}

std::string ManorsDetailFormController::TransNodeDateTime(int64_t occupyTime) {
  const DateTime date(occupyTime);
  return Format("{0}.{1}.{2}", date.Year(), date.Month(), date.Day());
}

std::string ManorsDetailFormController::TransNodeLongitudeAndLatitude(Vector2Int position) {
  return StringHelper::FormatLongitudeLatitude(position);
}

std::string ManorsDetailFormController::TransNodeState(Msg::EManorState state) {
  switch (state) {
    case Msg::EManorState::MsDefend: return Localize("ManorNodeDefendState");
    case Msg::EManorState::MsGrab: return Localize("ManorNodeGrabState");
    case Msg::EManorState::MsOccupy: return Localize("ManorNodeOccupyState");
    default: return "";
  }
}

}  // namespace velmora
