#include "core/launch/Version.h"

#include "base/AppStatic.h"
#include "core/framework/CustomComponent.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"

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

std::string VersionHelper::GameVersion() const {
  const auto builtin = GameComponentManager::GetComponent<BuiltinDataComponent>();
  return builtin ? builtin->GameConfig.GameVersion : "";
}

std::string VersionHelper::InternalGameVersion() const {
  const auto builtin = GameComponentManager::GetComponent<BuiltinDataComponent>();
  return builtin ? builtin->GameConfig.InternalGameVersion : "(None)";
}

int Utility::Version::GetVersionCode() { return GameCore::Custom().VelmoraSdkService().GetVersionCode(); }

}  // namespace velmora
