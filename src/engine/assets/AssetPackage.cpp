/*
 * Maps a package file, or reads it when mapping fails, and indexes it in one pass into entries
 * whose names, origins and bytes are views into one shared Bytes object. Load makes an entry's
 * asset through Make and remembers it weakly, while LoadSource and DigestOf go to the packed
 * source without making the asset. Makers for sounds, templates and file extensions come from one
 * table filled by Register and Compose, so the table must be filled before assets that need it are
 * loaded.
 */
#include "engine/assets/AssetPackage.h"

#include <stdexcept>
#include <tuple>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/Sprite.h"

namespace velmora {
namespace {

using namespace package_format;

}  // namespace

// A package file is mapped rather than read, so that only the parts in use take memory: most of its bytes are packed
// pictures, which are read only while the driver takes them.
struct AssetPackage::Bytes {
  // View must be taken from Owned and not from the argument, which has been moved from by then.
  // Owned is declared first, so it is ready when View is set.
  explicit Bytes(std::string owned) : Owned(std::move(owned)), View(Owned) {}
  // Members are set in the order of their declaration, so View reads the mapping before the move
  // empties the pointer. Declaring Mapped above View would make this read through null.
  explicit Bytes(std::unique_ptr<const MappedFile> mapped) : View(mapped->Bytes()), Mapped(std::move(mapped)) {}

  // What has been copied out of a mapped file is let go.
  void LetGo(std::string_view part) const {
    if (Mapped) MappedFile::LetGo(part);
  }

  const std::string Owned;
  const std::string_view View;
  const std::unique_ptr<const MappedFile> Mapped;
};

namespace {

// The bytes of the package files, by path, size and time of writing, for as long as anything holds them.
using HeldFiles = std::map<std::tuple<std::filesystem::path, uintmax_t, std::filesystem::file_time_type>,
                           std::weak_ptr<const AssetPackage::Bytes>>;

struct Loaders {
  AssetMakers Makers;
};

const AssetMakers& Makers() { return AppStatic<Loaders>().Makers; }

// A packed sound or template is made by a library above the packages, which the engine's composition hands in.
template <class Maker>
const Maker& Composed(const Maker& maker) {
  // Load catches this and logs it with the asset's name.
  if (!maker) throw std::logic_error("The packages were not handed the engine's kinds of asset (ComposeEngine).");
  return maker;
}

Ref<Asset> MakeTexture(std::string_view bytes, const std::shared_ptr<const void>& package, bool isMapped) {
  // Take moves the view past the head, so what is left in it is the deflated pixels.
  const auto head = Take<TextureHead>(bytes);
  // Checking the smaller and the larger side covers both. At the limit a picture unpacks to 8192 *
  // 8192 * 4 = 268,435,456 bytes.
  if (std::min(head.Width, head.Height) < 1 || std::max(head.Width, head.Height) > TextureHead::kMaxSide) {
    throw FormatError("The picture's size is impossible.");
  }
  // Nothing is unpacked yet, so a damaged stream shows only when the pixels are first wanted, not
  // as a failed load.
  const auto texture = Texture::FromPacked(head.Width, head.Height, bytes, package, isMapped);
  texture->Repeat = head.Repeat != 0;
  return texture;
}

}  // namespace

// Replaces the loader that the extension had, unlike Compose.
void AssetKinds::Register(std::string extension, Loader loader) {
  AppStatic<Loaders>().Makers.ByExtension[std::move(extension)] = std::move(loader);
}

void AssetKinds::Compose(const AssetMakers& makers) {
  AssetMakers& kept = AppStatic<Loaders>().Makers;
  // try_emplace leaves an extension that is already there alone, while the three makers below are
  // overwritten by each call.
  for (const auto& [extension, loader] : makers.ByExtension) kept.ByExtension.try_emplace(extension, loader);
  kept.Sound = makers.Sound;
  kept.Template = makers.Template;
  kept.TemplateSource = makers.TemplateSource;
}

Ref<Asset> AssetKinds::Load(const Ref<TextAsset>& source) {
  // A built-in asset has no extension in its name.
  const std::filesystem::path name = source->Name;
  // The extension keeps its dot, so loaders are keyed by ".txt" and not "txt". A source named
  // "Blit" with the origin "shaders/Blit.glsl" is looked up as ".glsl".
  const std::filesystem::path file = name.has_extension() ? name : std::filesystem::path(source->Origin);
  const auto loader = FindValue(Makers().ByExtension, file.extension().string());
  return loader ? (*loader)(*source) : Ref<Asset>(source);
}

Ref<AssetPackage> AssetPackage::FromFile(const std::filesystem::path& file) {
  // Textures keep their package's bytes, and may outlive it. Opened again, the file shares those bytes, unless it has
  // been replaced since.
  std::error_code error;
  // With the error code given, a missing file does not throw here; opening it below decides the
  // result.
  const auto key =
      std::tuple(file, std::filesystem::file_size(file, error), std::filesystem::last_write_time(file, error));
  auto& held = AppStatic<HeldFiles>();
  if (const auto found = held.find(key); found != held.end()) {
    // Only the bytes are shared. The new package has its own entries, so it makes its own assets.
    if (const auto bytes = found->second.lock()) return FromShared(bytes);
  }
  std::shared_ptr<const Bytes> shared;
  if (auto mapped = MappedFile::Open(file)) {
    shared = std::make_shared<const Bytes>(std::move(mapped));
  } else {
    // An empty file, or one that cannot be mapped, is read.
    auto bytes = ReadFile(file);
    if (!bytes) return nullptr;
    shared = std::make_shared<const Bytes>(std::move(*bytes));
  }
  // Entries are weak, so those whose bytes are gone are swept out here, or each replaced file
  // would leave one behind.
  std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
  held[key] = shared;
  return FromShared(shared);
}

Ref<AssetPackage> AssetPackage::FromBytes(std::string bytes) {
  return FromShared(std::make_shared<const Bytes>(std::move(bytes)));
}

Ref<AssetPackage> AssetPackage::FromShared(std::shared_ptr<const Bytes> bytes) try {
  auto package = MakeRef<AssetPackage>();
  package->m_Bytes = std::move(bytes);
  std::string_view rest = package->m_Bytes->View;
  // Fewer than four bytes make Take throw, which also ends in null. The magic number alone is a
  // valid package with no assets.
  if (Take<uint32_t>(rest) != kMagic) return nullptr;
  while (!rest.empty()) {
    // The kind is not checked here, so an unknown one fails only its own asset, in Make. A record
    // with a name of 5 bytes, an origin of 7 and 10 bytes of content takes 4 + 9 + 11 + 14 = 38. A
    // repeated name replaces the earlier entry.
    const auto kind = Take<Kind>(rest);
    const std::string_view name = TakeRun(rest);
    const std::string_view origin = TakeRun(rest);
    package->m_Entries[name] = {kind, origin, TakeRun(rest)};
  }
  return package;
} catch (const FormatError&) {
  return nullptr;
}

std::vector<Ref<Asset>> AssetPackage::LoadedAssets() const {
  std::vector<Ref<Asset>> assets;
  for (const auto& [name, entry] : m_Entries) {
    if (const Ref<Asset> asset = entry.asset.Lock()) assets.push_back(asset);
  }
  return assets;
}

std::vector<std::string> AssetPackage::AssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : m_Entries) names.emplace_back(name);
  return names;
}

