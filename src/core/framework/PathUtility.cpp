/*
 * Joins path parts, turns paths into addresses and builds resource file names. GetRemotePath works
 * on the result of GetCombinePath, which passes through GetRegularPath, so joined paths and
 * addresses have forward slashes on any platform.
 */
#include "core/framework/PathUtility.h"

#include <algorithm>
#include <filesystem>

#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"

namespace velmora::Utility::Path {
namespace {

namespace fs = std::filesystem;

void CheckResourceName(std::string_view name) {
  if (name.empty()) throw ClientCoreException("Resource name is invalid.");
}

}  // namespace

std::string GetRegularPath(std::string_view path) {
  std::string regular(path);
  std::ranges::replace(regular, '\\', '/');
  return regular;
}

std::string GetCombinePath(std::initializer_list<std::string_view> parts) {
  fs::path combined;
  for (const std::string_view part : parts) {
    // An empty part is skipped, because appending an empty path adds a separator at the end: "a"
    // and "" would give "a/".
    if (!part.empty()) combined /= part;
  }
  return GetRegularPath(combined.string());
}

std::string GetRemotePath(std::initializer_list<std::string_view> parts) {
  const std::string path = GetCombinePath(parts);
  if (path.find("://") != std::string::npos) return path;
  return "file:///" + path.substr(path.starts_with('/') ? 1 : 0);
}

std::string GetResourceNameWithSuffix(std::string_view name) {
  CheckResourceName(name);
  return Format("{0}.dat", name);
}

std::string GetResourceNameWithCrc32AndSuffix(std::string_view name, int hashCode) {
  CheckResourceName(name);
  return Format("{0}.{1:x8}.dat", name, hashCode);
}

bool RemoveEmptyDirectory(std::string_view directoryName) {
  if (directoryName.empty()) throw ClientCoreException("Directory name is invalid.");
  return RemoveEmptyOwnFolders(directoryName);
}

}  // namespace velmora::Utility::Path
