/*
 * Takes a purchase from the player's tap to the store's result, and works out prices and
 * first-purchase bonuses. TryPay has the store describe an unknown product, whose answer reaches
 * OnFetchProduct; Pay then asks the server for an order, the NsChargeRsp handler hands it to the
 * SDK, and OnPayResult ends it. PayingProduct is set from the first wait on, PayingOrder only once
 * the payment begins, and the two together decide whether another purchase may start.
 */
#include "models/shop/Charge.h"

#include <cmath>

#include "base/Containers.h"
#include "base/Parse.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/services/localization/LocalizationComponent.h"
#include "data/ChargeUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRRechargetable.h"
#include "data/rows/DRSystemlanguage.h"
#include "game/ErrorCodeManager.h"
#include "game/GameSetting.h"
#include "game/sdk/SDKComponent.h"
#include "messages/Recharge.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

using Currency = Charge::EChargeCurrency;

constexpr char kPaidText[] = "Recharge_Description_4";
// Shown for a failed payment and also when a purchase is refused because another is under way.
constexpr char kNotPaidText[] = "Recharge_Description_5";

struct CurrencyColumn {
  Currency Value;
  const char* Code;
  // How the table's price in it is written.
  const char* PriceFormat;
  // Points at the row's column for this currency, so that PriceOf can read the amount without a
  // case for each one.
  float DRRechargetable::*Price;
};

// Invlid and NUM have no entry, so a search for them finds nothing. A new currency needs a line
// here as well as its enum value.
constexpr CurrencyColumn kCurrencies[] = {
    {Currency::CNY, "CNY", "CNY {0}", &DRRechargetable::CNY}, {Currency::USD, "USD", "USD {0}", &DRRechargetable::USD},
    {Currency::SGD, "SGD", "SGD {0}", &DRRechargetable::SGD}, {Currency::MYR, "MYR", "MYR {0}", &DRRechargetable::MYR},
    {Currency::IDR, "IDR", "IDR {0}", &DRRechargetable::IDR}, {Currency::THB, "THB", "THB {0}", &DRRechargetable::THB},
    {Currency::HKD, "HKD", "HKD {0}", &DRRechargetable::HKD}, {Currency::KRW, "KRW", "KRW {0}", &DRRechargetable::KRW},
    {Currency::RUB, "RUB", "RUB {0}", &DRRechargetable::RUB},
};

// The one that the store last named or else the language's.
Currency StartingCurrency() {
  // A stored 0 is the number of Invlid and so counts as nothing stored.
  if (const int stored = GameSetting::GetInt(GameSetting::CURRENCY_TYPE)) return Currency{stored};
  const auto language = TableMgr::GetDataRow<DRSystemlanguage>(GameCore::Localization().Language());
  // Without a currency PriceOf finds no column, and only products that the store has described
  // have a price.
  if (!language) return Currency::Invlid;
  const Currency currency = Charge::StrToChargeCurrency(language->Currency);
  return currency == Currency::Invlid ? Currency::USD : currency;
}

bool BuildHasStore() {
  const std::string& sdkType = GameCore::BuiltinData().GameConfig.SdkType;
  return sdkType != "0" && sdkType != "2";
}

// Serves orders that never reached the store as well as payments that the store reports as failed;
// either way the server hears that the order was not paid.
void ReportFailure(const std::string& orderId) {
  SendRequest(Msg::NcChargeFailed({.OrderId = orderId}));
  ErrorCodeManager::ShowLocalizedMessage(kNotPaidText);
}

}  // namespace

std::string_view Charge::CurrencyCode(EChargeCurrency currency) {
  const auto column = FindIf(kCurrencies, [currency](const CurrencyColumn& each) { return each.Value == currency; });
  return column ? column->Code : "";
}

Currency Charge::StrToChargeCurrency(std::string_view code) {
  const auto column = FindIf(kCurrencies, [code](const CurrencyColumn& each) { return code == each.Code; });
  if (!column) Log::Warning("UnRecognize currencyType[{0}].", code);
  return column ? column->Value : Currency::Invlid;
}

void Charge::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<PlatformSDK::EAFetchProduct>(this, &Charge::OnFetchProduct);
  WhileAlive().Subscribe<PlatformSDK::EAPayResult>(this, &Charge::OnPayResult);
  WhileAlive().Subscribe<PlatformSDK::EAFetchFailed>(this, &Charge::OnFetchFailed);
}

