/*
 * Spreads a seed over a table of 55 numbers and draws by subtracting one slot from another,
 * writing each result back. The other draws rest on Next(), so the number and order of calls
 * decide what follows. NewGuid stands apart and takes its bits from std::random_device.
 */
#include "base/Random.h"

#include <cstdlib>
#include <limits>
#include <random>

#include "base/AppStatic.h"
#include "base/DateTime.h"
#include "base/Format.h"

namespace velmora {
namespace {

constexpr int32_t kBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeed = 161803398;
constexpr int kLength = 55;

int32_t Wrap(int32_t difference) { return difference < 0 ? difference + kBig : difference; }

struct SharedRandom {
  Random generator{static_cast<int32_t>(Clock::UtcNow().Ticks() / kTicksPerMillisecond)};
};

}  // namespace

Random::Random(int32_t seed) {
  // The lowest int32_t has no positive counterpart, so kBig stands in. Seeds 5 and -5 give one
  // sequence.
  int32_t previous = kSeed - (seed == std::numeric_limits<int32_t>::min() ? kBig : std::abs(seed));
  m_State[kLength] = previous;
  int32_t current = 1;
  for (int i = 1; i < kLength; ++i) {
    // 21 and 55 share no factor, so the steps 21, 42, 8, ... fill slots 1 to 54 once each. Slot 0
    // stays unused.
    int32_t& slot = m_State[21 * i % kLength];
    slot = current;
    current = Wrap(previous - current);
    previous = slot;
  }
  for (int round = 0; round < 4; ++round) {
    for (int i = 1; i <= kLength; ++i) m_State[i] = Wrap(m_State[i] - m_State[1 + (i + 30) % kLength]);
  }
}

Random& Random::Shared() { return AppStatic<SharedRandom>().generator; }

int32_t Random::Next() {
  m_Next = m_Next % kLength + 1;
  m_Lag = m_Lag % kLength + 1;
  const int32_t difference = m_State[m_Next] - m_State[m_Lag];
  // A result of kBig would make NextDouble return 1, so it is lowered by one.
  return m_State[m_Next] = difference == kBig ? kBig - 1 : Wrap(difference);
}

int32_t Random::Next(int32_t min, int32_t maxExclusive) {
  if (min > maxExclusive) throw ClientCoreException(Format("Range {0} to {1} is invalid.", min, maxExclusive));
  const int64_t range = int64_t{maxExclusive} - min;
  // Wider ranges use up two draws instead of one.
  if (range <= kBig) return static_cast<int32_t>(NextDouble() * static_cast<double>(range)) + min;

  // One draw has only 31 bits, so a second one gives it a sign.
  int32_t sample = Next();
  if (Next() % 2 == 0) sample = -sample;
  // Shifts the sample to 0 through 2 * kBig - 2, so the fraction stays below 1.
  const double fraction = (sample + (kBig - 1.0)) / (2.0 * kBig - 1.0);
  return static_cast<int32_t>(static_cast<int64_t>(fraction * static_cast<double>(range)) + min);
}

double Random::NextDouble() { return Next() * (1.0 / kBig); }

float Random::Range(float min, float max) { return min + (max - min) * static_cast<float>(NextDouble()); }

std::string NewGuid() {
  std::random_device entropy;
  const uint32_t a = entropy(), b = entropy(), c = entropy(), d = entropy();
  // The fixed 4 marks a random id, and 0x8000 over 14 bits makes the fourth group run from 8000 to
  // bfff.
  return Format("{0:x8}-{1:x4}-4{2:x3}-{3:x4}-{4:x4}{5:x8}", a, b >> 16, b & 0xFFF, 0x8000 | c >> 18, c & 0xFFFF, d);
}

}  // namespace velmora
