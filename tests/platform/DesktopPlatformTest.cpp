#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Log.h"
#include "platform/CrashReporter.h"
#include "platform/NativeBridge.h"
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

}  // namespace
}  // namespace velmora
