#include <gmock/gmock.h>

#include <cstdlib>

#include "base/DateTime.h"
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

// A fault that a server repeats every frame is written a few times and then counted, so the rest of the log stays; and
// so is one that varies only in its values.
TEST(Console, WritesARepeatedWarningOnceWithItsCount) {
  Clock::Freeze(DateTime(2026, 1, 5));
  std::vector<std::string> heard;
  const int listener = Console::AddListener([&](Console::Kind kind, std::string_view text) {
    if (kind >= Console::Kind::Warning) heard.emplace_back(text);
  });
  for (int frame = 0; frame < 1000; ++frame) {
    Log::Error("MsgId:{0} not exist", 2147422772);
    Log::Warning("MsgId:{0} is odd", frame);
    Log::Info("a frame");
    Clock::Advance(TimeSpan::FromSeconds(0.05));
  }
  EXPECT_EQ(heard.size(), 25u);
  EXPECT_THAT(heard.at(8), HasSubstr("MsgId:2147422772 not exist"));
  EXPECT_THAT(heard.at(24), HasSubstr("MsgId:19 is odd"));

  Clock::Advance(TimeSpan::FromSeconds(11));
  Log::Info("a minute later");
  Log::Error("MsgId:{0} not exist", 2147422772);
  EXPECT_THAT(heard, testing::Contains(HasSubstr("MsgId:2147422772 not exist [and 995 more like it in 61 s]")));
  EXPECT_THAT(heard, testing::Contains(HasSubstr("MsgId:999 is odd [and 980 more like it in 61 s]")));
  EXPECT_THAT(heard.back(), testing::EndsWith("MsgId:2147422772 not exist"));
  EXPECT_EQ(heard.size(), 28u);
  Console::RemoveListener(listener);
}

}  // namespace
}  // namespace velmora
