// Stands in for libFuzzer in ordinary builds: a short, repeatable run over a target's seeds and mutations of them.

#include <algorithm>
#include <cstdio>
#include <vector>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Files.h"
#include "base/Random.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace velmora {
namespace {

constexpr int kRuns = 500;

std::vector<std::string> ReadSeeds(const std::filesystem::path& folder) {
  std::vector<std::string> seeds{""};
  std::error_code noSeeds;
  for (const auto& file : std::filesystem::directory_iterator(folder, noSeeds)) seeds.push_back(*ReadFile(file));
  std::ranges::sort(seeds);
  return seeds;
}

std::string Mutate(std::string input, Random& random) {
  for (int edits = random.Next(1, 6); edits > 0; --edits) {
    const int at = random.Next(CountOf(input) + 1);
    const int removed = random.Next(4);
    std::string inserted(random.Next(12), '\0');
    for (char& byte : inserted) byte = static_cast<char>(random.Next(256));
    input.replace(at, removed, inserted);
  }
  return input;
}

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  const auto seeds = ReadSeeds(argc > 1 ? argv[1] : "");
  Random random(1);
  for (const auto& seed : seeds) Run(seed);
  for (int run = 0; run < kRuns; ++run) Run(Mutate(seeds[run % seeds.size()], random));
  ResetAppStatics();
  std::printf("%d inputs ran clean\n", CountOf(seeds) + kRuns);
}
