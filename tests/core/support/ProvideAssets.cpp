/*
 * Packs the given files into a release in the cache folder and starts the resource component on
 * that folder.
 */
#include "core/support/ProvideAssets.h"

#include "core/resources/ResourceComponent.h"
#include "core/support/TestPackage.h"
#include "engine/storage/StoragePaths.h"
#include "release/ResourceRelease.h"

namespace velmora {

void ProvideAssets(const std::map<std::string, std::string>& files) {
  std::vector<AssetRecord> assets;
  for (const auto& [name, content] : files) assets.push_back({name});

  const std::filesystem::path folder = StoragePaths::Instance().Cache / "provided";
  pack::ResourceRelease release("1.0.0", 1);
  release.AddPackage({"provided"}, TestPackage(files), assets);
  release.WritePackages(folder);
  release.WriteBuiltinLists(folder);
  GameCore::Resource().SetReadOnlyPath(folder);
  // The callback is empty and nothing here waits for it, so the caller has to step before loading.
  GameCore::Resource().InitResources([] {});
}

}  // namespace velmora
