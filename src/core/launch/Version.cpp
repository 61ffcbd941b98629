#include "core/launch/Version.h"

#include "core/framework/CustomComponent.h"
#include "core/framework/GameCore.h"
#include "core/launch/BuiltinDataComponent.h"

namespace velmora {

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
