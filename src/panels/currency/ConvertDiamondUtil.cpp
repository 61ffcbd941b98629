/*
 * Prices a shortfall in diamonds by dividing it by a rate and rounding up. The rates come from the
 * constants table, except the fixed one for currencies without their own. Research items are
 * instead multiplied by a whole price per item.
 */
#include "panels/currency/ConvertDiamondUtil.h"

#include <cmath>

#include "base/Numeric.h"
#include "data/TableConst.h"
#include "messages/Player.h"

namespace velmora {
namespace {

// Being below 1, this rate raises the price: one unit costs 1 / 0.01 = 100 diamonds.
constexpr float kOtherCurrencyRate = 0.01f;

// A rate is the quantity that one diamond buys.
int64_t Price(int64_t amount, float rate) {
  // A started diamond counts in full: at a rate of 100, an amount of 250 gives 2.5 and costs 3.
  // Amounts below 1 cost nothing. A float holds whole numbers exactly only up to 16,777,216, so
  // larger amounts may be rounded before the division; switching to double could change the price.
  return amount < 1 ? 0 : ToLong(std::ceil(static_cast<float>(amount) / rate));
}

float RateOf(Msg::EMoneyType type) {
  using enum Msg::EMoneyType;
  switch (type) {
    case MtGold: return GetFloatConst(TableConst::ResourceConversionGold);
    case MtIron: return GetFloatConst(TableConst::ResourceConversionIron);
    case MtFish: return GetFloatConst(TableConst::ResourceConversionFish);
    case MtWood: return GetFloatConst(TableConst::ResourceConversionWood);
    case MtStone: return GetFloatConst(TableConst::ResourceConversionStone);
    default: return kOtherCurrencyRate;
  }
}

}  // namespace

int64_t ConvertDiamondUtil::ConvertWith(Msg::EMoneyType type, int64_t amount) { return Price(amount, RateOf(type)); }

int64_t ConvertDiamondUtil::ConvertWithTime(int64_t seconds) {
  return Price(seconds, GetFloatConst(TableConst::ResourceConversionTime));
}

int64_t ConvertDiamondUtil::ConvertWithAcPower(int64_t actionPoints) {
  return Price(actionPoints, GetFloatConst(TableConst::ResourceConversionAction));
}

int64_t ConvertDiamondUtil::ConvertWithExp(int64_t experience) {
  return Price(experience, GetFloatConst(TableConst::ResourceConversionExp));
}

int64_t ConvertDiamondUtil::ConverWithTechCenter(int64_t researchItems) {
  return researchItems * GetIntConst(TableConst::ResearchItemConversionResource);
}

}  // namespace velmora
