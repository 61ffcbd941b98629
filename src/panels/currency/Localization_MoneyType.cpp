/*
 * Looks up the localized name of a currency by a text key fixed for each type. The keys follow no
 * common pattern ("goldname", but "Diamondsname"), so a new currency needs its own case to get a
 * name.
 */
#include "panels/currency/Localization_MoneyType.h"

#include "core/services/localization/Localize.h"
#include "messages/Player.h"

namespace velmora {

Markup Localization_MoneyType::ToLocalization(Msg::EMoneyType type) {
  using enum Msg::EMoneyType;
  switch (type) {
    case MtGold: return Localize("goldname");
    case MtDiamond: return Localize("Diamondsname");
    case MtIron: return Localize("ironname");
    case MtFish: return Localize("fishname");
    case MtWood: return Localize("woodname");
    case MtStone: return Localize("stonename");
    default: return {};
  }
}

}  // namespace velmora
