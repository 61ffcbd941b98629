#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/world/npccity/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(WorldNpccity,
    (ExchangeResult, 30),
    (TradeRoute, 32),
    (NpcCityHall, 40),
    (Invest, 41),
    (NpcCity, 75),
    (RouteDetails, 161),
    (DiscountResult, 175),
    (FirstDiscoveredCityMask, 184),
    (CancelLeastTradeRoute, 191),
    (NpcCityRecommend, 278),
    (NpcCityDetail, 279));
// clang-format on

}  // namespace velmora
