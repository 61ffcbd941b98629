#pragma once

#include "base/Log.h"
#include "core/framework/ReferencePool.h"

namespace velmora {

using IHotfixReference = IReference;
using HotfixReferencePoolInfo = ReferencePoolInfo;

// The game layer's pool. Events and messages are plain values and do not need it.
struct HotfixReferencePool : BasicReferencePool<HotfixReferencePool> {
  static void OnEmptyRelease() { Console::Write(Console::Kind::Error, "Reference is invalid."); }
};

}  // namespace velmora
