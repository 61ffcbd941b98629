// Stands in for libFuzzer in ordinary builds: a short, repeatable run over a target's seeds and mutations of them.
// A target returns -1 for an input that it refuses at its first check, as libFuzzer allows. Every seed must be
// accepted, and so must a share of the mutants, or the run fails: a target that refuses nearly all it is given tests
// nothing beyond its first parser.

#include <algorithm>
#include <cctype>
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
// Of the mutants, in percent.
constexpr int kLeastAcceptedShare = 5;

struct Seed {
  std::string Name;
  std::string Bytes;
};

std::vector<Seed> ReadSeeds(const std::filesystem::path& folder) {
  std::vector<Seed> seeds;
  std::error_code noSeeds;
  for (const auto& file : std::filesystem::directory_iterator(folder, noSeeds)) {
    seeds.push_back({file.path().filename().string(), *ReadFile(file)});
  }
  std::ranges::sort(seeds, {}, &Seed::Name);
  return seeds;
}

// Inserts and removes runs of random bytes, which moves everything after them.
void Splice(std::string& input, Random& random) {
  const int at = random.Next(CountOf(input) + 1);
  const int removed = random.Next(4);
  std::string inserted(random.Next(12), '\0');
  for (char& byte : inserted) byte = static_cast<char>(random.Next(256));
  input.replace(at, removed, inserted);
}

// Changes a few bytes where they stand, so that lengths and offsets still hold.
void Overwrite(std::string& input, Random& random) {
  const int at = random.Next(CountOf(input));
  for (int i = at; i < std::min(CountOf(input), at + random.Next(1, 4)); ++i) {
    input[i] =
        random.Next(2) == 0 ? static_cast<char>(input[i] ^ (1 << random.Next(8))) : static_cast<char>(random.Next(256));
  }
}

// Replaces a digit with a digit, or a letter with a letter, so that a text keeps its shape.
void Retype(std::string& input, Random& random) {
  const int at = random.Next(CountOf(input));
  const auto byte = static_cast<unsigned char>(input[at]);
  if (std::isdigit(byte)) {
    input[at] = static_cast<char>('0' + random.Next(10));
  } else if (std::islower(byte)) {
    input[at] = static_cast<char>('a' + random.Next(26));
  } else if (std::isupper(byte)) {
    input[at] = static_cast<char>('A' + random.Next(26));
  }
}

// Copies a piece of the input over another of the same length.
void Transplant(std::string& input, Random& random) {
  const int length = std::min(CountOf(input), random.Next(1, 16));
  const int from = random.Next(CountOf(input) - length + 1);
  const int to = random.Next(CountOf(input) - length + 1);
  input.replace(to, length, input.substr(from, length));
}

std::string Mutate(std::string input, Random& random) {
  for (int edits = random.Next(1, 6); edits > 0; --edits) {
    const int kind = input.empty() ? 0 : random.Next(8);
    if (kind == 0) {
      Splice(input, random);
    } else if (kind < 3) {
      Overwrite(input, random);
    } else if (kind < 6) {
      Retype(input, random);
    } else {
      Transplant(input, random);
    }
  }
  return input;
}

bool IsAccepted(const std::string& input) {
  return LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size()) != -1;
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using namespace velmora;
  const auto seeds = ReadSeeds(argc > 1 ? argv[1] : "");
  int failures = 0;
  IsAccepted("");
  for (const Seed& seed : seeds) {
    if (IsAccepted(seed.Bytes)) continue;
    std::printf("The seed %s is refused.\n", seed.Name.c_str());
    ++failures;
  }

  std::vector<std::string> parents;
  for (const Seed& seed : seeds) parents.push_back(seed.Bytes);
  if (parents.empty()) parents.emplace_back();
  Random random(1);
  int accepted = 0;
  for (int run = 0; run < kRuns; ++run) accepted += IsAccepted(Mutate(parents[run % parents.size()], random));
  ResetAppStatics();

  std::printf("%d seeds and %d mutants ran clean; %d of the mutants were accepted.\n", CountOf(seeds), kRuns, accepted);
  if (accepted * 100 < kLeastAcceptedShare * kRuns) {
    std::printf("Fewer than %d%% of the mutants were accepted.\n", kLeastAcceptedShare);
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
