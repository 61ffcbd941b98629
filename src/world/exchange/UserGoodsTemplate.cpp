/*
 * Drives one cell of the player's hold through elements looked up by key under the cell's root.
 * Init stores the goods and amount and chooses between a hidden, a locked and a filled cell.
 * SellGoods and SellRecall then change the stored amount and its text, and return the part they
 * could not move so that the caller can place it elsewhere. A click hands the cell itself to the
 * callback.
 */
#include "world/exchange/UserGoodsTemplate.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonText.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "panels/items/SLGItemHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Exchange.h"

namespace velmora {

UserGoodsTemplate::UserGoodsTemplate(Handle<SceneObject> root, ClickHandler callback)
    : m_Root(std::move(root)), m_Callback(std::move(callback)) {
  SetRootActive(true);
  Element("Unlock")->GetComponent<CommonButton>()->OnClick.Add(this, &UserGoodsTemplate::OnClick);
  Element("Detail")->GetComponent<CommonButton>()->OnClick.Add(this, &UserGoodsTemplate::ShowDetail);
}

void UserGoodsTemplate::Init(bool showSelect, Ptr<const NpcExchangeGoods> goods, int amount, int cityId,
                             EExchangeTabType tab) {
  Goods = goods;
  GoodsAmount = amount;
  CityId = cityId;
  // With no valid tab the fields are stored but the elements stay as they are.
  if (tab == EExchangeTabType::EInvalid) return;

  // While buying, an empty cell shows the room that is left.
  const bool isSelling = tab == EExchangeTabType::ESell;
  const bool hasGoods = static_cast<bool>(goods);
  // On the sell tab an empty cell is hidden. On the buy tab it stays visible with its Lock element
  // on.
  SetRootActive(hasGoods || !isSelling);
  Element("Lock")->SetActive(!hasGoods);
  Element("Unlock")->SetActive(hasGoods);
  if (hasGoods || isSelling) SetSelectActive(showSelect);
  if (hasGoods) Fill(isSelling);
}

int UserGoodsTemplate::SellGoods(int amount) {
  // A cell holding 30 that is asked for 50 gives up 30, drops to 0, gets the mark and returns 20.
  const int taken = std::min(GoodsAmount, amount);
  GoodsAmount -= taken;
  SetText("Supply", std::to_string(GoodsAmount));
  if (GoodsAmount < 1) SetSelectActive(true);
  return amount - taken;
}

int UserGoodsTemplate::SellRecall(int amount) {
  const int total = GoodsAmount + amount;
  // The cap limits what comes back: a cell 10 below it that is given 25 takes 10 and returns 15.
  GoodsAmount = std::min(total, ExchangeConst::CapacityCap);
  SetText("Supply", std::to_string(GoodsAmount));
  if (GoodsAmount > 0) SetSelectActive(false);
  return total - GoodsAmount;
}

void UserGoodsTemplate::SetRootActive(bool active) const {
  if (m_Root) m_Root->SetActive(active);
}

void UserGoodsTemplate::SetSelectActive(bool active) const {
  if (const auto mark = Element("Select")) mark->SetActive(active);
}

void UserGoodsTemplate::OnClick() {
  // The handler receives this cell, so it can call SellGoods or SellRecall on the very one that
  // was tapped.
  if (Goods && GoodsAmount != 0 && m_Callback) m_Callback(Goods->ID, GoodsAmount, *this);
}

void UserGoodsTemplate::ShowDetail() {
  if (Goods) UIExtension::OpenUIForm(UIFormId::Goods, OpenGoodsFormControllerEvent{*Goods});
}

// Goods must be set here, which Init ensures by calling this only for a cell with goods.
void UserGoodsTemplate::Fill(bool showsPrice) const {
  Utility::SetSprite(Element("Avatar")->GetComponent<Image>(), AssetUtility::GetNpcExchangeIcon(Goods->Avatar));
  SetText("Supply", Format("{0}/{1}", GoodsAmount, ExchangeConst::CapacityCap));
  SetText("Name", Goods->Name);
  Element("PriceGroup")->SetActive(showsPrice);
  if (showsPrice) SetText("Price", std::to_string(Goods->SellPrice));
}

void UserGoodsTemplate::SetText(std::string_view key, const std::string& text) const {
  Element(key)->GetComponent<CommonText>()->SetText(text);
}

Handle<SceneObject> UserGoodsTemplate::Element(std::string_view key) const {
  return m_Root ? m_Root->GetComponent<ReferenceCollector>()->Get(key) : nullptr;
}

}  // namespace velmora
