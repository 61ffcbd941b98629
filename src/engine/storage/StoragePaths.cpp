#include "engine/storage/StoragePaths.h"

#include <cstdlib>

#include "base/AppStatic.h"
#include "base/Files.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

fs::path UserFolder(const char* variable, const char* belowHome) {
  const char* chosen = std::getenv(variable);
  const char* home = std::getenv("HOME");
  return (chosen && *chosen == '/' ? fs::path(chosen) : fs::path(home ? home : ".") / belowHome) / "velmora";
}

fs::path Created(const fs::path& folder) {
  std::error_code shownByTheFirstWrite;
  // not below the data folder: it is one of the data folders, made before it is opened
  fs::create_directories(folder, shownByTheFirstWrite);
  return fs::absolute(folder);
}

}  // namespace

StoragePaths& StoragePaths::Instance() { return AppStatic<StoragePaths>(); }

void StoragePaths::UseUserFolders() {
  Persistent = Created(UserFolder("XDG_DATA_HOME", ".local/share"));
  Cache = Created(UserFolder("XDG_CACHE_HOME", ".cache"));
  UseOwnFolders({Persistent, Cache});
}

void StoragePaths::UseFolder(const fs::path& folder) {
  Persistent = Created(folder);
  Cache = Persistent / "Cache";
  // The cache below is reached from the data folder, never through a link in its place.
  UseOwnFolders({Persistent});
  static_cast<void>(CreateOwnFolders(Persistent, "Cache"));  // A folder that cannot be made is told by its first write.
}

}  // namespace velmora
