#include <future>
#include <thread>

#include "core/services/log/LogHelper.h"
#include "core/services/log/UdpLogReceiver.h"
#include "core/support/CoreFixture.h"
#include "engine/app/DeviceInfo.h"
#include "engine/storage/StoragePaths.h"
#include "support/OddFiles.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using namespace LogDll;
using testing::HasSubstr;

struct LogTest : CoreFixture {
  static void Configure(const std::string& appenders) {
    Log::SetLogHelper(MakeRef<LogHelper>("<Logging>" + appenders + "</Logging>"));
  }
  static std::string LogFile(const char* name) {
    return ReadFile(StoragePaths::Instance().Cache / "Logs" / name).value_or("");
  }
};

TEST_F(LogTest, FilesRollAndStayInTheirFolder) {
  Configure(R"(<CacheRollingFileAppender File="a.log" MaxFileSize="16" MaxBackups="1" Layout="%v" Threshold="Info"/>
               <Nonsense/>
               <CacheFileAppender File="../../b.log" Layout="%l %v"/>)");
  for (const char* line : {"first line", "second line", "third line"}) Log::Info("{0}", line);
  Log::Debug("detail");
  EXPECT_EQ(LogFile("a.log"), "third line\n");
  EXPECT_EQ(LogFile("a.1.log"), "second line\n");
  EXPECT_EQ(LogFile("a.2.log"), "");
  EXPECT_THAT(LogFile("b.log"), HasSubstr("info third line\ndebug detail\n"));
  EXPECT_TRUE(m_Log.Contains("without its Nonsense"));
}

// The lowest threshold of the appenders that open is the lowest level that the log takes; the default is Debug.
TEST_F(LogTest, TakesLinesFromItsAppendersLowestThreshold) {
  const std::pair<const char*, InternalLogLevel> cases[] = {
      {R"(<CacheFileAppender File="a.log" Threshold="Warning"/><CacheFileAppender File="b.log" Threshold="Error"/>)",
       InternalLogLevel::Warning},
      {R"(<CacheFileAppender File="a.log"/>)", InternalLogLevel::Debug},
      {R"(<CacheFileAppender File="a.log" Threshold="Error"/><Nonsense Threshold="Debug"/>)", InternalLogLevel::Error},
      {"", InternalLogLevel::Fatal},
  };
  for (const auto& [appenders, lowest] : cases) {
    EXPECT_EQ(LogHelper("<Logging>" + std::string(appenders) + "</Logging>").Lowest(), lowest) << appenders;
  }
}

// A full disk costs the log's lines while it lasts, once on the console, and neither the file nor the lines after it.
TEST_F(LogTest, AFullDiskIsToldOnceAndTheFileTakesLinesAgainOnceThereIsRoom) {
  const std::filesystem::path file = StoragePaths::Instance().Cache / "Logs" / "full.log";
  ASSERT_TRUE(WriteFileAtomically(file, "earlier\n"));
  Configure(R"(<CacheRollingFileAppender File="full.log" MaxFileSize="100000" MaxBackups="1" Layout="%v"/>)");
  {
    const SimulatedFullDisk full;
    for (int line = 0; line < 250; ++line) Log::Info("lost {0}", line);
  }
  EXPECT_EQ(m_Log.Problems().size(), 1u);
  EXPECT_TRUE(m_Log.Contains("The log file cannot be written (No space left on device)"));

  for (int line = 0; line < 60; ++line) Log::Info("kept {0}", line);
  const std::string kept = LogFile("full.log");
  EXPECT_THAT(kept, testing::StartsWith("earlier\n300 lines of the log were lost"));
  EXPECT_THAT(kept, testing::EndsWith("kept 59\n"));
  EXPECT_EQ(m_Log.Problems().size(), 1u);
  m_Log.Clear();
}

// Whatever stands where the log and its older files go, the log starts without waiting on it, writes to a file of its
// own and to nothing outside its folder: a link is replaced, its target untouched, and anything else is kept aside.
TEST_F(LogTest, TheLogWritesOnlyToAFileOfItsOwn) {
  namespace fs = std::filesystem;
  using namespace testing_odd_files;
  const fs::path logs = StoragePaths::Instance().Cache / "Logs";
  const TemporaryFolder outside;
  for (const OddFile kind : kOddFiles) {
    for (const char* name : {"odd.log", "odd.1.log"}) {
      SCOPED_TRACE(Format("{0} in place of {1}", NameOf(kind), name));
      fs::remove_all(logs);
      fs::remove_all(outside.Path() / "outside-folder");
      if (!MakeOddFile(kind, logs / name, outside.Path())) continue;  // a device, where a test may not make one
      EXPECT_TRUE(EndsWellInChild([] {
        Configure(R"(<CacheRollingFileAppender File="odd.log" MaxFileSize="30" MaxBackups="1" Layout="%v"/>)");
        for (const char* line : {"a line of the log", "another line of the log"}) Log::Info("{0}", line);
        Log::SetLogHelper(nullptr);
        return true;
      }));
      EXPECT_EQ(LogFile("odd.log"), "another line of the log\n");
      EXPECT_EQ(LogFile("odd.1.log"), "a line of the log\n");
      EXPECT_TRUE(IsOutsideUntouched(outside.Path()));
      const bool isLink = kind == OddFile::LinkOutOfFolder || kind == OddFile::LinkToFolder;
      EXPECT_EQ(fs::exists(fs::symlink_status(logs / (std::string(name) + ".unreadable"))), !isLink);
    }
  }
}

