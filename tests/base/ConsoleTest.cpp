#include <gmock/gmock.h>

#include <cstdlib>
#include <stdexcept>

#include "base/DateTime.h"
#include "base/Log.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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
  Clock::Freeze(DateTime(2026, 1, 5), Clock::Reading::StandsStill);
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
  Clock::Freeze(DateTime(2026, 2, 1), Clock::Reading::StandsStill);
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

// The log's back end as its files see it.
struct BackEnd : ILogHelper {
  void Log(InternalLogLevel level, std::string_view message) override { lines.emplace_back(level, message); }
  std::vector<std::pair<InternalLogLevel, std::string>> lines;
};

// A line is made where something takes it: the back end from its lowest level up, a listener from the kind it names
// (and each hears only those). One that nothing takes goes nowhere, and Log::Writes says so beforehand, so that its
// values need not be made.
TEST(Console, WritesALineOnlyWhereItIsTaken) {
  if (std::getenv("VELMORA_VERBOSE")) GTEST_SKIP() << "VELMORA_VERBOSE prints every line";
  struct WarningsAndUp : BackEnd {
    InternalLogLevel Lowest() const override { return InternalLogLevel::Warning; }
  };
  const auto backEnd = MakeRef<WarningsAndUp>();
  Log::SetLogHelper(backEnd);
  std::vector<std::string> errors;
  const int errorsOnly = Console::AddListener([&](Console::Kind, std::string_view text) { errors.emplace_back(text); },
                                              Console::Kind::Error);
  EXPECT_FALSE(Log::Writes(InternalLogLevel::Info));
  EXPECT_TRUE(Log::Writes(InternalLogLevel::Warning));
  Log::Debug("sounding {0}", 12);
  Log::Info("entering the harbour");
  Log::Warning("a squall");
  Log::Error("the hold is flooded");
  ASSERT_EQ(backEnd->lines.size(), 2u);
  EXPECT_EQ(backEnd->lines[0], std::pair(InternalLogLevel::Warning, std::string("a squall")));
  EXPECT_THAT(errors, testing::ElementsAre(HasSubstr("the hold is flooded")));

  std::vector<std::string> everything;
  const int all = Console::AddListener([&](Console::Kind, std::string_view text) { everything.emplace_back(text); });
  EXPECT_TRUE(Log::Writes(InternalLogLevel::Debug));
  Log::Info("leaving the harbour");
  EXPECT_THAT(everything, testing::ElementsAre(HasSubstr("leaving the harbour")));
  Console::RemoveListener(all);
  EXPECT_FALSE(Log::Writes(InternalLogLevel::Info));

  Log::SetLogHelper(nullptr);
  EXPECT_FALSE(Log::Writes(InternalLogLevel::Warning));
  EXPECT_TRUE(Log::Writes(InternalLogLevel::Error));
  Console::RemoveListener(errorsOnly);
}

