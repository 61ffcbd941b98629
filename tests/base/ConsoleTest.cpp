#include <gmock/gmock.h>

#include <cstdlib>

#include "base/Log.h"

namespace velmora {
namespace {

using testing::HasSubstr;
using testing::Not;

// The player's terminal is for errors; the traces and warnings still reach the log file and every listener.
TEST(Console, PrintsErrorsOnlyUnlessAskedForTheWholeLog) {
  if (std::getenv("VELMORA_VERBOSE")) GTEST_SKIP() << "VELMORA_VERBOSE asks for the whole log";
  std::vector<Console::Kind> heard;
  const int listener = Console::AddListener([&](Console::Kind kind, std::string_view) { heard.push_back(kind); });

  testing::internal::CaptureStderr();
  Log::Warning("passTime ={0}", 12);
  Log::Info("entering the harbour");
  Log::Error("the hold is flooded");
  const std::string quiet = testing::internal::GetCapturedStderr();
  EXPECT_THAT(quiet, Not(HasSubstr("passTime")));
  EXPECT_THAT(quiet, Not(HasSubstr("entering the harbour")));
  EXPECT_THAT(quiet, HasSubstr("[error] "));
  EXPECT_THAT(quiet, HasSubstr("the hold is flooded"));
  EXPECT_THAT(heard, testing::ElementsAre(Console::Kind::Warning, Console::Kind::Plain, Console::Kind::Error));

  Console::SetPrintThreshold(Console::Kind::Plain);
  testing::internal::CaptureStderr();
  Log::Warning("passTime ={0}", 13);
  Log::Info("entering the harbour");
  const std::string verbose = testing::internal::GetCapturedStderr();
  Console::SetPrintThreshold(Console::Kind::Error);
  EXPECT_THAT(verbose, HasSubstr("[warning] "));
  EXPECT_THAT(verbose, HasSubstr("passTime =13"));
  EXPECT_THAT(verbose, HasSubstr("entering the harbour"));
  Console::RemoveListener(listener);
}

}  // namespace
}  // namespace velmora
