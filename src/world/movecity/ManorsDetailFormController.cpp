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
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

// The copies stand beside the pattern.
void IncomeList::Bind(const Handle<SceneObject>& pattern) {
  m_Lines.Bind(pattern->Parent(), pattern,
               {this, [this](ListCell& line, int index) {
                  const auto [type, amount] = m_Shown.at(index);
                  Utility::SetSprite(line.RC().Get<Image>("Icon"),
                                     UIHelper::GetCurrencyIconByType(static_cast<Msg::EMoneyType>(type)));
                  line.RC().Get<Text>("Income")->SetText(Localize("TerritorialWatersText4", amount));
                }});
}

void IncomeList::Show(const UserManor::Yield& yield) {
  m_Shown.clear();
  for (const auto& [type, amount] : yield) {
    if (amount >= 1) m_Shown.emplace_back(type, amount);
  }
  m_Lines.Show(static_cast<int>(m_Shown.size()));
}

ManorRow::ManorRow(ListCell& cell) : ListRow(cell) { Incomes.Bind(RC().Get("IncomeDetails")); }

void ManorsDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_IncomeOverview.Bind(RC().Get("IncomeOverview"));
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
  m_IncomeOverview.Show(manors.YieldDic());
  // Yields that are all 0 show neither items nor the empty text.
  RC().Get("IncomeOverviewEmpty")->SetActive(manors.YieldDic().empty());
  RC().Get<Text>("ManorDescription_Text")
      ->SetText(Localize("TerritorialWatersText6", std::ssize(manors.ManorInfos()), manors.ManorUpLimit()));
  m_ManorInfos = manors.ManorInfos();
  m_Manors.Show(static_cast<int>(m_ManorInfos.size()));
  RC().Get("ManorsEmpty")->SetActive(m_ManorInfos.empty());
}

void ManorsDetailFormController::ClearAllNodes() {
  m_IncomeOverview.Clear();
  m_Manors.Clear();
}

void ManorsDetailFormController::FillNode(ManorRow& row, int index) {
  const ManorInfo info = m_ManorInfos.at(index);
  ReferenceCollector& rc = row.RC();
  const std::string position = TransNodeLongitudeAndLatitude(info.Position);
  rc.Get<Text>("DateTime_Text")->SetText(TransNodeDateTime(info.OccupyTime));
  rc.Get<Text>("DefendState_Text")->SetText(TransNodeState(info.State));
  rc.Get<Text>("LongitudeAndLatitude_Text")->SetText(position);
  rc.Get<Text>("Index_Text")->SetText(Format("{0}", index + 1));
  rc.Get<Text>("Lv_Text")->SetText(Localize("TerritorialWatersText5", info.ManorLv));

  row.Incomes.Show(UserManor::GetManorYield(info.ManorLv));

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

std::string ManorsDetailFormController::TransNodeDateTime(int64_t occupyTime) {
  const DateTime date(occupyTime);
  return Format("{0}.{1}.{2}", date.Year(), date.Month(), date.Day());
}

std::string ManorsDetailFormController::TransNodeLongitudeAndLatitude(Vector2Int position) {
  return StringHelper::FormatLongitudeLatitude(position);
}

Markup ManorsDetailFormController::TransNodeState(Msg::EManorState state) {
  switch (state) {
    case Msg::EManorState::MsDefend: return Localize("ManorNodeDefendState");
    case Msg::EManorState::MsGrab: return Localize("ManorNodeGrabState");
    case Msg::EManorState::MsOccupy: return Localize("ManorNodeOccupyState");
    default: return {};
  }
}

}  // namespace velmora
