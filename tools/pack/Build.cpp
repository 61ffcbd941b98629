/*
 * Gives the pack steps their common ground: it finds the content files, holds the assets made so
 * far, caches results, writes output and reports problems. Sources describes each file, and a step
 * hands what it makes of one to Add under an asset name. Errors set a flag and let the run go on,
 * so a caller has to ask HasFailed at the end.
 */
#include "pack/Build.h"

#include <openssl/sha.h>

#include <atomic>
#include <thread>

#include "base/Files.h"
#include "base/Log.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

// Tests each step of the path, so a folder such as "_frames" keeps out all that lies below it. The
// path must be relative, or a hidden folder above the project would count too.
bool IsPacked(const fs::path& relative) {
  const auto isHidden = [](const fs::path& step) { return step.native()[0] == '_' || step.native()[0] == '.'; };
  return std::ranges::none_of(relative, isHidden) && relative.extension() != ".py" && relative.extension() != ".md";
}

// The set sorts the paths, which makes the order the same on each run. A missing folder gives an
// empty set, because the error code takes the place of an exception.
std::set<fs::path> FilesBelow(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code noSuchFolder;
  for (const auto& entry : fs::recursive_directory_iterator(folder, noSuchFolder)) {
    if (entry.is_regular_file()) files.insert(entry.path());
  }
  return files;
}

}  // namespace VELMORA_UNITY_ID

std::string Source::Read() const {
  auto bytes = ReadFile(File);
  if (!bytes) throw ClientCoreException(Format("Cannot read {0}.", Origin));
  return std::move(*bytes);
}

std::string Source::Package() const {
  if (Feature == "theme" || Feature == "launch") return std::string(kBuiltinPackage);
  return Feature.empty() ? "common" : Feature;
}

std::string Source::Line(int number) const { return Format("{0}:{1}", Origin, number); }

std::vector<Source> Build::Sources(std::string_view kind) const {
  const fs::path folder = Settings.Project / "content" / kind;
  std::vector<Source> sources;
  for (const fs::path& file : FilesBelow(folder)) {
    const std::string below = file.lexically_relative(folder).string();
    if (!IsPacked(below)) continue;
    // "city/Hall.svg" gives the feature "city" and the rest "Hall.svg". Without a slash, npos + 1
    // wraps to 0, so the rest is the whole name.
    const size_t slash = below.find('/');
    sources.push_back({.File = file,
                       .Origin = Format("content/{0}/{1}", kind, below),
                       .Feature = slash == below.npos ? "" : below.substr(0, slash),
                       .Rest = below.substr(slash + 1)});
  }
  return sources;
}

void Build::Add(const std::string& name, PackedAsset asset) {
  const std::string origin = asset.Origin;
  // An asset already held stays, so the order of steps and sources decides which of two wins.
  const auto [held, isNew] = Assets.try_emplace(name, std::move(asset));
  if (!isNew) Warning(origin, Format("'{0}' is already made by {1}.", name, held->second.Origin));
}

// The key must name all that the result depends on, since a known file is returned without calling
// `make`. No lock is held: two threads with the same new key may both make it. A failed write
// costs just the reuse.
std::string Build::Cached(std::string_view key, const std::function<std::string()>& make) const {
  const fs::path file = Settings.CacheRoot / "pack" / Digest(key);
  if (auto known = ReadFile(file)) return std::move(*known);
  const std::string made = make();
  if (!WriteFileAtomically(file, made)) Log::Warning("Cannot write to the cache in {0}.", Settings.CacheRoot);
  return made;
}

std::string Build::CodeStamp(std::string_view folder) const {
  std::string code;
  for (const fs::path& file : FilesBelow(Settings.Project / folder)) code += ReadFile(file).value_or("");
  return Digest(code);
}

void Build::WriteOutput(const fs::path& name, std::string_view bytes) {
  const fs::path file = Settings.Out / name;
  // A missing file compares unequal to any bytes, so it is written as well.
  if (ReadFile(file) != bytes && !WriteFileAtomically(file, bytes)) Error(file.string(), "Cannot write the file.");
}

void Build::Error(std::string_view origin, std::string_view message) {
  Console::Write(Console::Kind::Error, "{0}: {1}", origin, message);
  m_HasFailed = true;
}

void Build::Warning(std::string_view origin, std::string_view message) {
  if (Settings.Strict) return Error(origin, message);
  Console::Write(Console::Kind::Warning, "{0}: {1}", origin, message);
}

std::string AssetName(std::string_view root, std::string_view rest) {
  return std::string(rest.starts_with("Assets/") ? "" : root).append(rest);
}

std::string Digest(std::string_view bytes) {
  uint64_t hash[SHA256_DIGEST_LENGTH / sizeof(uint64_t)];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), reinterpret_cast<unsigned char*>(hash));
  // Two of the hash's four 64-bit words are used, so 128 of its 256 bits remain.
  return Format("{0:x16}{1:x16}", hash[0], hash[1]);
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // No more threads than items, and at least one when the hardware count is unknown and reads 0.
  // The vector comes after `next`, so its threads are joined before the counter they share goes
  // away.
  std::vector<std::jthread> threads(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
  for (std::jthread& thread : threads) {
    thread = std::jthread([&] {
      for (size_t index = next++; index < count; index = next++) work(index);
    });
  }
}

}  // namespace velmora::pack
