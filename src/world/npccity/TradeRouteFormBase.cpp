/*
 * Holds what the forms after a trade share: keeping the trade's outcome, showing the merchant, and
 * filling a route question's benefit. A form binds its elements in OnInit, through BindMerchant or
 * BindQuestion, before OnOpen writes to them. OnOpen then stores the result, and derived forms
 * check HasResult before filling their own part.
 */
#include "world/npccity/TradeRouteFormBase.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"

namespace velmora {

int ProposedGoods(const ExchangeResult& result) {
  return result.BetterTradeRouteGoods ? result.BetterTradeRouteGoods->first : 0;
}

// A purchase in Port Merrow with a route of sailcloth proposed in place of the player's route of salt cod.
ExchangeResult TradeRouteFormBase::Sample() {
  return {.Gain = 0.125,
          .BuyAmount = 1260,
          .SellAmount = 0,
          .Interest = 40,
          .Cash = 98740,
          .City = 1,
          .BetterTradeRouteGoods = std::pair{12, 350},
          .IsMajorShareholder = true,
          .OriginalPrice = 1400,
          .LeastTradeRouteGoods = TradeRoute{11, 3, 120}};
}

void TradeRouteFormBase::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto result = OpenedWith<Parameters>(userData);
  m_HasResult = static_cast<bool>(result);
  // Emptied when there is no outcome, so that a form used again does not keep the previous trade.
  m_Result = result ? *result : Parameters{};
  if (!result) return Close();
  SetAvatarAndNameByCityId(m_Result.City);
}

void TradeRouteFormBase::BindMerchant(Handle<CommonImage> avatar, Handle<CommonText> name) {
  m_BossAvatar = std::move(avatar);
  m_BossName = std::move(name);
}

void TradeRouteFormBase::SetAvatarAndNameByCityId(int cityId) {
  const auto city = CityManager::GetCity(cityId);
  if (!city) return Log::Error("CityManager Missing city id {0}", cityId);
  Utility::SetSprite(m_BossAvatar, AssetUtility::GetStandAsset(city->ExchangeBossPic));
  m_BossName->SetText(city->ExchangeBossName);
}

void TradeRouteQuestion::OnOpen(const UserData& userData) {
  TradeRouteFormBase::OnOpen(userData);
  // The base may already have asked to close, hence the check. Benefit comes from the derived
  // form, which chooses the route it asks about.
  if (HasResult()) m_Benefit->SetText(std::to_string(Benefit()));
}

}  // namespace velmora
