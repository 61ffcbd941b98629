/*
 * Dresses a row of the speed-up dialog according to its item's type, which decides the
 * description, the count, the button and, for one type, the price. The dialog later changes the
 * finish-now price and the free row's state through SetTxt and SetUsable.
 */
#include "economy/speedup/SpeedUpItem.h"

#include "data/TableConst.h"
#include "data/rows/DRSlgprop.h"
#include "economy/speedup/SpeedUpRules.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/helpers/UIHelper.h"
#include "panels/items/SLGItemHelper.h"

namespace velmora {
namespace {

// The seconds that the item takes off, priced by the started minute.
int FixedPriceOf(const DRSlgprop& item) {
  return SpeedUpRules::PriceOf(SLGItemHelper::GetAttributeValue(item, ItemAttributeEnum::FixedDiamondDesBuilding),
                               GetIntConst(TableConst::SpeedUpDiamonds));
}

}  // namespace

void SpeedUpItem::Setup(const UserData& userData) {
  OfferRow::Setup(userData);
  const auto& [item, onChosen] = *SetupWith<Param>(userData);
  // Each row starts gray and unusable, until the dialog finds that the free finish can be taken.
  SetUsable(false);
  switch (static_cast<Msg::EItemType>(item->Type)) {
    case Msg::EItemType::ItImmediateCompletion: ShowItem(*item, item->Des, 0); return ShowOffer(Offer::Buy, onChosen);
    case Msg::EItemType::ItFixedDiamondDesTimeBuilding:
      ShowItem(*item, item->Des.GetString(FixedPriceOf(*item)), 0);
      ShowOffer(Offer::Buy, onChosen);
      return SetTxt(FixedPriceOf(*item));
    case Msg::EItemType::ItFreeTime:
      // The text wants minutes: 300 free seconds read as 5.
      ShowItem(*item, item->Des.GetString(UIHelper::FreeAccelerationTime() / 60), 0);
      return ShowOffer(Offer::UseForFree, onChosen);
    default:
      // Only these items are owned in numbers, so the others pass 0 as their count.
      ShowItem(*item, item->Des, ModelManager::Get<UserBagModel>().GetItemNumById(item->Id));
      return ShowOffer(Offer::Use, onChosen);
  }
}

void SpeedUpItem::SetUsable(bool usable) {
  m_IsCanuse = usable;
  SetGray(m_View.UserItemBG_Img.Get<CommonImage>(), !usable);
}

}  // namespace velmora
