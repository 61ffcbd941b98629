#include "city/buffs/MainCityBuffFormController.h"

#include "city/forms/CityFormHelper.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRQuickpurchase.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

constexpr int kBuffGroupId = 8;
constexpr int kListedOnlyWhenOwned = 1;

bool Owns(int itemId) { return ModelManager::Get<UserBagModel>().GetItemNumById(itemId) > 0; }
int64_t Diamonds() { return CityFormHelper::Stock(Msg::EMoneyType::MtDiamond); }

}  // namespace

void MainCityBuffFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get<CommonButton>("ReturnBtn")->OnClick.Add(this, &MainCityBuffFormController::Close);
}

void MainCityBuffFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefleshUI();
}

void MainCityBuffFormController::RefleshUI() {
  ClearGoods();
  RefleshDimondShopItem();
  RefleshCurrency();
}

void MainCityBuffFormController::RefleshCurrency() {
  RC().Get<Text>("CurrencyNum")->SetText(NumberFormatUtils::FormatNum(static_cast<float>(Diamonds())));
}

void MainCityBuffFormController::ClearGoods() {
  for (const auto& row : RC().Get("BuffContent")->Children()) row->SetActive(false);
}

void MainCityBuffFormController::RefleshDimondShopItem() {
  int listed = 0;
  for (const DRQuickpurchase& goods : TableMgr::Rows<DRQuickpurchase>()) {
    if (goods.Type != kBuffGroupId || (goods.Backpacksearch == kListedOnlyWhenOwned && !Owns(goods.ItemId))) continue;
    if (const auto item = TableMgr::GetDataRow<DRSlgprop>(goods.ItemId)) RefreshItem(RowAt(listed++), goods, *item);
  }
}

// The rows are kept from one opening to the next.
ReferenceCollector& MainCityBuffFormController::RowAt(int index) {
  const auto list = RC().Get("BuffContent");
  const auto row = index < list->ChildCount() ? list->Child(index) : RC().Get("MainCityBuffGoods")->Clone(list);
  row->SetActive(true);
  return *row->GetComponent<ReferenceCollector>();
}

void MainCityBuffFormController::RefreshItem(ReferenceCollector& row, const DRQuickpurchase& goods,
                                             const DRSlgprop& item) {
  row.Get<Text>("Name")->SetText(item.Name.ToString());
  row.Get<Text>("Desc")->SetText(item.Des.ToString());
  row.Get<Text>("CurrencyNum")->SetText(std::to_string(goods.Price));
  row.Get("Button1")->SetActive(Owns(item.Id));
  row.Get("Button2")->SetActive(!Owns(item.Id));
  WhileOpen().Listen(row.Get<CommonButton>("Button1")->OnClick, this, [this, &item] { OnClickUseItem(item); });
  WhileOpen().Listen(row.Get<CommonButton>("Button2")->OnClick, this,
                     [this, &goods, &item] { OnClickBuyAndUseItem(goods, item); });
  SlgBagPropNew::Fill(WhileOpen(), row.Get("SlgPropAnchor"), {{.Id = item.Id}});
}

void MainCityBuffFormController::OnClickUseItem(const DRSlgprop& item) {
  const Action use(&WhileOpen(), [this, itemId = item.Id] {
    SLGItemHelper::UseItem2Server(itemId, 0, Msg::ESpeedUpTypeEnum::SuNone, 1);
    Close();
  });
  SLGItemHelper::OnClickUseItem(item, use);
}

void MainCityBuffFormController::OnClickBuyAndUseItem(const DRQuickpurchase& goods, const DRSlgprop& item) {
  if (Diamonds() < goods.Price) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  const Action buy(&WhileOpen(), [this, goodsId = goods.Id] {
    HotfixMain::NetHelper().Send(Msg::NcQuickBuyAndUseBuff({.QuickItemId = goodsId, .Num = 1}));
    Close();
  });
  SLGItemHelper::OnClickUseItem(item, buy);
}

}  // namespace velmora
