#pragma once

#include <string_view>

#include "base/Log.h"

// A run says a great deal, so its commentary is off unless the environment has VELMORA_PVE_TRACE. Errors, which mean
// broken content or a screen that asks for the impossible, always reach the log.
namespace velmora::pve::PveLog {

bool IsTracing();

template <class... Args>
void Info(LogPattern format, const Args&... args) {
  if (IsTracing()) Log::Info(format, args...);
}

template <class... Args>
void Warning(LogPattern format, const Args&... args) {
  if (IsTracing()) Log::Warning(format, args...);
}

template <class... Args>
void Error(LogPattern format, const Args&... args) {
  Log::Error(format, args...);
}

}  // namespace velmora::pve::PveLog
