/*
 * Describes the written packages for the clients that load them. It takes the names, bytes and
 * asset names that WritePackages left in the build, so it must run after that step.
 */
#include <nlohmann/json.hpp>

#include "base/Containers.h"
#include "base/Crc32.h"
#include "pack/Steps.h"
#include "release/ResourceRelease.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

std::string GameVersion(const Build& build) {
  const auto config = FindValue(build.Assets, "GameBuiltinInfo");
  // Without that asset, or without the member in it, the version is empty; text that is no JSON
  // throws.
  return config ? nlohmann::json::parse(config->Bytes).value("GameVersion", "") : "";
}

// Clients only compare it for equality, so a digest serves, and nobody has to remember to raise it.
int ResourceVersion(const Build& build) {
  uint32_t digest = 0;
  // Each checksum starts from the one before, so names, bytes and package order all count.
  for (const WrittenPackage& package : build.Packages) digest = Crc32(package.Bytes, Crc32(package.Name, digest));
  // Dropping the lowest bit keeps the value within a positive int: 0xFFFFFFFF becomes 2147483647.
  return static_cast<int>(digest >> 1);
}

}  // namespace VELMORA_UNITY_ID

void WriteResourceLists(Build& build) {
  ResourceRelease release(GameVersion(build), ResourceVersion(build));
  for (const WrittenPackage& package : build.Packages) {
    std::vector<AssetRecord> assets;
    for (const std::string& name : package.AssetNames) assets.push_back({name});
    release.AddPackage({package.Name}, package.Bytes, std::move(assets));
  }
  release.WriteBuiltinLists(build.Settings.Out);
  if (!build.Settings.UpdateFolder.empty()) release.WriteUpdateFolder(build.Settings.UpdateFolder);
  if (!build.Settings.ExpansionFile.empty()) release.WriteExpansionFile(build.Settings.ExpansionFile);
}

}  // namespace velmora::pack
