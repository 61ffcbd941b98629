#include "core/framework/VersionUtility.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct VersionHelperSlot {
  std::unique_ptr<Version::IVersionHelper> Helper;
};

const std::unique_ptr<Version::IVersionHelper>& InstalledHelper() { return AppStatic<VersionHelperSlot>().Helper; }

}  // namespace

std::string Version::GameVersion() { return InstalledHelper() ? InstalledHelper()->GameVersion() : ""; }

std::string Version::InternalGameVersion() {
  return InstalledHelper() ? InstalledHelper()->InternalGameVersion() : "(None)";
}

void Version::SetVersionHelper(std::unique_ptr<IVersionHelper> versionHelper) {
  AppStatic<VersionHelperSlot>().Helper = std::move(versionHelper);
}

}  // namespace velmora
