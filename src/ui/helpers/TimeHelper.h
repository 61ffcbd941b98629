#pragma once

#include "core/framework/ClientCoreTimeHelper.h"

namespace velmora {

// The screens read the same server clock as the core.
class TimeHelper : public ClientCoreTimeHelper {
 public:
  static int64_t ToLongSeconds(int64_t ticks) { return ticks / kTicksPerSecond; }
};

}  // namespace velmora
