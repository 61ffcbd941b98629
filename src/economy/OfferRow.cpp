/*
 * Fills one row with an item and a single visible button. ShowItem sets the texts and sprites,
 * ShowOffer picks the button and binds its action, and ShowPrice fills in the buy button's cost.
 * Call ShowPrice after ShowOffer, because ShowOffer enables every button again and would undo an
 * unavailable price.
 */
#include "economy/OfferRow.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRSlgprop.h"

namespace velmora {

void OfferRow::Init() { m_View.Bind(RC()); }

void OfferRow::ShowItem(const DRSlgprop& item, const std::string& description, int64_t count) {
  m_View.ItemName_Txt->SetText(item.Name);
  m_View.ItemDes_Txt->SetText(description);
  m_View.ItemNum_Txt->SetText(count > 0 ? std::to_string(count) : "");
  Utility::SetSprite(m_View.ItemIcon_Img, AssetUtility::GetSlgPropIconAsset(item.Texture));
  Utility::SetSprite(m_View.ItemBg_Img, AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_QualityBg{0}", item.Grade)));
}

void OfferRow::ShowOffer(Offer offer, const Action& action) {
  const std::pair<Offer, Handle<CommonButton>> buttons[] = {
      {Offer::Use, m_View.UseItem_Btn}, {Offer::UseForFree, m_View.UseItem_GreenBtn}, {Offer::Buy, m_View.Buy_Btn}};
  // All three buttons are reset, hidden ones too, so a recycled row keeps no disabled state or
  // action from its last use.
  for (const auto& [kind, button] : buttons) {
    button->Object().SetActive(kind == offer);
    button->SetEnabled(true);
    button->OnClick.Set(WhileInUse().Bind(action));
  }
}

void OfferRow::ShowPrice(int64_t diamonds, bool isAvailable) {
  m_View.Price_Txt->SetText(std::to_string(diamonds));
  m_View.Buy_Btn->SetEnabled(isAvailable);
  SetGray(m_View.BuyBG_Img.Get<CommonImage>(), !isAvailable);
}

void OfferRow::SetGray(const Handle<CommonImage>& image, bool gray) {
  gray ? Utility::ToGray(image) : Utility::ToNormal(image);
}

}  // namespace velmora
