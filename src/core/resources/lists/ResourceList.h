#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/lists/ResourceName.h"

namespace velmora {

// The four list files. docs/resources.md describes their layout and who reads which.
enum class ResourceListKind {
  Package,    // Shipped: the whole catalogue of a build that never updates.
  Version,    // Downloaded: the whole catalogue of the latest resource version.
  ReadOnly,   // Shipped: the packages that came with the application.
  ReadWrite,  // Written by the client: the packages that it has downloaded.
};

inline constexpr const char* kVersionListFileName = "version";
inline constexpr const char* kResourceListFileName = "list";
inline constexpr const char* kBackupFileSuffixName = ".bak";

// The CRC-32 with its bytes swapped, which is what the lists and the file names on the update server carry.
int32_t ResourceHashCode(std::string_view bytes);

// Enciphers a package of an enciphered load type, or deciphers it: the transform is its own inverse.
std::string TransformResource(std::string bytes, LoadType type, int32_t hashCode);

struct AssetRecord {
  std::string Name;
  std::vector<std::string> DependencyNames = {};

  bool operator==(const AssetRecord&) const = default;
};

struct ResourceRecord {
  ResourceName Name;
  LoadType Type = LoadType::LoadFromFile;
  int32_t Length = 0;
  int32_t HashCode = 0;
  int32_t ZipLength = 0;                 // Version list only.
  int32_t ZipHashCode = 0;               // Version list only.
  std::vector<AssetRecord> Assets = {};  // Package and version lists only.

  bool IsCompressed() const { return Length != ZipLength || HashCode != ZipHashCode; }
  bool HasSameContent(const ResourceRecord& other) const {
    return Type == other.Type && Length == other.Length && HashCode == other.HashCode;
  }

  bool operator==(const ResourceRecord&) const = default;
};

struct ResourceGroupRecord {
  std::string Name;
  std::vector<uint16_t> ResourceIndexes;

  bool operator==(const ResourceGroupRecord&) const = default;
};

// The content of a list file. The read-only and read-write lists hold nothing but `Resources`.
struct ResourceList {
  using Key = std::array<uint8_t, 4>;

  std::string ApplicableGameVersion;
  int32_t InternalResourceVersion = 0;
  std::vector<ResourceRecord> Resources;
  std::vector<ResourceGroupRecord> Groups;

  // Throws ClientCoreException for anything that is not a sound list of that kind. Every package name in the result
  // is safe to use as a path below a folder.
  static ResourceList Read(ResourceListKind kind, std::string_view bytes);

  // Reads no further than the head of a version list; empty if that is not sound.
  static std::optional<int32_t> PeekInternalResourceVersion(std::string_view bytes);

  std::string Write(ResourceListKind kind, Key key) const;

  bool operator==(const ResourceList&) const = default;
};

}  // namespace velmora
