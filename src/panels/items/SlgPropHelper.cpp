/*
 * Decides how a cost in items would be met, and shows or reports it. Each check first compares the
 * bag with the wanted number; if that falls short, PriceOf prices the whole number in one currency
 * and Price compares the sum with the player's balance. Bag and balance are read from the models
 * on each call, so a result holds only until they change.
 */
#include "panels/items/SlgPropHelper.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgitemprice.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"

namespace velmora {
namespace {

struct Price {
  bool IsAffordable() const { return ModelManager::Get<UserCurrency>().GetCurrenciesValue(Currency) >= Amount; }

  Msg::EMoneyType Currency;
  int64_t Amount;
};

bool Owns(int itemId, int num) { return ModelManager::Get<UserBagModel>().GetItemNumById(itemId) >= num; }

std::optional<Price> PriceOf(int itemId, int num) {
  if (const auto row = TableMgr::FindDataRow<DRSlgitemprice>(itemId)) {
    // Widened before the multiplication, so that a large cost doesn't overflow an int: 3,000 items
    // at 1,000,000 come to 3,000,000,000.
    return Price{static_cast<Msg::EMoneyType>(row->Itempricetype), int64_t{num} * row->Itemprice};
  }
  Log::Error("Can't find drItemPrice itemId = {0}.", itemId);
  return std::nullopt;
}

}  // namespace

bool SlgPropHelper::CostSlgprop(int tableId, int num, const Handle<Image>& image, const Handle<Text>& typeText,
                                const Handle<Text>& numText) {
  // Called only once the rows needed are found, so a failed look-up leaves the elements as they
  // were.
  const auto show = [&](const std::string& icon, const Markup& name, const ShownText& amount) {
    if (image) Utility::SetSprite(image, icon);
    if (typeText) typeText->SetText(Localize("Consume", name));
    if (numText) numText->SetText(amount);
  };
  if (Owns(tableId, num)) {
    const auto item = TableMgr::FindDataRow<DRSlgprop>(tableId);
    if (!item) {
      Log::Error("Can't find drSlgProp itemid = {0}.", tableId);
      return false;
    }
    show(AssetUtility::GetSlgPropIconAsset(item->Texture), Markup::OfGame(item->Name), std::to_string(num));
    return true;
  }
  // Owning 3 of 5 items priced at 10 costs 50, since the 3 don't count towards it.
  const auto price = PriceOf(tableId, num);
  if (!price) return false;
  const auto currency = TableMgr::FindDataRow<DRSlgcurrency>(price->Currency);
  if (!currency) {
    Log::Error("Can't find drCurrency type = {0}.", static_cast<int>(price->Currency));
    return false;
  }
  show(AssetUtility::GetCardIconAsset(currency->Icon), Markup::OfGame(currency->Name),
       Format(price->IsAffordable() ? "{0}"_markup : "<color=#b52b2e><b>{0}</b></color>"_markup, price->Amount));
  return price->IsAffordable();
}

// A shortage of currency brings a message; a missing price only writes the log entry of PriceOf
// and returns false.
bool SlgPropHelper::CostSlgprop(int tableId, int num) {
  if (Owns(tableId, num)) return true;
  const auto price = PriceOf(tableId, num);
  if (!price) return false;
  if (!price->IsAffordable()) ErrorCodeManager::ShowMessage(GetNotEntoghtErrorCode(price->Currency));
  return price->IsAffordable();
}

bool SlgPropHelper::CanPay(int tableId, int num) {
  if (Owns(tableId, num)) return true;
  const auto price = PriceOf(tableId, num);
  // A missing price counts as unable to pay.
  return price && price->IsAffordable();
}

ErrorCode SlgPropHelper::GetNotEntoghtErrorCode(Msg::EMoneyType type) {
  using enum Msg::EMoneyType;
  switch (type) {
    case MtDiamond: return ErrorCode::ErrNotEnoughDiamond;
    case MtIron: return ErrorCode::ErrNotEnoughIron;
    case MtFish: return ErrorCode::ErrNotEnoughFish;
    case MtWood: return ErrorCode::ErrNotEnoughWood;
    case MtStone: return ErrorCode::ErrNotEnoughStone;
    case MtLeagueCoin: return ErrorCode::ErrNotEnoughLeagueCoin;
    // Currencies without a code of their own share the general one.
    default: return ErrorCode::ErrNotEnoughMoney;
  }
}

}  // namespace velmora
