#include "models/ServerTime.h"

#include <algorithm>
#include <limits>

#include "core/framework/ClientCoreTimeHelper.h"

namespace velmora {

int SecondsUntil(int64_t serverTicks) {
  // An instant more than 68 years ahead is as far as an int reaches, never a time past.
  return static_cast<int>(std::min<int64_t>(
      ClientCoreTimeHelper::ToSeconds(std::max<int64_t>(serverTicks - ClientCoreTimeHelper::ClientTicks(), 0)),
      std::numeric_limits<int>::max()));
}

}  // namespace velmora
