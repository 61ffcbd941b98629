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

// A trace is written every time at the rates of normal play, however alike its lines; a flood of one pattern is held
// to its budget of lines or bytes in a minute and counted, as from a server that sends a thousand messages a frame.
// Warnings keep their own, smaller budget.
TEST(Console, HoldsAFloodOfOneTraceToItsBudgetAndCountsTheRest) {
  struct Case {
    const char* name;
    InternalLogLevel level;
    int perSecond;
    int seconds;
    size_t contextBytes;
    int written;
  };
  constexpr Case kCases[] = {
      {"a login's messages", InternalLogLevel::Info, 300, 1, 1000, 300},
      {"a message a second", InternalLogLevel::Info, 1, 60, 0, 60},
      {"a flood of messages", InternalLogLevel::Info, 5'000, 1, 0, 1000},
      {"a flood of long messages", InternalLogLevel::Info, 5'000, 1, 8192, 64},
      {"a flood of details", InternalLogLevel::Debug, 5'000, 1, 0, 1000},
      {"a flood of warnings", InternalLogLevel::Warning, 5'000, 1, 0, 20},
  };
  Clock::Freeze(DateTime(2026, 2, 1));
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> heard;
    const int listener = Console::AddListener([&](Console::Kind, std::string_view text) {
      if (text.find("Receive packet") != std::string_view::npos) heard.emplace_back(text);
    });
    const std::string context(test.contextBytes, 'x');
    const int total = test.perSecond * test.seconds;
    for (int line = 0; line < total; ++line) {
      switch (test.level) {
        case InternalLogLevel::Debug: Log::Debug("Receive packet id:{0} {1}", line, context); break;
        case InternalLogLevel::Info: Log::Info("Receive packet id:{0} {1}", line, context); break;
        default: Log::Warning("Receive packet id:{0} {1}", line, context);
      }
      Clock::Advance(TimeSpan(kTicksPerSecond / test.perSecond));
    }
    ASSERT_EQ(std::ssize(heard), test.written);
    EXPECT_THAT(heard.back(), HasSubstr(Format("Receive packet id:{0} ", test.written - 1)));

    Clock::Advance(TimeSpan::FromSeconds(61 - test.seconds));
    Log::Info("a minute later");
    if (test.written < total) {
      ASSERT_EQ(std::ssize(heard), test.written + 1);
      EXPECT_THAT(heard.back(), HasSubstr(Format("Receive packet id:{0} ", total - 1)));
      EXPECT_THAT(heard.back(), testing::EndsWith(Format("[and {0} more like it in 61 s]", total - test.written)));
    } else {
      EXPECT_EQ(std::ssize(heard), test.written);
    }
    Console::RemoveListener(listener);
  }
}

}  // namespace
}  // namespace velmora
