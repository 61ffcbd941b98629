#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "engine/assets/PackageFormat.h"

namespace velmora::pack {

using package_format::Kind;

// The package that is there from the first frame.
inline constexpr std::string_view kBuiltinPackage = "builtin";

// A file content/<kind>/<feature>/<rest>. One that lies directly in the kind's folder has no feature.
struct Source {
  std::string Read() const;
  std::string Package() const;
  // "content/art/city/Hall.svg:12"
  std::string Line(int number) const;

  std::filesystem::path File;
  std::string Origin;
  std::string Feature;
  std::string Rest;
};

struct PackedAsset {
  std::string Package;
  Kind Type = Kind::File;
  std::string Origin;
  std::string Bytes;
};

struct WrittenPackage {
  std::string Name;
  std::string Bytes;
  std::vector<std::string> AssetNames;
};

struct Options {
  std::filesystem::path Project;
  std::filesystem::path Out;
  std::filesystem::path CacheRoot;
  // Warnings fail the run too.
  bool Strict = false;
  // Written only when they are named.
  std::filesystem::path UpdateFolder = {};
  std::filesystem::path ExpansionFile = {};
};

// What the steps share: the sources, the assets made so far, and the problems found.
class Build {
 public:
  explicit Build(Options options) : Settings(std::move(options)) {}

  // The files of content/<kind>, in a fixed order.
  std::vector<Source> Sources(std::string_view kind) const;

  // A name that is taken keeps its first asset, with a warning.
  void Add(const std::string& name, PackedAsset asset);
  bool HasAsset(std::string_view name) const { return Assets.contains(name); }
  bool HasText(std::string_view key) const { return TextKeys.contains(key); }

  // What `make` gives for this key, from the cache if it has been made before. Any thread may call it.
  std::string Cached(std::string_view key, const std::function<std::string()>& make) const;
  // Changes with the code in a folder of the project, so that a cache key can depend on it.
  std::string CodeStamp(std::string_view folder) const;
  // Writes a file below the output folder, unless it already holds these bytes.
  void WriteOutput(const std::filesystem::path& name, std::string_view bytes);

  // Any thread may report.
  void Error(std::string_view origin, std::string_view message);
  void Warning(std::string_view origin, std::string_view message);
  bool HasFailed() const { return m_HasFailed; }

  const Options Settings;
  std::map<std::string, PackedAsset, std::less<>> Assets;
  std::set<std::string, std::less<>> TextKeys;
  // Once the packages are written: all but the built-in one.
  std::vector<WrittenPackage> Packages;

 private:
  std::atomic<bool> m_HasFailed = false;
};

// `root` followed by `rest`, unless that is a whole asset name already.
std::string AssetName(std::string_view root, std::string_view rest);
std::string Digest(std::string_view bytes);
// Calls `work` with 0 to count - 1, on several threads. It must not throw.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace velmora::pack
