#include "economy/OfferRow.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {

void OfferRow::ShowItem(const DRSlgprop& item, const std::string& description, int64_t count) {
  RC().Get<Text>("ItemName_Txt")->SetText(item.Name);
  RC().Get<Text>("ItemDes_Txt")->SetText(description);
  RC().Get<Text>("ItemNum_Txt")->SetText(count > 0 ? std::to_string(count) : "");
  Utility::SetSprite(RC().Get<Image>("ItemIcon_Img"), AssetUtility::GetSlgPropIconAsset(item.Texture));
  Utility::SetSprite(RC().Get<Image>("ItemBg_Img"),
                     AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_QualityBg{0}", item.Grade)));
}

void OfferRow::ShowOffer(Offer offer, const Action& action) {
  static constexpr std::pair<Offer, std::string_view> kButtons[] = {
      {Offer::Use, "UseItem_Btn"}, {Offer::UseForFree, "UseItem_GreenBtn"}, {Offer::Buy, "Buy_Btn"}};
  for (const auto& [kind, key] : kButtons) {
    const auto button = RC().Get<Button>(key);
    button->Object().SetActive(kind == offer);
    button->SetEnabled(true);
    button->OnClick.Set(WhileInUse().Bind(action));
  }
}

void OfferRow::ShowPrice(int64_t diamonds, bool isAvailable) {
  RC().Get<Text>("Price_Txt")->SetText(std::to_string(diamonds));
  RC().Get<Button>("Buy_Btn")->SetEnabled(isAvailable);
  SetGray("BuyBG_Img", !isAvailable);
}

void OfferRow::SetGray(std::string_view image, bool gray) {
  gray ? Utility::ToGray(RC().Get<Image>(image)) : Utility::ToNormal(RC().Get<Image>(image));
}

}  // namespace velmora