Ref<Asset> AssetPackage::Load(std::string_view name) {
  const auto entry = FindValue(m_Entries, name);
  if (!entry) return nullptr;
  if (Ref<Asset> shared = entry->asset.Lock()) return shared;
  Ref<Asset> made;
  try {
    made = Make(name, *entry);
    if (made) made->Name = name;
  } catch (const std::exception& error) {
    Log::Error("Cannot load '{0}' ({1}): {2}", name, entry->origin, error.what());
  }
  // The entry pointer is still good after a nested Load from MakeSprite, as loading adds no
  // entries. A failure stores an empty reference, so the next call tries, and logs, again.
  entry->asset = made;
  return made;
}

std::string_view AssetPackage::SourceBytes(const Entry& entry) {
  return entry.kind == Kind::Template ? Composed(Makers().TemplateSource)(entry.bytes) : entry.bytes;
}

Ref<TextAsset> AssetPackage::LoadSource(std::string_view name) const try {
  const auto entry = FindValue(m_Entries, name);
  if (!entry || (entry->kind != Kind::File && entry->kind != Kind::Template)) return nullptr;
  const std::string_view bytes = SourceBytes(*entry);
  auto source = MakeRef<TextAsset>(std::string(bytes));
  // This must follow the copy above, which is what the caller gets.
  m_Bytes->LetGo(bytes);
  source->Name = name;
  source->Origin = entry->origin;
  return source;
} catch (const FormatError& error) {
  Log::Error("Cannot read '{0}': {1}", name, error.what());
  return nullptr;
}

std::optional<SourceDigest> AssetPackage::DigestOf(std::string_view name) const try {
  const auto entry = FindValue(m_Entries, name);
  if (!entry || (entry->kind != Kind::File && entry->kind != Kind::Template)) return std::nullopt;
  // The bytes of an open package do not change, so the digest is kept for good. If reading the
  // source throws, nothing is kept.
  if (!entry->digest) entry->digest = SourceDigest::Of(SourceBytes(*entry));
  return entry->digest;
} catch (const FormatError& error) {
  Log::Error("Cannot read '{0}': {1}", name, error.what());
  return std::nullopt;
}

Ref<Asset> AssetPackage::Make(std::string_view name, const Entry& entry) {
  switch (entry.kind) {
    // LoadSource finds this entry again, so the source is not null, which AssetKinds::Load relies
    // on.
    case Kind::File: return AssetKinds::Load(LoadSource(name));
    case Kind::Texture: return MakeTexture(entry.bytes, m_Bytes, m_Bytes->Mapped != nullptr);
    case Kind::Sprite: return MakeSprite(entry.bytes);
    case Kind::Sound: {
      Ref<Asset> sound = Composed(Makers().Sound)(entry.bytes);
      m_Bytes->LetGo(entry.bytes);
      return sound;
    }
    case Kind::Template: {
      Ref<Asset> prefab = Composed(Makers().Template)(entry.bytes, std::string(entry.origin));
      m_Bytes->LetGo(entry.bytes);
      return prefab;
    }
  }
  throw FormatError("The asset is of an unknown kind.");
}

Ref<Asset> AssetPackage::MakeSprite(std::string_view bytes) {
  const auto head = Take<SpriteHead>(bytes);
  const auto page = FindValue(m_Entries, bytes);
  // The kind is checked before loading: a sprite that named itself, or another sprite that led
  // back to it, would otherwise recurse without end. Sprites of one page share its texture through
  // Load, and each keeps it alive.
  const auto texture = page && page->kind == Kind::Texture ? Load(bytes).As<Texture>() : nullptr;
  if (!texture) throw FormatError("The sprite's texture is missing.");

  const auto sprite = MakeRef<Sprite>(texture, RectInt{head.X, head.Y, head.Width, head.Height});
  sprite->Border = {head.Border[0], head.Border[1], head.Border[2], head.Border[3]};
  sprite->Pivot = {head.Pivot[0], head.Pivot[1]};
  sprite->PixelsPerUnit = head.PixelsPerUnit;
  return sprite;
}

}  // namespace velmora
