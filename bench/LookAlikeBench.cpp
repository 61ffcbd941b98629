// The captains' directory over a members list of 100 and of 20,000 captains, in the names an alliance's list holds:
// Latin, Cyrillic look-alikes, fullwidth letters, accents, Arabic and Hebrew. Each list is met as a members list is
// (the last list let go of, each member met with his key worked out), then every member is judged as his row shows him.
// The cost of a captain should not grow with the list: the key is worked out once from the name alone, and a look-alike
// is one look-up of it.
#include <array>
#include <cstdio>
#include <string>

#include "Timing.h"
#include "base/LookAlike.h"

namespace {

constexpr std::array<const char*, 8> kStems{
    "Ines Corvo", "M\u0430rlow", "\uFF29nes \uFF23orvo", "Ine\u0301s", "\u05E0\u05D5\u05E2\u05D4", "\u0646\u0648\u0631",
    "Wren",       "Bellamy"};

// Nanoseconds for each captain: meeting the list and judging each of its rows.
double NanosecondsPerCaptain(int count) {
  velmora::Captains captains;
  std::vector<velmora::ForeignText> names;
  names.reserve(count);
  for (int i = 0; i < count; ++i) names.emplace_back(std::string(kStems[i % kStems.size()]) + std::to_string(i / 3));
  constexpr int kRounds = 3;
  const auto start = velmora::RealClock::now();
  int alike = 0;
  for (int round = 0; round < kRounds; ++round) {
    captains.ForgetAll(velmora::Captains::Member);
    for (int i = 0; i < count; ++i) captains.Meet(velmora::Captains::Member, 1000000 + i, names[i]);
    for (int i = 0; i < count; ++i)
      alike += captains.Of(1000000 + i).Shows() == velmora::CaptainName::Look::NameWithId ? 1 : 0;
  }
  const double nanoseconds = velmora::NanosecondsEachSince(start, kRounds * count);
  if (alike == 0) std::fprintf(stderr, "No look-alikes were found among %d captains\n", count);
  return nanoseconds;
}

}  // namespace

int main() {
  std::printf("lookalike_ns_per_captain_100 %.0f\n", NanosecondsPerCaptain(100));
  std::printf("lookalike_ns_per_captain_20000 %.0f\n", NanosecondsPerCaptain(20000));
  return 0;
}
