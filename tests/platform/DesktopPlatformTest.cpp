#include <gmock/gmock.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/net/HttpRequest.h"
#include "platform/ChatSdkClasses.h"
#include "platform/CrashReporter.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DesktopAccounts.h"
#include "platform/desktop/DesktopPlatform.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class DesktopPlatformTest : public testing::Test {
 protected:
  DesktopPlatformTest() { InstallDesktopPlatform({.DataFolder = m_Folder.Path(), .VersionCode = 7}); }

  TemporaryFolder m_Folder;
  NativeBridge& m_Bridge = NativeBridge::Instance();
};

TEST_F(DesktopPlatformTest, CallsByNameAndRefusesWhatDoesNotFit) {
  const auto utility = m_Bridge.Class(NativeBridge::kSdkUtilityClass);
  EXPECT_EQ(utility->Call("getVersionCode", m_Bridge.ApplicationContext()).Int(), 7);
  EXPECT_THROW(utility->Call("getVersionCode").Text(), NativeError);
  EXPECT_THROW(utility->Call("noSuchMethod"), NativeError);
  EXPECT_THROW(m_Bridge.Class("NoSuchClass"), NativeError);

  const NativeObject listener("Listener");
  EXPECT_THAT([&] { listener.Call("onResult"); },
              testing::ThrowsMessage<NativeError>(testing::HasSubstr("Listener has no method 'onResult'.")));
  EXPECT_THAT([&] { listener.Get("code"); },
              testing::ThrowsMessage<NativeError>(testing::HasSubstr("Listener has no field 'code'.")));
}

TEST_F(DesktopPlatformTest, AFailingRunnableDoesNotStopTheNext) {
  NativeObject listener("Listener");
  std::string heard;
  listener.Define("onResult", [&](const NativeArgs& args) { heard = args[1].Text(); });
  m_Bridge.RunOnUiThread([&] { listener.Call("onResult", true); });
  m_Bridge.RunOnUiThread([&] { listener.Call("onResult", true, "done"); });
  EXPECT_EQ(heard, "");
  m_Bridge.Update();
  EXPECT_EQ(heard, "done");
}

// The device's code is heard once at or after the earliest time asked for, and not again until it asks; a runnable's
// ask counts in the Update that runs it.
TEST_F(DesktopPlatformTest, TheDevicesCodeIsHeardOnlyWhenItsTimeHasCome) {
  const DateTime start(2026, 6, 1, 10);
  Clock::Freeze(start);
  int heard = 0;
  Trackable listener;
  m_Bridge.OnUpdate.Add(&listener, [&heard] { ++heard; });
  const auto updates = [&](int count) {
    const int before = heard;
    for (int i = 0; i < count; ++i) m_Bridge.Update();
    return heard - before;
  };
  EXPECT_EQ(updates(3), 0);

  m_Bridge.UpdateAt(start + TimeSpan::FromSeconds(2));
  m_Bridge.UpdateAt(start + TimeSpan::FromSeconds(1));
  EXPECT_EQ(updates(2), 0);
  Clock::Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(updates(3), 1);
  Clock::Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(updates(1), 0);

  m_Bridge.RunOnUiThread([this] { m_Bridge.UpdateAt(NativeBridge::kAtOnce); });
  EXPECT_EQ(updates(2), 1);
}

// On the loopback, on a thread of its own: takes every login, has no news at any poll, and counts what it is asked.
class LoopbackService {
 public:
  LoopbackService() {
    for (const char* path : {"/chat/login", "/chat/poll", "/chat/send", "/chat/history", "/paid"}) {
      m_Server.Post(path, [this, path](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(m_Mutex);
        ++m_Heard[path];
        response.set_content("{}", "application/json");
      });
    }
    m_Port = m_Server.bind_to_any_port("127.0.0.1");
    // It listens once bound, so a request that comes before the thread accepts waits for it.
    m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
  }
  ~LoopbackService() {
    m_Server.stop();
    m_Thread.join();
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }
  int Heard(const std::string& path) {
    const std::lock_guard lock(m_Mutex);
    return m_Heard[path];
  }

 private:
  httplib::Server m_Server;
  int m_Port = 0;
  std::thread m_Thread;
  std::mutex m_Mutex;
  std::map<std::string, int> m_Heard;
};

// The chat and the store as the game reaches them through the bridge, against the loopback service, on a clock that
// stands still unless the test moves it: what the game asks for goes out in the next frames without waiting for a
// poll, and each answer is heard.
class DesktopServicesTest : public testing::Test {
 protected:
  DesktopServicesTest() {
    Clock::Freeze(DateTime(2026, 6, 1, 10));
    InstallDesktopPlatform({.DataFolder = m_Folder.Path(), .ChatAddress = [this] { return m_Service.Address(); }});
    for (const char* callback : {"onInitResult", "onDataSendResponse", "onReceiveOldUserMessage", "onPayResult"}) {
      m_Listener->Define(callback, [this, callback](const NativeArgs&) { ++m_Heard[callback]; });
    }
    m_Listener->Define("onConnectionStateChanged", [](const NativeArgs&) {});
  }

