#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "base/Delegate.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"

namespace velmora {

class AssetPackage;

// Finds assets by name, at once: among those added by hand, then in the mounted packages, then through the locator.
// It serves the built-in assets and whatever a template or material names. Game code loads through the resource
// component instead.
class AssetLibrary {
 public:
  static constexpr const char* kBuiltinPackageFile = "builtin.pak";

  static AssetLibrary& Instance();

  void Add(std::string name, Ref<Asset> asset);
  void Mount(Ref<AssetPackage> package);
  // False when the folder has no built-in package.
  bool MountBuiltin(const std::filesystem::path& folder);
  // Every package of a packed content folder, for tests and tools that run without the resource component.
  void MountAll(const std::filesystem::path& folder);
  // The locator opens the package that holds an asset.
  void SetLocator(Delegate<Ref<AssetPackage>(std::string_view name)> locator) { m_Locator = std::move(locator); }

  // Empty when there is none, or it is of another kind.
  template <class T>
  Ref<T> Find(std::string_view name) const {
    return FindAsset(name).template As<T>();
  }
  // By its path under Assets/Res/UI_Textures without the extension, or by its full name.
  Ref<Sprite> FindSprite(std::string_view path) const;
  // A file's text, whatever loader its extension has.
  Ref<TextAsset> FindSource(std::string_view name) const;
  // Of what FindSource gives, without copying it.
  std::optional<SourceDigest> FindDigest(std::string_view name) const;

 private:
  Ref<Asset> FindAsset(std::string_view name) const;
  Ref<AssetPackage> PackageOf(std::string_view name) const;

  std::map<std::string, Ref<Asset>, std::less<>> m_Added;
  std::vector<Ref<AssetPackage>> m_Mounted;
  Delegate<Ref<AssetPackage>(std::string_view)> m_Locator;
};

}  // namespace velmora
