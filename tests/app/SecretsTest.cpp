// Nothing that would let someone else play as the player, or use the game's accounts elsewhere, is written anywhere
// that people read: the console, the log's files and datagrams, crash reports, the statistics and the debug console.
#include <filesystem>
#include <mutex>
#include <regex>
#include <set>

#include "app/support/ClientFixture.h"
#include "base/Files.h"
#include "base/Scope.h"
#include "base/Strings.h"
#include "base/Trackable.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "core/services/log/LogHelper.h"
#include "core/services/log/UdpLogReceiver.h"
#include "engine/app/DeviceInfo.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StoragePaths.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/ProcedureEvents.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "messages/Chat.h"
#include "platform/Analytics.h"
#include "support/DriveProcess.h"
#include "support/LogCapture.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

std::string FilesIn(const fs::path& folder) {
  std::string text;
  std::error_code none;
  for (const auto& file : fs::recursive_directory_iterator(folder, none)) text += ReadFile(file).value_or("") + "\n";
  return text;
}

class SecretsTest : public ClientFixture, public Trackable {
 public:
  using Handles = Messages<Msg::NsOmMsgBindAccount>;
  void On(const Msg::NsOmMsgBindAccount& binding) {
    AddSecret("the chat token", binding.Token);
    AddSecret("the chat key", binding.PublicKey);
  }

 protected:
  void SetUp() override {
    ClientFixture::SetUp();
    m_Datagrams.Start();
    m_Datagrams.AddMessageReceived([this](const LogDll::TerminalInfo&, const LogDll::LoggingData& event) {
      const std::lock_guard lock(m_DatagramMutex);
      m_DatagramText += event.Message + "\n" + event.ExceptionString + "\n";
    });
    const std::string everyAppender =
        Format(R"(<Logging><CacheFileAppender File="everything.log"/><UdpRemotingAppender RemoteAddress="127.0.0.1" )"
               R"(RemotePort="{0}"/></Logging>)",
               m_Datagrams.LocalPort());
    Log::SetLogHelper(MakeRef<LogHelper>(everyAppender));
    m_Listening.Subscribe<EALoginSuccess>(
        this, [this](const EALoginSuccess& login) { AddSecret("the gate's token", login.Token); });
    HotfixMain::NetHelper().AddHandler(m_Listening, this);
    // From now on its console keeps what is logged.
    m_Debugger = &GameComponentManager::StartComponent<DebuggerComponent>();
    m_Player.Advance(0.1f);
  }

  void AddSecret(std::string name, std::string value) {
    if (!value.empty()) m_Secrets.emplace_back(std::move(name), std::move(value));
  }

  // Binds the guest to an account of the publisher, and logs in to that account.
  void BindAndLogInAgain() {
    m_Client.Open("SettingAccount");
    m_Player.Tap("SettingAccount/BtnBinding");
    m_Player.ExpectText("SettingAccount/AccountInfo", "*bound*");
    m_Player.Tap("SettingAccount/BtnUserCenter");
    m_Player.Tap("Confirm/Confirm");
    m_Player.WaitOpen("Login");
    m_Player.Tap("Login/EnterButton");
    AwaitCity();
  }

  // What the debug console keeps, and its pages as they show.
  std::string DebuggerText() {
    std::string shown;
    for (const LogNode& line : m_Debugger->GetRecentLogs()) shown += line.LogMessage + "\n";
    m_Debugger->ActiveWindow = true;
    m_Debugger->ShowFullWindow = true;
    for (const char* page :
         {"Console", "Information/System", "Information/Environment", "Information/Screen", "Information/Graphics",
          "Information/Other/Scene", "Information/Other/Path", "Profiler/Summary", "Other/Settings"}) {
      EXPECT_TRUE(m_Debugger->SelectDebuggerWindow(page)) << page;
      m_Player.Advance(0.1f);
      for (const auto& text : SceneTree::Instance().Find("Debugger")->GetComponentsInChildren<Text>()) {
        shown += text->GetText() + "\n";
      }
    }
    return shown;
  }

  static std::string AnalyticsText() {
    std::string text;
    for (const Analytics::Event& event : Analytics::Recorded()) {
      text += event.Name + "\n";
      for (const auto& [name, value] : event.Values) text += name + "=" + value + "\n";
    }
    return text;
  }

  DebuggerComponent* m_Debugger = nullptr;
  LogCapture m_Console;
  std::mutex m_DatagramMutex;
  std::string m_DatagramText;
  LogDll::UdpLogReceiver m_Datagrams{0};
  Scope m_Listening;
  std::vector<std::pair<std::string, std::string>> m_Secrets;
};

