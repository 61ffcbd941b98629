/*
 * Lists the goods that give a city buff and lets the player use or buy them. A refresh collects
 * pairs of table rows in m_Goods, and the list then calls RefreshItem with an index into that
 * vector. A click hands an action to SLGItemHelper, and that action sends the request and closes
 * the form.
 */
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
#include "models/player/ItemBuffModel.h"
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
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &MainCityBuffFormController::Close);
  m_List.Bind(m_View.BuffContent.Object(), m_View.MainCityBuffGoods.Object(),
              {this, &MainCityBuffFormController::RefreshItem});
}

void MainCityBuffFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  RefleshUI();
}

void MainCityBuffFormController::OnClose(const UserData& userData) {
  m_List.Clear();
  UGuiFormController::OnClose(userData);
}

void MainCityBuffFormController::RefleshUI() {
  RefleshDimondShopItem();
  RefleshCurrency();
}

void MainCityBuffFormController::RefleshCurrency() {
  m_View.CurrencyNum->SetText(NumberFormatUtils::FormatNum(static_cast<float>(Diamonds())));
}

void MainCityBuffFormController::RefleshDimondShopItem() {
  m_Goods.clear();
  for (const DRQuickpurchase& goods : TableMgr::Rows<DRQuickpurchase>()) {
    // Goods with a Backpacksearch of 1 are left out while the bag holds none of the item; with
    // another value they are listed anyway and can be bought.
    if (goods.Type != kBuffGroupId || (goods.Backpacksearch == kListedOnlyWhenOwned && !Owns(goods.ItemId))) continue;
    // Goods without an item row are dropped, so both pointers of a Listed are set and RefreshItem
    // can dereference them unchecked.
    if (const auto item = TableMgr::GetDataRow<DRSlgprop>(goods.ItemId)) m_Goods.push_back({&goods, item.Get()});
  }
  m_List.Show(static_cast<int>(m_Goods.size()));
}

void MainCityBuffFormController::RefreshItem(ListCell& row, int index) {
  const DRQuickpurchase& goods = *m_Goods.at(index).Goods;
  const DRSlgprop& item = *m_Goods.at(index).Item;
  MainCityBuffView::MainCityBuffGoodsView cell;
  cell.Bind(row.RC());
  cell.Name->SetText(item.Name.ToString());
  cell.Desc->SetText(item.Des.ToString());
  cell.CurrencyNum->SetText(std::to_string(goods.Price));
  // Opposite conditions, so the cell shows either the use button or the buy button.
  cell.Button[0].Object()->SetActive(Owns(item.Id));
  cell.Button[1].Object()->SetActive(!Owns(item.Id));
  // The captured references are to table rows, not to entries of m_Goods, so clearing that vector
  // does not affect them.
  row.WhileShown().Listen(cell.Button[0]->OnClick, this, [this, &item] { OnClickUseItem(item); });
  row.WhileShown().Listen(cell.Button[1]->OnClick, this, [this, &goods, &item] { OnClickBuyAndUseItem(goods, item); });
  SlgBagPropNew::Fill(row.WhileShown(), cell.SlgPropAnchor.Object(), {{.Id = item.Id}});
}

void MainCityBuffFormController::OnClickUseItem(const DRSlgprop& item) {
  // Tied to the open form because it calls Close on it.
  const Action use(&WhileOpen(), [this, itemId = item.Id] {
    SLGItemHelper::UseItem2Server(itemId, 0, Msg::ESpeedUpTypeEnum::SuNone, 1);
    Close();
  });
  SLGItemHelper::OnClickUseItem(item, use);
}

void MainCityBuffFormController::OnClickBuyAndUseItem(const DRQuickpurchase& goods, const DRSlgprop& item) {
  // An exact match is enough: with a price of 50, 50 diamonds pass and 49 show the message.
  if (Diamonds() < goods.Price) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  // This request takes the id of the goods, whereas using from the bag takes the id of the item.
  const Action buy(&WhileOpen(), [this, goodsId = goods.Id] {
    ItemBuffModel::NcQuickBuyAndUseBuff(goodsId, 1);
    Close();
  });
  SLGItemHelper::OnClickUseItem(item, buy);
}

}  // namespace velmora
