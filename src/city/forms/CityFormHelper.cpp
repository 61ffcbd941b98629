/*
 * Gives the building forms shared answers on durations, stock, protected amounts, diamond prices
 * and levels. Each answer is worked out on the call from the player's models and the constants
 * table; nothing is kept here in between.
 */
#include "city/forms/CityFormHelper.h"

#include "base/Numeric.h"
#include "core/framework/TextUtility.h"
#include "data/TableConst.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserAttr.h"
#include "models/player/UserCurrency.h"
#include "panels/currency/ConvertDiamondUtil.h"

namespace velmora {

std::string CityFormHelper::Duration(int seconds) {
  return Utility::Text::FormatTime(seconds, "{0}D {1:D2}:{2:D2}:{3:D2}");
}

int64_t CityFormHelper::Stock(Msg::EMoneyType type) {
  return ModelManager::Get<UserCurrency>().GetCurrenciesValue(type);
}

int CityFormHelper::ProtectedAmount(Msg::EMoneyType type) {
  const auto& player = ModelManager::Get<UserAttr>();
  switch (type) {
    case Msg::EMoneyType::MtFish: return ToInt(player.GetStoreKeepFoodCount());
    case Msg::EMoneyType::MtWood: return ToInt(player.GetStoreKeepWoodCount());
    case Msg::EMoneyType::MtStone: return ToInt(player.GetStoreKeepStoneCount());
    case Msg::EMoneyType::MtIron: return ToInt(player.GetStoreKeepIronCount());
    // Money other than the four resources counts as wholly unprotected.
    default: return 0;
  }
}

int64_t CityFormHelper::DiamondsForShortage(Msg::EMoneyType type, int64_t need) {
  // With 500 needed and 300 in stock, the price is that of the missing 200.
  return ConvertDiamondUtil::ConvertWith(type, need - Stock(type));
}

int64_t CityFormHelper::DiamondsForTime(float seconds) {
  // The constant is a price per minute: 61 seconds round up to 2 minutes and cost twice the
  // constant, and 0 seconds cost nothing.
  return ToLong(GetFloatConst(TableConst::SpeedUpDiamonds) * std::ceil(seconds / 60));
}

int CityFormHelper::BuildingLevel(Msg::EBuildingType type) {
  const auto building = ModelManager::Get<UserCity>().GetBuilding(type);
  // A recorded level of 0 is raised as well, so the result is at least 1.
  return building ? std::max(building->Level, 1) : 1;
}

}  // namespace velmora
