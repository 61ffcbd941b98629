/*
 * Reads the trace switch once, at first use, for the whole process.
 */
#include "dungeon/PveLog.h"

#include <cstdlib>

namespace velmora::pve {

bool PveLog::IsTracing() {
  // Presence is what counts: a variable set to nothing still turns tracing on.
  static const bool kTracing = std::getenv("VELMORA_PVE_TRACE") != nullptr;
  return kTracing;
}

}  // namespace velmora::pve
