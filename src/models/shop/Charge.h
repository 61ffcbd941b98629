#pragma once

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "game/sdk/PlatformSDK.h"
#include "models/ServerModel.h"

namespace velmora {

// Buying for real money, one purchase at a time: the store describes the product, the server issues an order, and the
// store takes the payment. The goods come from the server.
class Charge : public ServerModel<Charge> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcReceiveFirstReward();

  enum class EChargeCurrency { Invlid, CNY, USD, SGD, MYR, IDR, THB, HKD, KRW, RUB, NUM };

  // As the store describes it.
  struct Product {
    std::string Title;
    std::string Description;
    std::string CurrencyType;
    float FeeValue = 0;
  };

  struct EAPaySuccess : HotfixGameEventArgs<EAPaySuccess> {};
  struct EAChangeCurrencyType : HotfixGameEventArgs<EAChangeCurrencyType> {};
  struct EAReceiveFirstReward : HotfixGameEventArgs<EAReceiveFirstReward> {};
  // The store cannot take a payment before the player signs in to an account: he is offered the account's settings.
  struct EAOfferToSignIn : HotfixGameEventArgs<EAOfferToSignIn> {};

  static EChargeCurrency StrToChargeCurrency(std::string_view code);
  // The three letters of a currency; none for Invlid.
  static std::string_view CurrencyCode(EChargeCurrency currency);

  void InitData(const Msg::PbChargeInfo& info);

  // True when the order has been asked for at once. If the store must describe the product first, the purchase goes
  // on with its answer.
  bool TryPay(const std::string& productId);
  bool Pay(const std::string& productId);

  // Whether the product's bonus for a first purchase is still to be had.
  bool CheckFirstCharge(const std::string& productId);
  bool IsFirstCharge() const { return FirstCharges.empty(); }
  // The store's price where it is known, and otherwise the table's. The text starts with the currency's code.
  std::string GetPrice(int chargeId) const;
  float GetPriceNum(int chargeId) const;

  using Handles = Messages<Msg::NsChargeRsp, Msg::NsReceiveFirstReward>;
  void On(const Msg::NsChargeRsp& order);
  void On(const Msg::NsReceiveFirstReward& message);

  // The reward for the first recharge has been received.
  bool ReceiveAward = false;
  // Of the table's prices.
  EChargeCurrency eChargeCurrency = EChargeCurrency::USD;

 protected:
  void OnInit() override;
  void OnClear() override;

 private:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  struct Price {
    // Starts with the currency's code.
    std::string Text;
    float Amount = 0;
  };

  void OnFetchProduct(const PlatformSDK::EAFetchProduct& answer);
  void OnFetchFailed() { DropUnlessPaying(); }
  void OnPayResult(const PlatformSDK::EAPayResult& result);

  void DropUnlessPaying();
  void FetchAllProducts() const;
  void AdoptCurrency(EChargeCurrency currency);
  static int64_t NextBonusReset();
  // Without a text when there is no price.
  Price PriceOf(int chargeId) const;

  // By product id. It is the store's word, and so outlasts a login.
  std::map<std::string, Product> ProductDic;
  Ptr<PlatformSDK> SDK;
  // The purchase under way, and its order once the payment has begun.
  std::string PayingProduct;
  std::string PayingOrder;
  // The result may come after another player has logged in.
  int64_t m_PayerId = 0;
  // The products bought since the bonuses were last reset, and the time of the next reset.
  std::vector<std::string> FirstCharges;
  int64_t RestFirstCharges = kNever;
};

}  // namespace velmora
