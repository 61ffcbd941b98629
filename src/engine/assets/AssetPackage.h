#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/PackageFormat.h"
#include "engine/assets/TextAsset.h"

namespace velmora {

struct AssetMakers;

// Says how the files with an extension become assets. All others load as TextAsset.
class AssetKinds {
 public:
  // The source has its Name and Origin set. A loader may throw.
  using Loader = std::function<Ref<Asset>(const TextAsset& source)>;

  static void Register(std::string extension, Loader loader);
  // The kinds that the libraries above the packages own, handed in as the client starts (ComposeEngine,
  // engine/app/Composition.h). An extension registered already keeps its loader. Until then a file of any extension
  // loads as TextAsset, and a packed sound or template does not load, which is logged.
  static void Compose(const AssetMakers& makers);
  static Ref<Asset> Load(const Ref<TextAsset>& source);
};

// How the kinds that libraries above the packages own are made: files by their extension, and the packed sounds and
// templates. The engine's composition root lists them (engine/app/Composition.cpp) and hands them in, so that a
// package unpacks them without knowing them.
struct AssetMakers {
  std::map<std::string, AssetKinds::Loader> ByExtension;
  std::function<Ref<Asset>(std::string_view bytes)> Sound;
  std::function<Ref<Asset>(std::string_view bytes, const std::string& origin)> Template;
  // The source text that a packed template carries.
  std::function<std::string_view(std::string_view bytes)> TemplateSource;
};

// One package file. An asset is made when it is first asked for, and is shared by all who ask while any of them holds
// it. Once nobody does, it goes, and so do the pixels that the driver holds for a texture: a package that stays open
// for a template costs only the bytes of it that are in use, as its file is mapped.
class AssetPackage {
 public:
  // What a package is read from: its file, mapped, or bytes that it was given.
  struct Bytes;

  // Empty when there is no sound package.
  static Ref<AssetPackage> FromFile(const std::filesystem::path& file);
  static Ref<AssetPackage> FromBytes(std::string bytes);

  bool Contains(std::string_view name) const { return m_Entries.contains(name); }
  std::vector<std::string> AssetNames() const;
  // Those that have been made so far.
  std::vector<Ref<Asset>> LoadedAssets() const;

  // By full asset name. Empty when there is none, or when it is broken, which is logged.
  Ref<Asset> Load(std::string_view name);
  // A file as it was packed, whatever loader its extension has. A packed template gives the source it was made from.
  Ref<TextAsset> LoadSource(std::string_view name) const;
  // Of the bytes that LoadSource would give, without copying them; worked out once.
  std::optional<SourceDigest> DigestOf(std::string_view name) const;

 private:
  struct Entry {
    package_format::Kind kind;
    std::string_view origin;
    std::string_view bytes;
    WeakRef<Asset> asset;
    mutable std::optional<SourceDigest> digest;
  };

  static std::string_view SourceBytes(const Entry& entry);

  static Ref<AssetPackage> FromShared(std::shared_ptr<const Bytes> bytes);

  Ref<Asset> Make(std::string_view name, const Entry& entry);
  Ref<Asset> MakeSprite(std::string_view bytes);

  // Shared with the textures, which unpack straight from it.
  std::shared_ptr<const Bytes> m_Bytes;
  std::map<std::string_view, Entry, std::less<>> m_Entries;
};

}  // namespace velmora