TEST_F(SecretsTest, NoTokenKeyOrDeviceIdIsWrittenWherePeopleRead) {
  // Once as a guest, and once with the account bound.
  LogInAgain();
  BindAndLogInAgain();
  // As the frame loop reports what nothing handled, which writes a crash report.
  m_Errors.Allow("Nothing handled this.");
  Console::WriteException(ClientCoreException("Nothing handled this."));
  const PlatformSDK& sdk = *HotfixMain::SDK().Get<PlatformSDK>();
  AddSecret("the publisher's token", sdk.Token);
  AddSecret("the chat application's key", HotfixMain::SDK().Get<OmMsgSDK>()->AppKey);
  AddSecret("the statistics key", GameCore::BuiltinData().GameConfig.AnalyticsDeveloperKey);
  AddSecret("the device's id", DeviceInfo::Instance().UniqueId);
  for (const char* secret : {"the gate's token", "the chat token", "the publisher's token"}) {
    ASSERT_TRUE(std::ranges::count(m_Secrets, secret, &std::pair<std::string, std::string>::first)) << secret;
  }

  std::string console;
  for (const std::string& line : m_Console.Lines()) console += line + "\n";
  const std::string debugger = DebuggerText();
  // By now the datagrams have arrived.
  m_Datagrams.Stop();
  const std::pair<const char*, std::string> outputs[] = {
      {"the console", console},
      {"the log files", FilesIn(StoragePaths::Instance().Cache / "Logs")},
      {"the log datagrams", m_DatagramText},
      {"the crash reports", FilesIn(StoragePaths::Instance().Persistent / "CrashReports")},
      {"the statistics", AnalyticsText()},
      {"the debug console", debugger},
  };
  for (const auto& [output, text] : outputs) {
    EXPECT_FALSE(text.empty()) << output;
    for (const auto& [secret, value] : m_Secrets) {
      EXPECT_EQ(text.find(value), std::string::npos) << output << " shows " << secret;
    }
  }
}

// A journey as a person plays it, with everything logged: the chat, binding the account, logging in to it and a
// restart.
// Tokens and keys are ids of one shape, and the only ids in the journey's output and its client's log files are the
// logs' own and the publisher's account numbers.
TEST(JourneySecretsTest, NoTokenOrKeyIsInAJourneysLogs) {
  const TemporaryFolder folder;
  const fs::path journey = folder.Path() / "secrets.journey";
  const fs::path output = folder.Path() / "drive.log";
  const fs::path data = folder.Path() / "data";
  ASSERT_TRUE(WriteFileAtomically(journey, R"(wait SLGMain 30
wait-closed Loading 30
advance 3
server chat-say world Ahoy
open SettingAccount
tap SettingAccount/BtnBinding
expect SettingAccount/AccountInfo "*bound*"
tap SettingAccount/BtnUserCenter
tap Confirm/Confirm
wait Login
tap Login/EnterButton
wait SLGMain 30
wait-closed Loading 30
advance 3
restart
wait SLGMain 30
advance 3
)"));
  ASSERT_TRUE(PlayInOwnProcess({.Journey = journey, .DataFolder = data, .LogFile = output, .Verbose = true}))
      << ReadFile(output).value_or("");
  const std::string logs = ReadFile(output).value_or("") + FilesIn(data / "client" / "Cache" / "Logs");
  // Else there was nothing to give away.
  ASSERT_NE(logs.find("NsOmMsgBindAccount"), std::string::npos);
  ASSERT_NE(logs.find("Msg.NcLogin"), logs.rfind("Msg.NcLogin"));

  std::set<std::string> accounts;
  for (const std::string& line : Split(ReadFile(data / "client" / "PublisherAccounts.txt").value_or(""), '\n')) {
    accounts.insert(line.substr(0, line.find('\t')));
  }
  static const std::regex kId(R"([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})");
  for (auto id = std::sregex_iterator(logs.begin(), logs.end(), kId); id != std::sregex_iterator(); ++id) {
    const auto at = static_cast<size_t>(id->position());
    if (at >= 3 && logs.compare(at - 3, 3, "id:") == 0) continue;
    EXPECT_TRUE(accounts.contains(id->str())) << "the logs show " << logs.substr(at - std::min<size_t>(at, 60), 100);
  }

  std::smatch key;
  const std::string builtin = ReadFile(SourceDir() / "content" / "builtin" / "GameBuiltinInfo.json").value_or("");
  ASSERT_TRUE(std::regex_search(builtin, key, std::regex(R"key("ChatAppKey": "([^"]+)")key")));
  EXPECT_EQ(logs.find(key[1].str()), std::string::npos) << "the logs show the chat application's key";
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
