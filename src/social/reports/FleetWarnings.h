// What the warnings of fleets heading for the harbour share: which are pirates, their count-downs, what the kind of
// march says, and the camera's way out to sea.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/Delegate.h"

namespace velmora {

class CommonTimer;
class ReferenceCollector;
struct InvItemReportData;

// The turns of a fold's arrow, closed and open.
constexpr float kFoldedAngle = -90;
constexpr float kUnfoldedAngle = 180;

bool IsPirate(int64_t armyId);
// From now to a moment of the server's clock.
float SecondsToArrival(int64_t ticks);
// Counts down to the fleet's arrival, over the whole of its voyage.
void StartCountDown(CommonTimer& timer, const InvItemReportData& warning);
// What the kind of march says: its icon, its title and its sentence.
void ShowMarchKind(ReferenceCollector& rc, const InvItemReportData& warning, std::string_view icon,
                   std::string_view title, std::string_view sentence);
// The camera goes there at once on the sea, and a second after leaving the harbour or an NPC city.
void FromTheSea(Action action);

}  // namespace velmora
