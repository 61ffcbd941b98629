/*
 * Fills the form that lists the player's territories from the UserManor model. Opening draws
 * everything and then subscribes to the model's refresh event, and each such event clears and
 * redraws the whole form rather than single rows. RefreshUiForm copies the territories into the
 * form, and FillNode fills a row by its index in that copy. The buttons of a row open a
 * confirmation first, and only its acceptance moves the camera or sends the request to give the
 * territory up.
 */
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

// The type is a plain number in the yields and is cast here to the currency enum that the icon's
// lookup takes.
void ShowIncome(const Handle<CommonImage>& icon, const Handle<CommonText>& income, int type, int amount) {
  Utility::SetSprite(icon, UIHelper::GetCurrencyIconByType(static_cast<Msg::EMoneyType>(type)));
  income->SetText(Localize("TerritorialWatersText4", amount));
}

ManorRow::ManorRow(ListCell& cell) : ListRow(cell) {
  View.Bind(RC());
  Incomes.Bind(View.IncomeDetails.Object());
}

void ManorsDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_IncomeOverview.Bind(m_View.IncomeOverview.Object());
  m_Manors.Bind(m_View.ManorContent.Object(), {this, &Self::FillNode});
}

void ManorsDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefreshUiForm();
  // Subscribed through WhileOpen, so opening the form again does not need an unsubscribe in
  // OnClose.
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
  m_View.IncomeOverviewEmpty.Object()->SetActive(manors.YieldDic().empty());
  m_View.ManorDescription_Text->SetText(
      Localize("TerritorialWatersText6", std::ssize(manors.ManorInfos()), manors.ManorUpLimit()));
  // The copy must be renewed before Show, since FillNode looks up its rows in it. The count shown
  // comes from the same copy, so an index stays in range.
  m_ManorInfos = manors.ManorInfos();
  m_Manors.Show(static_cast<int>(m_ManorInfos.size()));
  m_View.ManorsEmpty.Object()->SetActive(m_ManorInfos.empty());
}

void ManorsDetailFormController::ClearAllNodes() {
  m_IncomeOverview.Clear();
  m_Manors.Clear();
}

void ManorsDetailFormController::FillNode(ManorRow& row, int index) {
  // Taken by value, because the button's handler below keeps it beyond this call, when a refresh
  // may already have replaced the list.
  const ManorInfo info = m_ManorInfos.at(index);
  const std::string position = TransNodeLongitudeAndLatitude(info.Position);
  row.View.DateTime_Text->SetText(TransNodeDateTime(info.OccupyTime));
  row.View.DefendState_Text->SetText(TransNodeState(info.State));
  row.View.LongitudeAndLatitude_Text->SetText(position);
  row.View.Index_Text->SetText(Format("{0}", index + 1));
  row.View.Lv_Text->SetText(Localize("TerritorialWatersText5", info.ManorLv));

  row.Incomes.Show(UserManor::GetManorYield(info.ManorLv));

  row.WhileShown().Listen(row.View.GoToButton->OnClick, this, [this, info, position] {
    const auto lookAt = [this, cell = info.Position] {
      // The camera is sent to the territory first, and then the form closes to uncover the map.
      SceneManager::World().Camera().SetLookAtCell(cell, false);
      Close();
    };
    UIExtension::OpenUIForm(UIFormId::Confirm,
                            ConfirmParameters(Localize("TerritorialWatersText10", position), {this, lookAt}));
  });
  row.WhileShown().Listen(row.View.DiscardButton->OnClick, this, [this, cell = info.Position] {
    // Bound to the model and holding only the cell, so giving up does not depend on this form,
    // unlike the look at the map, which has to close it.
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