void Charge::OnClear() {
  SDK = nullptr;
  ReceiveAward = false;
  FirstCharges.clear();
  // With a payment running, its product, order and payer stay, so that a result arriving after the
  // logout can still be matched. The store's descriptions stay in any case.
  DropUnlessPaying();
}

void Charge::InitData(const Msg::PbChargeInfo& info) {
  ReceiveAward = info.ReceiveReward;
  FirstCharges = info.FirstCharges;
  // Set before FetchAllProducts, which sends nothing without it.
  SDK = HotfixMain::SDK().Get<PlatformSDK>();
  // Comes before the fetch because the store's answers may put their own currency in its place.
  eChargeCurrency = StartingCurrency();
  if (ProductDic.empty()) FetchAllProducts();
  RestFirstCharges = NextBonusReset();
}

void Charge::FetchAllProducts() const {
  std::vector<std::string> productIds;
  for (const DRRechargetable& row : TableMgr::Rows<DRRechargetable>()) {
    // Price holds the store's product id, the key of ProductDic; the amounts are in the currency
    // columns.
    if (ChargeUtil::EChargeChannel{row.ChannelType} == ChargeUtil::ChargeChannel()) productIds.push_back(row.Price);
  }
  if (SDK) SDK->fetcProducts(productIds);
}

// A date that is past or unreadable gives kNever, so CheckFirstCharge leaves the list from the
// server as it is.
int64_t Charge::NextBonusReset() {
  const std::string text = GetStringConst(TableConst::FirstChargeReset);
  const auto date = DateTime::TryParse(text);
  if (!date) Log::Error("RechargetableDoubleRewardResetTime date error drConst.StrConstants = {0}", text);
  // The list empties once the clock has passed the date, so a login at its very tick still has the reset ahead.
  return date && ClientCoreTimeHelper::ClientTicks() <= date->Ticks() ? date->Ticks() : kNever;
}

bool Charge::CheckFirstCharge(const std::string& productId) {
  // The reset happens on the first check after the date. With the reset at tick 1000, the list
  // still stands at 1000 and is emptied at 1001; kNever then keeps later purchases from being
  // wiped again.
  if (ClientCoreTimeHelper::ClientTicks() > RestFirstCharges) {
    FirstCharges.clear();
    RestFirstCharges = kNever;
  }
  return !Contains(FirstCharges, productId);
}

// Tries the store's description first and then the table's column for eChargeCurrency. A described
// fee of 5.5 in USD reads "USD 5.5"; for an undescribed product with SGD in force, the amount
// comes from the row's SGD column.
Charge::Price Charge::PriceOf(int chargeId) const {
  const auto row = ChargeUtil::GetDRPrice(chargeId);
  if (!row) return {};
  if (const auto product = FindValue(ProductDic, row->Price))
    return {Format("{0} {1}", product->CurrencyType, product->FeeValue), product->FeeValue};
  const auto column = FindIf(kCurrencies, [this](const CurrencyColumn& each) { return each.Value == eChargeCurrency; });
  if (!column) return {};
  const float amount = (*row).*(column->Price);
  return {Format(column->PriceFormat, amount), amount};
}

std::string Charge::GetPrice(int chargeId) const {
  const Price price = PriceOf(chargeId);
  // The text tells whether there is a price at all; GetPriceNum gives 0 when there is none.
  return price.Text.empty() ? "undefine" : price.Text;
}

float Charge::GetPriceNum(int chargeId) const { return PriceOf(chargeId).Amount; }

bool Charge::TryPay(const std::string& productId) {
  if (!BuildHasStore()) {
    ErrorCodeManager::ShowLocalizedMessage("message1119");
  } else if (!SDK || !SDK->IsInited) {
    EAOfferToSignIn::FireNow();
  } else if (!PayingOrder.empty() || !PayingProduct.empty()) {
    // A product without an order means that the description or the order is still awaited; that
    // blocks a second purchase just as a running payment does.
    ErrorCodeManager::ShowLocalizedMessage(kNotPaidText);
  } else if (ProductDic.contains(productId)) {
    return Pay(productId);
  } else {
    // Set before the request, since OnFetchProduct knows the awaited answer by it.
    PayingProduct = productId;
    SDK->fetcProduct(productId);
  }
  return false;
}

