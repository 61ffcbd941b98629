#pragma once

#include <filesystem>

namespace velmora {

// The client's three folders. The application sets them before anything reads a file; by default there are none, and
// nothing is kept.
struct StoragePaths {
  static StoragePaths& Instance();

  // Sets the two writable folders to the user's XDG data and cache folders, and creates them.
  void UseUserFolders();
  // Puts both below one folder instead.
  void UseFolder(const std::filesystem::path& folder);

  // The packed content that came with the program.
  std::filesystem::path ReadOnly;
  // The player's own data, and downloaded packages.
  std::filesystem::path Persistent;
  // What may be deleted at any time, such as logs.
  std::filesystem::path Cache;
};

}  // namespace velmora
