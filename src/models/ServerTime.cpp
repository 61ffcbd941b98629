#include "models/ServerTime.h"

#include <algorithm>

#include "core/framework/ClientCoreTimeHelper.h"

namespace velmora {

int SecondsUntil(int64_t serverTicks) {
  return ClientCoreTimeHelper::ToSeconds(std::max<int64_t>(serverTicks - ClientCoreTimeHelper::ClientTicks(), 0));
}

}  // namespace velmora
