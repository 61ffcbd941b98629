#include "models/ServerTime.h"

#include <algorithm>
#include <limits>

#include "core/framework/ClientCoreTimeHelper.h"

namespace velmora {

int SecondsUntil(int64_t serverTicks) {
  // An instant more than 68 years ahead is as far as an int reaches, never a time past.
  return ClampSecondsToInt(std::max<int64_t>(WholeSecondsBetween(ClientCoreTimeHelper::ClientTicks(), serverTicks), 0));
}

int64_t WholeSecondsBetween(int64_t fromTicks, int64_t toTicks) {
  const __int128 ticks = static_cast<__int128>(toTicks) - fromTicks;
  return static_cast<int64_t>(ticks / ClientCoreTimeHelper::TicksPerSecond);
}

int ClampSecondsToInt(int64_t seconds) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<int64_t>(seconds, Limits::min(), Limits::max()));
}

}  // namespace velmora
