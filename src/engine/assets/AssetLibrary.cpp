/*
 * Finds assets by name among those added at run time, then in the mounted packages, and finally
 * through the locator. The asset, source and digest lookups share this order, so they agree on
 * which holder of a name wins.
 */
#include "engine/assets/AssetLibrary.h"

#include "base/AppStatic.h"
#include "base/Crc32.h"
#include "engine/assets/AssetPackage.h"

namespace velmora {

SourceDigest SourceDigest::Of(std::string_view bytes) { return {static_cast<uint32_t>(bytes.size()), Crc32(bytes)}; }

AssetLibrary& AssetLibrary::Instance() { return AppStatic<AssetLibrary>(); }

// Adding a name again replaces the earlier asset.
void AssetLibrary::Add(std::string name, Ref<Asset> asset) { m_Added[std::move(name)] = std::move(asset); }

void AssetLibrary::Mount(Ref<AssetPackage> package) { m_Mounted.push_back(std::move(package)); }

bool AssetLibrary::MountBuiltin(const std::filesystem::path& folder) {
  const auto package = AssetPackage::FromFile(folder / kBuiltinPackageFile);
  if (package) Mount(package);
  return static_cast<bool>(package);
}

// Files that yield no package are skipped, but a folder that cannot be opened throws.
void AssetLibrary::MountAll(const std::filesystem::path& folder) {
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (const auto package = AssetPackage::FromFile(file)) Mount(package);
  }
}

Ref<Sprite> AssetLibrary::FindSprite(std::string_view path) const {
  if (path.starts_with("Assets/")) return Find<Sprite>(path);
  // A short path such as "Common/ok" becomes "Assets/Res/UI_Textures/Common/ok.png".
  return Find<Sprite>("Assets/Res/UI_Textures/" + std::string(path) + ".png");
}

Ref<TextAsset> AssetLibrary::FindSource(std::string_view name) const {
  // An added asset hides a packaged one of the same name even when it is not text.
  if (const auto added = m_Added.find(name); added != m_Added.end()) return added->second.As<TextAsset>();
  const auto package = PackageOf(name);
  return package ? package->LoadSource(name) : nullptr;
}

std::optional<SourceDigest> AssetLibrary::FindDigest(std::string_view name) const {
  if (const auto added = m_Added.find(name); added != m_Added.end()) {
    const auto source = added->second.As<TextAsset>();
    // Added text is hashed at each call, while a package is asked for its own digest.
    return source ? std::optional(SourceDigest::Of(source->Text())) : std::nullopt;
  }
  const auto package = PackageOf(name);
  return package ? package->DigestOf(name) : std::nullopt;
}

Ref<Asset> AssetLibrary::FindAsset(std::string_view name) const {
  if (const auto added = m_Added.find(name); added != m_Added.end()) return added->second;
  const auto package = PackageOf(name);
  return package ? package->Load(name) : nullptr;
}

Ref<AssetPackage> AssetLibrary::PackageOf(std::string_view name) const {
  // Packages are tried in mounting order, so the earliest one wins when several contain the name.
  for (const auto& package : m_Mounted) {
    if (package->Contains(name)) return package;
  }
  return m_Locator(name);
}

}  // namespace velmora
