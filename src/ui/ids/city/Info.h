#pragma once

#include "ui/FormId.h"

// The forms whose rows are in content/tables/city/info/uidefination.txt. A new one takes the next free number
// (docs/adding-a-form.md) and goes at the end.
namespace velmora {

// clang-format off
VELMORA_FORM_IDS(CityInfo,
    (SLGResourceProduce, 28),
    (CityStore, 70),
    (CityMoreInfo, 71),
    (CitySimpleBuilding, 74),
    (AggregationBin, 147));
// clang-format on

}  // namespace velmora
