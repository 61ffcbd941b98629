// Figures that both the cell pop-up and its detail panels show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/Markup.h"

namespace velmora {

struct GridDetailCollecterParam;

// What a fleet has taken aboard with `secondsLeft` of `totalSeconds` to go.
int CollectedAmount(const GridDetailCollecterParam& cell, float secondsLeft, float totalSeconds);
// What is still on the cell at this server time. After the end, the server's own figure.
int AmountLeft(const GridDetailCollecterParam& cell, int64_t nowTicks);
float SecondsBetween(int64_t fromTicks, int64_t toTicks);

// An attack's cost in action power beside what the player has; red if that is too little.
Markup ActionCostText(int cost, std::string_view normalColor);

}  // namespace velmora