// An exception that nothing handles, thrown every frame, is limited as a repeated error is: its first lines reach the
// listeners and the log's files as they always did, the rest are counted, and what comes after it stays in the files.
// A storm of one type whose texts vary does not hide the first line of another type.
TEST(Console, WritesAnExceptionOfEveryFrameAFewTimesWithItsCount) {
  Clock::Freeze(DateTime(2026, 3, 1), Clock::Reading::StandsStill);
  const auto backEnd = MakeRef<BackEnd>();
  Log::SetLogHelper(backEnd);
  std::vector<std::pair<Console::Kind, std::string>> heard;
  const int listener = Console::AddListener([&](Console::Kind kind, std::string_view text) {
    if (kind >= Console::Kind::Error) heard.emplace_back(kind, text);
  });
  const std::runtime_error aground("aground off the cape");
  for (int frame = 0; frame < 1000; ++frame) {
    Console::WriteException(aground);
    Console::WriteException(std::out_of_range(Format("no berth {0}", frame)));
    Clock::Advance(TimeSpan::FromSeconds(0.05));
  }
  Console::WriteException(NullReferenceError("Empty Ref<Ship> was dereferenced."));
  Log::Error("the hold is flooded at {0}", 3);

  const std::string agroundLine = "Exception: aground off the cape\nstd::runtime_error";
  const auto inFiles = [&](std::string_view text) {
    return std::ranges::count(backEnd->lines, std::pair{InternalLogLevel::Fatal, std::string(text)});
  };
  EXPECT_EQ(inFiles(agroundLine), 5);
  EXPECT_EQ(std::ranges::count(
                heard, std::pair{Console::Kind::Exception, std::string("std::runtime_error: aground off the cape")}),
            5);
  EXPECT_EQ(inFiles("Exception: no berth 19\nstd::out_of_range"), 1);
  EXPECT_EQ(inFiles("Exception: no berth 20\nstd::out_of_range"), 0);
  EXPECT_EQ(inFiles("Exception: Empty Ref<Ship> was dereferenced.\nNullReferenceError"), 1);
  EXPECT_EQ(heard.at(heard.size() - 2),
            std::pair(Console::Kind::Exception, std::string("NullReferenceError: Empty Ref<Ship> was dereferenced.")));
  EXPECT_EQ(backEnd->lines.size(), 27u);
  EXPECT_EQ(backEnd->lines.back(), std::pair(InternalLogLevel::Error, std::string("the hold is flooded at 3")));

  Clock::Advance(TimeSpan::FromSeconds(11));
  Log::Info("a minute later");
  EXPECT_EQ(inFiles(agroundLine + " [and 995 more like it in 61 s]"), 1);
  EXPECT_EQ(inFiles("Exception: no berth 999\nstd::out_of_range [and 980 more like it in 61 s]"), 1);
  EXPECT_EQ(backEnd->lines.size(), 30u);
  // A count is not an exception of its own: a crash report is made of each exception's line.
  EXPECT_EQ(std::ranges::count(heard, Console::Kind::Exception, &std::pair<Console::Kind, std::string>::first), 26);
  Console::RemoveListener(listener);
  Log::SetLogHelper(nullptr);
}

// The console's own lines are limited as the log's are, by their pattern and kind: a server that sends one notice every
// frame, with new values each time, leaves its first lines and a count, and another pattern's line still comes through.
// They stay out of the log's files, counts and all, and keep their counts apart from the log's lines of the same text.
TEST(Console, WritesAStormOfOneConsolePatternAFewTimesWithItsCount) {
  Clock::Freeze(DateTime(2026, 4, 1), Clock::Reading::StandsStill);
  Log::Info("the old windows are closed");
  const auto backEnd = MakeRef<BackEnd>();
  Log::SetLogHelper(backEnd);
  std::vector<std::pair<Console::Kind, std::string>> heard;
  const int listener = Console::AddListener([&](Console::Kind kind, std::string_view text) {
    if (!text.starts_with("id:")) heard.emplace_back(kind, text);
  });
  const auto count = [&](Console::Kind kind, std::string_view text) {
    return std::ranges::count(heard, std::pair{kind, std::string(text)});
  };
  const auto starting = [&](std::string_view start) {
    return std::ranges::count_if(heard, [&](const auto& line) { return line.second.starts_with(start); });
  };
  for (int frame = 0; frame < 1000; ++frame) {
    Console::Write(Console::Kind::Error, "ns.KingCityId{0}", 3000 + frame);
    Console::Write(Console::Kind::Error, "Reference is invalid.");
    for (const std::string& method : {std::to_string(frame), std::string("login")}) {
      Console::Write(Console::Kind::Plain, "AndroidController {0}", method);
    }
    Clock::Advance(TimeSpan::FromSeconds(0.05));
  }
  Console::Write(Console::Kind::Warning, "The log file {0} was a link; the log is written to a file of its own.",
                 "client.log");
  Log::Error("Reference is invalid.");

  EXPECT_EQ(starting("ns.KingCityId"), 20);
  EXPECT_EQ(count(Console::Kind::Error, "ns.KingCityId3019"), 1);
  EXPECT_EQ(count(Console::Kind::Error, "Reference is invalid."), 5);
  EXPECT_EQ(starting("AndroidController "), 1000);
  EXPECT_EQ(heard.back(), std::pair(Console::Kind::Warning, std::string("The log file client.log was a link; the log "
                                                                        "is written to a file of its own.")));
  EXPECT_EQ(backEnd->lines, (std::vector{std::pair(InternalLogLevel::Error, std::string("Reference is invalid."))}));

  Clock::Advance(TimeSpan::FromSeconds(11));
  Console::Write(Console::Kind::Plain, "a minute later");
  EXPECT_EQ(count(Console::Kind::Error, "ns.KingCityId3999 [and 980 more like it in 61 s]"), 1);
  EXPECT_EQ(count(Console::Kind::Error, "Reference is invalid. [and 995 more like it in 61 s]"), 1);
  EXPECT_EQ(count(Console::Kind::Plain, "AndroidController login [and 1000 more like it in 61 s]"), 1);
  EXPECT_EQ(heard.size(), 1030u);
  EXPECT_EQ(backEnd->lines.size(), 1u);
  Console::RemoveListener(listener);
  Log::SetLogHelper(nullptr);
}

