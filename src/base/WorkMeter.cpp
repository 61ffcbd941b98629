/*
 * Keeps a step count and its limit in one Meter, which the functions here reach through AppStatic.
 */
#include "base/WorkMeter.h"

#include <string>

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct Meter {
  uint64_t Steps = 0;
  uint64_t Limit = 0;
};

}  // namespace

void WorkMeter::Step() {
  Meter& meter = AppStatic<Meter>();
  // Counting comes before comparing, so a limit of 0 is not met.
  if (++meter.Steps == meter.Limit) {
    throw WorkLimitExceeded("A frame took more than " + std::to_string(meter.Limit) + " steps.");
  }
}

uint64_t WorkMeter::Steps() { return AppStatic<Meter>().Steps; }

void WorkMeter::SetLimit(uint64_t steps) { AppStatic<Meter>().Limit = steps; }

void detail::CountMissedIndex() { WorkMeter::Step(); }

}  // namespace velmora
