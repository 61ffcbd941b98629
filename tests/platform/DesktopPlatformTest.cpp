#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/CrashReporter.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DesktopAccounts.h"
#include "platform/desktop/DesktopPlatform.h"

namespace velmora {
namespace {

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
  ASSERT_TRUE(WriteFileAtomically(file, anne));
  EXPECT_EQ(DesktopAccounts(file).Other().Name, "captain2");
  EXPECT_TRUE(FileNotices::Take().empty());
}

}  // namespace
}  // namespace velmora
