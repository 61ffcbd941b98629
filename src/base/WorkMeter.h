#pragma once

#include <cstdint>

#include "base/Exception.h"

namespace velmora {

// Counts the steps that a number from outside can multiply: rows sought in the tables, and checked indexes that miss.
// A frame takes some thousands; a loop that a hostile count drives takes billions. The count never stops the client:
// only a test sets a limit, so that such a loop fails it at once instead of running for hours.
class WorkMeter {
 public:
  // Past the limit, throws WorkLimitExceeded.
  static void Step();
  static uint64_t Steps();
  // The count at which Step throws; 0 for none.
  static void SetLimit(uint64_t steps);
};

class WorkLimitExceeded : public ClientCoreException {
 public:
  using ClientCoreException::ClientCoreException;
};

namespace detail {
// Out of line, so that the checked index stays small where it hits.
void CountMissedIndex();
}  // namespace detail

}  // namespace velmora