  // A frame in which each answer under way has come in whole, however slow the machine.
  // Each frame takes a frame's time, as the client's do.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      HttpRequest::AwaitAnswers(std::chrono::seconds(10));
      Clock::Advance(TimeSpan::FromMilliseconds(50));
      m_Bridge.Update();
    }
  }

  TemporaryFolder m_Folder;
  LoopbackService m_Service;
  NativeBridge& m_Bridge = NativeBridge::Instance();
  Ref<NativeObject> m_Listener = MakeRef<NativeObject>("Listener");
  std::map<std::string, int> m_Heard;
};

TEST_F(DesktopServicesTest, TheChatSendsWhatItIsGivenInTheNextFramesAndPollsOnlyWhenItIsTime) {
  const auto manager = m_Bridge.New(ChatSdkClasses::kManager);
  manager->Call("init", "7", "key", "app", "token", "pid", m_Listener);
  Frames(3);
  EXPECT_EQ(m_Heard["onInitResult"], 1);
  EXPECT_EQ(m_Service.Heard("/chat/login"), 1);

  const auto message = m_Bridge.New(ChatSdkClasses::kMessage);
  const auto body = m_Bridge.New(ChatSdkClasses::kCustomBody);
  body->Call("setData", "Fair winds");
  message->Call("setBody", body);
  message->Set("bodyType", 0);
  message->Set("to", "world");
  manager->Call("sendMessage", 1, message, 5000);
  Frames(3);
  EXPECT_EQ(m_Service.Heard("/chat/send"), 1);
  EXPECT_EQ(m_Heard["onDataSendResponse"], 1);

  manager->Call("pullOldUserMessage", int64_t{0}, 10);
  Frames(3);
  EXPECT_EQ(m_Heard["onReceiveOldUserMessage"], 1);
  EXPECT_EQ(m_Service.Heard("/chat/poll"), 0);

  Clock::Advance(TimeSpan::FromSeconds(1));
  Frames(3);
  EXPECT_EQ(m_Service.Heard("/chat/poll"), 1);
}

TEST_F(DesktopServicesTest, APaymentEndsOnceTheServerHasHeardOfIt) {
  const auto activity = m_Bridge.CurrentActivity();
  activity->Call("initSDK", m_Listener);
  NativeValue::List order(14, NativeValue(""));
  order[5] = NativeValue("order-1");
  order[6] = NativeValue(m_Service.Address() + "/paid");
  activity->Invoke("pay", NativeArgs(order));
  // The first frame only starts the notice; the server answers it later.
  m_Bridge.Update();
  Frames(3);
  EXPECT_EQ(m_Service.Heard("/paid"), 1);
  EXPECT_EQ(m_Heard["onPayResult"], 1);
}

TEST_F(DesktopPlatformTest, ARepeatedExceptionLeavesOneReport) {
  CrashReporter::EnableExceptionHandler();
  Console::WriteException(std::runtime_error("aground"));
  Console::WriteException(std::runtime_error("aground"));
  const std::vector<std::filesystem::path> reports(
      std::filesystem::directory_iterator(m_Folder.Path() / "CrashReports"), {});
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_THAT(*ReadFile(reports[0]), testing::HasSubstr("aground"));
}

// The accounts that a spoiled file still holds are kept, the file itself is kept aside as it was, and the player told.
TEST(DesktopAccountsTest, ASpoiledFileIsKeptAsideWithTheAccountsThatCanBeRead) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  const fs::path file = folder.Path() / "PublisherAccounts.txt";
  const std::string anneUid = "0b5c1f0e-8d1c-4e43-9a43-2f6c1d7e9a01";
  const std::string anne = anneUid + "\tcaptain1\n";
  struct Case {
    const char* what;
    std::string bytes;
    bool keepsAnne;
  };
  const Case kCases[] = {
      {"cut in a uid", anne + "7f3e", true},
      {"garbage", anne + "\x89PNG\r\n\x1a\n\x01\x02", true},
      {"a field too long", anne + std::string(200, 'u') + "\tname\n", true},
      {"too large", anne + std::string(100'000, 'x'), false},
  };
  int kept = 0;
  for (const Case& spoiled : kCases) {
    SCOPED_TRACE(spoiled.what);
    ASSERT_TRUE(WriteFileAtomically(file, spoiled.bytes));
    DesktopAccounts accounts(file);
    EXPECT_EQ(accounts.Current().Uid == anneUid, spoiled.keepsAnne);
    if (spoiled.keepsAnne) {
      EXPECT_EQ(ReadFile(file), anne);
    }
    const std::string aside =
        ++kept == 1 ? "PublisherAccounts.txt.unreadable" : Format("PublisherAccounts.txt.unreadable-{0}", kept);
    EXPECT_EQ(ReadFile(folder.Path() / aside), spoiled.bytes);
    const auto told = FileNotices::Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].TextKey, "FileAccountsUnreadable");
  }
  // A field as long as a field may be is read as any other.
  const std::string longest(64, 'u');
  ASSERT_TRUE(WriteFileAtomically(file, anne + longest + "\tcaptain9\n"));
  EXPECT_EQ(DesktopAccounts(file).Other().Uid, longest);
  EXPECT_TRUE(FileNotices::Take().empty());

  ASSERT_TRUE(WriteFileAtomically(file, anne));
  EXPECT_EQ(DesktopAccounts(file).Other().Name, "captain2");
  EXPECT_TRUE(FileNotices::Take().empty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
