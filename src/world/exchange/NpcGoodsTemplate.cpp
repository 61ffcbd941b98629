/*
 * Drives one cell of the merchant's goods through elements looked up by key under the cell's root.
 * Init stores the goods, supply and city, then shows the elements that suit the tab. Clicks read
 * those stored fields: one button reports the goods and the remaining supply to the callback, the
 * other opens the detail form. BuyGoods lowers the stored supply, so later clicks report the new
 * count.
 */
#include "world/exchange/NpcGoodsTemplate.h"

#include <cmath>

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonText.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "game/ErrorCodeManager.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Exchange.h"
#include "world/exchange/TradeColors.h"

namespace velmora {
namespace {

// A hair below zero, so that a profit of exactly 0 passes the gain test in ShowProfit and an even
// trade gets the gain icon.
constexpr float kEven = -0.000001f;

}  // namespace

NpcGoodsTemplate::NpcGoodsTemplate(Handle<SceneObject> root, ClickHandler callback)
    : m_Root(std::move(root)), m_Callback(std::move(callback)) {
  SetRootActive(true);
  // The root must hold these two keys, as the looked-up elements are used without a check.
  Element("Unlock")->GetComponent<CommonButton>()->OnClick.Add(this, &NpcGoodsTemplate::OnClick);
  Element("Detail")->GetComponent<CommonButton>()->OnClick.Add(this, &NpcGoodsTemplate::ShowDetail);
}

float NpcGoodsTemplate::Profit(int priceAtCity, int sellPrice) {
  // Goods that cost nothing at home would divide by zero: they show as an even trade.
  if (sellPrice == 0) return 0;
  // Goods that cost 100 at home and fetch 120 here give 20; at 75 they give -25.
  return static_cast<float>(priceAtCity - sellPrice) * 100.0f / static_cast<float>(sellPrice);
}

void NpcGoodsTemplate::Init(Ptr<const NpcExchangeGoods> goods, int amount, int cityId, EExchangeTabType tab) {
  // The fields are stored before the null check, so a hidden cell also forgets its former goods
  // and its click handlers do nothing.
  Goods = goods;
  GoodsAmount = amount;
  CityId = cityId;
  if (!goods) return SetRootActive(false);
  SetRootActive(true);
  SetSelectActive(false);
  Utility::SetSprite(Element("Avatar")->GetComponent<Image>(), AssetUtility::GetNpcExchangeIcon(goods->Avatar));
  SetText("Supply", std::to_string(amount));
  SetText("Name", goods->Name);
  if (tab == EExchangeTabType::ESell) {
    Element("SoldOut")->SetActive(false);
    Element("PriceFluctuation")->SetActive(true);
    const int price = goods->BuyPriceAtCity(cityId);
    SetText("Price", std::to_string(price));
    ShowProfit(price);
  } else if (tab == EExchangeTabType::EBuy) {
    Element("PriceFluctuation")->SetActive(false);
    SetText("Price", std::to_string(goods->SellPrice));
    Element("SoldOut")->SetActive(amount == 0);
  }
}

void NpcGoodsTemplate::ShowProfit(int priceAtCity) {
  const float profit = Profit(priceAtCity, Goods->SellPrice);
  const auto text = Element("Profit")->GetComponent<CommonText>();
  // The text drops the sign, and the colour and icon carry the direction instead: -25 reads
  // "25.0%" in the loss colour.
  text->SetText(Format("{0:F1}%", std::abs(profit)));
  text->SetColor(profit < 0 ? kTradeLossColor : kTradeGainColor);
  Element("GainIcon")->SetActive(profit > kEven);
  Element("LossIcon")->SetActive(profit < kEven);
}

void NpcGoodsTemplate::BuyGoods(int amount) {
  GoodsAmount -= amount;
  SetText("Supply", std::to_string(GoodsAmount));
  // Taking the last of the supply puts the mark on: with 5 left, BuyGoods(5) shows 0 and marks the
  // cell. Init takes the mark off again.
  if (GoodsAmount < 1) SetSelectActive(true);
}

void NpcGoodsTemplate::SetRootActive(bool isShow) const {
  if (m_Root && m_Root->ActiveSelf() != isShow) m_Root->SetActive(isShow);
}

void NpcGoodsTemplate::SetSelectActive(bool isShow) const {
  const auto mark = Element("Select");
  if (mark && mark->ActiveSelf() != isShow) mark->SetActive(isShow);
}

void NpcGoodsTemplate::OnClick() {
  if (!Goods) return;
  if (GoodsAmount == 0) return ErrorCodeManager::ShowLocalizedMessage("ShopRefreshTips1");
  if (m_Callback) m_Callback(Goods->ID, GoodsAmount);
}

void NpcGoodsTemplate::ShowDetail() {
  if (Goods) UIExtension::OpenUIForm(UIFormId::Goods, OpenGoodsFormControllerEvent{*Goods});
}

void NpcGoodsTemplate::SetText(std::string_view key, const std::string& text) const {
  Element(key)->GetComponent<CommonText>()->SetText(text);
}

Handle<SceneObject> NpcGoodsTemplate::Element(std::string_view key) const {
  return m_Root ? m_Root->GetComponent<ReferenceCollector>()->Get(key) : nullptr;
}

}  // namespace velmora