// Two clients that log to one folder roll its files by their length on the disk, so that none passes its bound, and
// each goes on in the file that bears the name after the other rolled it.
TEST_F(LogTest, TwoClientsRollOneLogByItsLengthOnTheDisk) {
  const auto appender = [] {
    return MakeRef<LogHelper>(
        R"(<Logging><CacheRollingFileAppender File="two.log" MaxFileSize="100" MaxBackups="3" Layout="%v"/></Logging>)");
  };
  const auto first = appender();
  const auto second = appender();
  for (int line = 0; line < 12; ++line) {
    (line % 2 == 0 ? first : second)->Log(InternalLogLevel::Info, Format("line {0:D2} of twelve", line));
  }
  for (const char* name : {"two.log", "two.1.log", "two.2.log"}) {
    EXPECT_LE(LogFile(name).size(), 100u) << name;
  }
  EXPECT_THAT(LogFile("two.log"), testing::EndsWith("line 11 of twelve\n"));
  EXPECT_THAT(LogFile("two.1.log"), testing::StartsWith("line 05 of twelve\n"));
}

// The log and its older files, each as it rolls, stay in the data folder whatever link stands in the way.
TEST_F(LogTest, TheLogAndItsOlderFilesStayInsideTheDataFolder) {
  using namespace testing_odd_files;
  for (const char* name : {"Cache/Logs/d.log", "Cache/Logs/d.1.log", "Cache/Logs/d.2.log"}) {
    const auto faults = DetoursLeadingOut(name, [](const std::filesystem::path& root) {
      StoragePaths::Instance().UseFolder(root);
      Configure(R"(<CacheRollingFileAppender File="d.log" MaxFileSize="30" MaxBackups="2" Layout="%v"/>)");
      for (const char* line : {"the first line of the log", "the second line", "the third line"})
        Log::Info("{0}", line);
      Log::SetLogHelper(nullptr);
      return LogFile("d.log") == "the third line\n" && LogFile("d.1.log") == "the second line\n" &&
             LogFile("d.2.log") == "the first line of the log\n";
    });
    EXPECT_THAT(faults, testing::IsEmpty()) << name;
  }
}

TEST_F(LogTest, TheReceiverGetsWhatSeveralThreadsLog) {
  // The time stamp is compared with the clock to the tick.
  Clock::StandStill();
  constexpr size_t kLines = 20;
  std::set<std::string> messages;
  std::promise<std::pair<TerminalInfo, LoggingData>> last;
  UdpLogReceiver receiver(0);
  receiver.AddMessageReceived([](const auto&, const auto&) { throw std::runtime_error("ignored"); });
  receiver.AddMessageReceived([&](const TerminalInfo& terminal, const LoggingData& data) {
    if (messages.insert(data.Message).second && messages.size() == 2 * kLines) last.set_value({terminal, data});
  });
  receiver.Start();
  UdpLogReceiver rival(receiver.LocalPort());
  EXPECT_THROW(rival.Start(), std::system_error);
  EXPECT_FALSE(rival.Started());

  DeviceInfo::Instance().Name = "an unknown box";
  DeviceInfo::Instance().Model = "Sloop";
  Configure(Format(R"(<UdpRemotingAppender RemoteAddress="127.0.0.1" RemotePort="{0}"/>)", receiver.LocalPort()));
  const auto logLines = [](const char* name) {
    for (size_t line = 0; line < kLines; ++line) Log::Info("{0} {1}", name, line);
  };
  std::jthread other(logLines, "port");
  logLines("starboard");

  auto arrival = last.get_future();
  ASSERT_EQ(arrival.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  const auto [terminal, data] = arrival.get();
  EXPECT_THAT(terminal.ToString(), testing::StartsWith("Sloop[127.0.0.1:"));
  EXPECT_EQ(data.Level, Level::INFO);
  EXPECT_EQ(data.LoggerName, "Log");
  EXPECT_EQ(data.TimeStamp, Clock::Now());
}

TEST_F(LogTest, OnlyAWholeLogEventIsRead) {
  const LoggingData data{
      .Level = Level::WARN,
      .Message = std::string(300, 'x') + "風",
      .LocationInfo = {{"Ship", "Sail", "Ship.cpp", 7}, {{"Crew", "Haul"}, {"Crew", "Rest", "f", 2}}},
      .TimeStamp = Clock::Now()};
  const std::string datagram = data.ToDatagram();
  EXPECT_EQ(LoggingData::FromDatagram(datagram), data);
  // A text's length takes a further byte at each power of 128.
  for (const size_t length : {127, 128, 16'383, 16'384}) {
    LoggingData sized = data;
    sized.Message = std::string(length, 'y');
    EXPECT_EQ(LoggingData::FromDatagram(sized.ToDatagram()), sized) << length;
  }

  for (size_t size = 0; size < datagram.size(); ++size) {
    EXPECT_THROW(LoggingData::FromDatagram(datagram.substr(0, size)), DatagramError) << size;
  }
  std::string foreign = datagram;
  foreign.replace(foreign.find("LogDll.LoggingData"), 6, "System");
  EXPECT_THROW(LoggingData::FromDatagram(foreign), DatagramError);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