// Callers that log a text made at run time share a pattern such as "{0}", so the log tells them apart by where they
// write from: a storm at one place is limited as before, and a line of the same pattern from another place is still
// written, whatever the storm. The same holds for a fixed text written from two places.
TEST(Console, LimitsAStormAtOnePlaceAndStillWritesThatPatternFromAnother) {
  struct Case {
    const char* name;
    void (*storm)(int frame);
    void (*other)();
    int frames;
    int written;
    const char* counted;
    const char* otherLine;
  };
  const Case kCases[] = {
      {"an error made at run time", [](int frame) { Log::Error("{0}", Format("asset {0} is missing", frame)); },
       [] { Log::Error("{0}", "the chat server refused the login"); }, 1000, 20,
       "asset 999 is missing [and 980 more like it in 61 s]", "the chat server refused the login"},
      {"a trace made at run time", [](int frame) { Log::Info("{0}", Format("packet {0}", frame)); },
       [] { Log::Info("{0}", "the harbour is open"); }, 2000, 1000, "packet 1999 [and 1000 more like it in 61 s]",
       "the harbour is open"},
      {"a console error made at run time",
       [](int frame) { Console::Write(Console::Kind::Error, "{0}", Format("datagram {0} is no log event", frame)); },
       [] { Console::Write(Console::Kind::Error, "{0}", "the zip file is cut short"); }, 1000, 20,
       "datagram 999 is no log event [and 980 more like it in 61 s]", "the zip file is cut short"},
      {"a fixed text", [](int) { Log::Error("Reference is invalid."); }, [] { Log::Error("Reference is invalid."); },
       1000, 5, "Reference is invalid. [and 995 more like it in 61 s]", "Reference is invalid."},
  };
  DateTime start(2026, 5, 1);
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    Clock::Freeze(start);
    std::vector<std::string> heard;
    const int listener = Console::AddListener([&](Console::Kind, std::string_view text) {
      const size_t message = text.find(",message:");
      heard.emplace_back(text.starts_with("id:") && message != std::string_view::npos ? text.substr(message + 9)
                                                                                      : text);
    });
    for (int frame = 0; frame < test.frames; ++frame) {
      test.storm(frame);
      Clock::Advance(TimeSpan::FromSeconds(50.0 / test.frames));
    }
    const size_t written = heard.size();
    test.other();
    EXPECT_EQ(written, static_cast<size_t>(test.written));
    EXPECT_THAT(std::vector(heard.begin() + static_cast<ptrdiff_t>(written), heard.end()),
                testing::ElementsAre(test.otherLine));

    Clock::Advance(TimeSpan::FromSeconds(11));
    Log::Info("a minute later");
    EXPECT_EQ(std::ranges::count(heard, std::string(test.counted)), 1);
    Console::RemoveListener(listener);
    start = start + TimeSpan::FromSeconds(3600);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