// Tests the order alone and not PayingProduct, which is already set when OnFetchProduct goes on
// with a waiting purchase. True means that the order was asked for, not that anything is paid.
bool Charge::Pay(const std::string& productId) {
  if (!PayingOrder.empty()) {
    ErrorCodeManager::ShowLocalizedMessage(kNotPaidText);
    return false;
  }
  if (!ProductDic.contains(productId)) return false;
  PayingProduct = productId;
  SendRequest(Msg::NcChargeReq({.ProductId = productId}));
  return true;
}

void Charge::OnFetchProduct(const PlatformSDK::EAFetchProduct& answer) {
  // A repeated answer neither replaces the description nor starts a purchase.
  if (ProductDic.contains(answer.ProductId)) return;
  const bool isAwaited = answer.ProductId == PayingProduct;
  const auto fee = TryParse<float>(answer.FeeValue);
  // Text such as "inf" or "nan" can parse as a number, so the fee must be finite too. An awaited
  // purchase is given up here, or TryPay would go on refusing new ones.
  if (!fee || !std::isfinite(*fee)) {
    if (isAwaited) PayingProduct.clear();
    return Log::Error("OnFetchProduct faile ev.FeeValue{0}.", answer.FeeValue);
  }

  AdoptCurrency(StrToChargeCurrency(answer.CurrencyType));
  // Stored before Pay, which refuses a product that is not in the map.
  ProductDic[answer.ProductId] = {answer.Title, answer.Description, answer.CurrencyType, *fee};
  if (isAwaited) {
    Pay(answer.ProductId);
  } else {
    DropUnlessPaying();
  }
}

// A payment that has begun is in the store's hands, and ends only with its result.
void Charge::DropUnlessPaying() {
  if (PayingOrder.empty()) PayingProduct.clear();
}

void Charge::AdoptCurrency(Currency currency) {
  // An unknown code leaves the currency in force as it was.
  if (currency == Currency::Invlid) return;
  if (std::exchange(eChargeCurrency, currency) != currency) EAChangeCurrencyType::Fire();
  // Saved as the enum's number, SGD as 3 for instance, and cast back by StartingCurrency.
  // Reordering EChargeCurrency would change what saved settings mean.
  GameSetting::SetInt(GameSetting::CURRENCY_TYPE, static_cast<int>(currency));
}

void Charge::On(const Msg::NsChargeRsp& order) {
  // An order that comes during a payment is turned down without touching the fields of the running
  // one.
  if (!PayingOrder.empty()) return ReportFailure(order.OrderId);

  const auto product = FindValue(ProductDic, order.ProductId);
  if (!product || !SDK) {
    PayingProduct.clear();
    return ReportFailure(order.OrderId);
  }
  // Taken from the order again, because a logout or a failed fetch may have dropped it while the
  // server was answering.
  PayingProduct = order.ProductId;
  // From here DropUnlessPaying does nothing, and OnPayResult is what clears the purchase. Set
  // before the SDK is called, so the result finds it.
  PayingOrder = order.OrderId;
  m_PayerId = ModelManager::Get<UserInfo>().UserId;
  SDK->Pay(order.ProductId, 1, product->Title, product->Description, order.OrderId, Format("{0}", product->FeeValue),
           product->CurrencyType);
}

void Charge::OnPayResult(const PlatformSDK::EAPayResult& result) {
  // Both are emptied whatever the result, which lets the next purchase start; the copies serve the
  // rest of the method.
  const std::string product = std::exchange(PayingProduct, {});
  const std::string order = std::exchange(PayingOrder, {});
  if (!result.Result) return ReportFailure(order);

  // If another player has logged in meanwhile, the product must not use up that player's
  // first-purchase bonus. The message and the event follow all the same.
  const bool isOwn = !product.empty() && m_PayerId == ModelManager::Get<UserInfo>().UserId;
  if (isOwn && !Contains(FirstCharges, product)) FirstCharges.push_back(product);
  ErrorCodeManager::ShowLocalizedMessage(kPaidText);
  EAPaySuccess::Fire();
}

void Charge::On(const Msg::NsReceiveFirstReward&) {
  // Set on the server's answer; sending the request changes nothing here.
  ReceiveAward = true;
  EAReceiveFirstReward::Fire();
}

void Charge::NcReceiveFirstReward() { SendRequest(Msg::NcReceiveFirstReward()); }

}  // namespace velmora
