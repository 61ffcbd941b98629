/*
 * Shows where the city would go and what the move costs, and sends the request when the player
 * agrees. OnInit does what holds for the whole instance, the buttons, the price and the item's
 * picture, while OnOpen settles the destination and the way of paying anew each time. Confirm
 * sends exactly what OnOpen settled.
 */
#include "world/movecity/MoveCityConfirmFormController.h"

#include "base/Format.h"
#include "core/widgets/CommonText.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgitemprice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Defense.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserBagModel.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {

void MoveCityConfirmFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.Cancel->OnClick.Add(this, &Self::Close);
  m_View.Confirm->OnClick.Add(this, &Self::Confirm);
  // The id is fixed, so the price is written once; without a row the template's own text stays.
  if (const auto price = TableMgr::GetDataRow<DRSlgitemprice>(moveCityItemID))
    m_View.GoldCostAmount->SetText(Format("{0}", price->Itemprice));
  moveCityItem = UIEntityBase::Pop<SlgBagPropNew>(
      m_WhileInstance, SlgBagPropNew::Param{.Id = moveCityItemID, .ShowTips = false}, {this, &Self::OnAddItem});
}

void MoveCityConfirmFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto destination = OpenedWith<Parameters>(userData);
  // Closes before any field is touched if the form was opened without a cell.
  if (!destination) return Close();
  destination_ = *destination;
  m_View.Position->SetText(StringHelper::FormatLongitudeLatitude(destination_));
  const int64_t count = ModelManager::Get<UserBagModel>().GetItemNumById(GetIntConst(TableConst::MoveCityItem));
  m_View.PropCount->SetText(Format("/{0}", count));
  // Decided once at opening; the texts, the cost and the request all follow this one flag.
  use_money_ = count <= 0;
  m_View.Tip->SetKey(use_money_ ? "MoveCityConfirmTipNoProp" : "MoveCityConfirmTipPropEnough");
  m_View.Description->SetKey(use_money_ ? "MoveCityConfirmContentNoProp" : "MoveCityConfirmContentPropEnough");
  m_View.GoldCost.Object()->SetActive(use_money_);
}

void MoveCityConfirmFormController::OnRelease() {
  UGuiFormController::OnRelease();
  m_WhileInstance.End();
  moveCityItem = nullptr;
}

void MoveCityConfirmFormController::Confirm() {
  Close();
  // Destination and payment are read after Close, so closing must leave both members as they are.
  UserCity::NcMoveCity(Msg::PbVector2({.X = destination_.x, .Y = destination_.y}), use_money_);
}

void MoveCityConfirmFormController::OnAddItem(SlgBagPropNew& item) { item.SetParent(m_View.Avatar.Object()); }

}  // namespace velmora
