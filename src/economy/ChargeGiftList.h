#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "messages/Forward.h"

namespace velmora {

// Which gift packs of an activity can be shown now. The gift pack screen lists them, and the activity centre opens
// that screen only when there is one.
struct RechargeGiftPackList {
  // Gift ids in table order; none without an activity.
  static std::optional<std::vector<int>> GetShowChargeList(int activityType, const Msg::PbActivity* activity);
  // Seconds since the year 1 at which the pack was offered, or -1 while it has not been.
  static int64_t GetGiftStartTime(int activityId, int giftId);
};

}  // namespace velmora
