// What the speed-up dialog offers for a queue, and at which price.
#pragma once

#include <optional>
#include <vector>

#include "base/Ref.h"
#include "data/rows/Forward.h"
#include "panels/params/SpeedUpParameters.h"

namespace velmora::SpeedUpRules {

using Items = std::vector<Ptr<const DRSlgprop>>;

// In seconds, to the tick where the queue is timed so.
struct QueueTime {
  double Remaining = 0;
  double Total = 0;
};

bool IsMarch(Msg::ESpeedUpTypeEnum queue);
// What the models say of the queue; nothing when it is not running.
std::optional<QueueTime> TimeOf(const SpeedUpParameters& queue);

// From the bag: finishing now, finishing for free, the item nearest to the time left, then the rest by kind and time.
Items ItemsFor(Msg::ESpeedUpTypeEnum queue, int remainingSeconds);
bool IsItemUseOverNeedValue(const DRSlgprop& item, int remainingSeconds);
// Diamonds for every minute that has begun.
int PriceOf(int seconds, int pricePerMinute);

struct FinishNow {
  bool Free = false;
  int Price = 0;
};
// Finishing a queue with that many seconds left, of which the last freeSeconds cost nothing: free once it is within
// them, and otherwise the minutes before them paid in diamonds.
FinishNow FinishNowOf(int remainingSeconds, int freeSeconds, int pricePerMinute);

}  // namespace velmora::SpeedUpRules
