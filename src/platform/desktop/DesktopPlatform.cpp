/*
 * Sets up the bridge for a desktop: crash reports go to a folder under the data folder, then the
 * publisher, the utility class and the chat are defined from the caller's options.
 */
#include "platform/desktop/DesktopPlatform.h"

#include "platform/CrashReporter.h"
#include "platform/NativeBridge.h"
#include "platform/desktop/DesktopChat.h"

namespace velmora {
namespace {

void DefineSdkUtility(const DesktopPlatformOptions& options) {
  NativeObject& utility = NativeBridge::Instance().DefineClass(NativeBridge::kSdkUtilityClass);
  // Each closure keeps its own copy of the options, so the caller's need not outlive the install.
  utility.Define("getPackageName", [options](const NativeArgs&) { return options.PackageName; });
  utility.Define("getVersionCode", [options](const NativeArgs&) { return options.VersionCode; });
  utility.Define("getApkExpandsionFileRootPath", [options](const NativeArgs&) { return options.DataFolder.string(); });
}

}  // namespace

void InstallDesktopPlatform(const DesktopPlatformOptions& options) {
  CrashReporter::SetReportFolder(options.DataFolder / "CrashReports");
  DefineDesktopPublisher(options.DataFolder, options.Publisher);
  DefineSdkUtility(options);
  DefineDesktopChat(options.ChatAddress);
}

}  // namespace velmora
