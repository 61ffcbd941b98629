/*
 * Converts the four kinds of list file between bytes and a ResourceList, and holds the hash and
 * cipher that packages share with them. A ListFormat row tells the reader and the writer which
 * optional fields a kind has, so both must walk the fields in the same order. Reading treats the
 * bytes as untrusted: counts, lengths, names and indexes are checked as they are met, and a
 * structural error ends as a ClientCoreException worded for the kind.
 */
#include "core/resources/lists/ResourceList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "base/Crc32.h"
#include "base/Exception.h"
#include "base/Files.h"
#include "base/Format.h"
#include "core/framework/VerifierUtility.h"

namespace velmora {
namespace {

using Key = ResourceList::Key;

constexpr uint8_t kListVersion = 0;

// The least room that one item of each sort takes, which bounds the counts that a file can honestly hold.
constexpr size_t kMinResourceSize = 11;
// These are the sizes with empty names and no members. A resource takes two length bytes, a type
// byte and two four-byte numbers, which makes 11; an asset or a group takes a length byte and a
// four-byte count, which makes 5. A new field in the layout changes them.
constexpr size_t kMinAssetSize = 5;
constexpr size_t kMinGroupSize = 5;
constexpr size_t kMinStringSize = 1;

struct ListFormat {
  std::string_view Header;
  const char* HeaderInvalid;
  const char* VersionInvalid;
  const char* IndexInvalid;  // Of a group's member: the index and the count of resources.
  const char* ParseFailure;
  bool HasCatalogue;
  bool HasZipInfo;
};

const ListFormat& FormatOf(ResourceListKind kind) {
  static constexpr ListFormat kFormats[] = {
      {"ELP", "Package list header is invalid.", "Package list version is invalid.",
       "Package index '{0}' is invalid, resource count is '{1}'.", "Parse package list exception '{0}'.", true, false},
      {"ELV", "Version list header is invalid.", "Version list version is invalid.",
       "Version index '{0}' is invalid, resource count is '{1}'.", "Parse version list exception '{0}'.", true, true},
      {"ELR", "Readonly list header is invalid.", "Readonly list version is invalid.", "",
       "Parse readonly list exception '{0}'.", false, false},
      {"ELW", "Read-write list header is invalid.", "Read-write list version is invalid.", "",
       "Parse read-write list exception '{0}'.", false, false},
  };
  // The enum value is the row number, so the rows must stay in the order of ResourceListKind.
  return kFormats[static_cast<size_t>(kind)];
}

// Asset names are scrambled with the hash code of their package.
Key KeyOfHashCode(int32_t hashCode) {
  // The lowest byte comes first: 0x11223344 gives the key 44 33 22 11. Going through an unsigned
  // type keeps the shifts free of the sign.
  const auto bits = static_cast<uint32_t>(hashCode);
  return {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
}

// A list comes from the network, and its names become files that are written and deleted.
bool IsSafeFileName(const ResourceName& name) {
  // The bare name and the full name are both checked. Names of the list files themselves are
  // refused, so that no package can pass for one.
  const std::string fullName = name.FullName();
  return IsSafeRelativePath(name.Name) && IsSafeRelativePath(fullName) && fullName.find(':') == std::string::npos &&
         fullName != kVersionListFileName && fullName != kResourceListFileName;
}

// Marks damage found while parsing. ResourceList::Read catches this type alone and wraps its text
// in the message of the kind; the header, version and index errors are ClientCoreExceptions
// already and pass through as they are.
struct Malformed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A cursor over bytes that it does not own, so the buffer must outlive it. Each read shortens
// m_Rest, which makes a reader good for one pass.
class ListReader {
 public:
  ListReader(const ListFormat& format, std::string_view bytes) : m_Format(format), m_Rest(bytes) {}

  ResourceList ReadHead() {
    if (Take(m_Format.Header.size()) != m_Format.Header) {
      throw ClientCoreException(m_Format.HeaderInvalid);
    }
    if (Read<uint8_t>() != kListVersion) {
      throw ClientCoreException(m_Format.VersionInvalid);
    }
    // The key is stored in the clear ahead of the first string, because the strings that follow
    // can't be read without it.
    std::ranges::copy(Take(m_Key.size()), m_Key.begin());

    ResourceList list;
    if (m_Format.HasCatalogue) {
      list.ApplicableGameVersion = ReadString(m_Key);
      list.InternalResourceVersion = Read<int32_t>();
    }
    return list;
  }

  ResourceList ReadAll() {
    ResourceList list = ReadHead();
    for (size_t left = ReadCount(kMinResourceSize); left > 0; --left) {
      list.Resources.push_back(ReadResource());
    }
    if (m_Format.HasCatalogue) {
      // Groups refer to resources by position, so they can be checked only once the resources are
      // all in.
      for (size_t left = ReadCount(kMinGroupSize); left > 0; --left) {
        list.Groups.push_back(ReadGroup(list.Resources.size()));
      }
    }
    return list;
  }

 private:
  ResourceRecord ReadResource() {
    ResourceRecord record;
    record.Name.Name = ReadString(m_Key);
    record.Name.Variant = ReadString(m_Key);
    if (!IsSafeFileName(record.Name)) {
      throw Malformed(Format("Resource name '{0}' is invalid.", record.Name.FullName()));
    }
    record.Type = static_cast<LoadType>(Read<uint8_t>());
    record.Length = ReadLength();
    record.HashCode = Read<int32_t>();
    if (m_Format.HasZipInfo) {
      record.ZipLength = ReadLength();
      record.ZipHashCode = Read<int32_t>();
    }
    if (m_Format.HasCatalogue) {
      for (size_t left = ReadCount(kMinAssetSize); left > 0; --left) {
        // The hash code has been read by now, and it must be: it is the key for the names of this
        // package's assets and their dependencies.
        record.Assets.push_back(ReadAsset(KeyOfHashCode(record.HashCode)));
      }
    }
    return record;
  }

  AssetRecord ReadAsset(Key key) {
    AssetRecord asset{ReadString(key)};
    // The set lives as long as the reader, so a name may not recur in another package either. An
    // asset thus belongs to exactly one package.
    if (!m_AssetNames.insert(asset.Name).second) {
      throw Malformed(Format("Asset '{0}' is listed twice.", asset.Name));
    }
    for (size_t left = ReadCount(kMinStringSize); left > 0; --left) {
      asset.DependencyNames.push_back(ReadString(key));
    }
    return asset;
  }

  ResourceGroupRecord ReadGroup(size_t resourceCount) {
    ResourceGroupRecord group{ReadString(m_Key), {}};
    for (size_t left = ReadCount(sizeof(uint16_t)); left > 0; --left) {
      const auto index = Read<uint16_t>();
      if (index >= resourceCount) {
        throw ClientCoreException(Format(m_Format.IndexInvalid, index, resourceCount));
      }
      group.ResourceIndexes.push_back(index);
    }
    return group;
  }

  std::string ReadString(Key key) {
    std::string text;
    // One byte gives the length, so a string has at most 255 bytes. The text's growing size serves
    // as the position in the key, which starts over at the fifth byte.
    for (const uint8_t byte : Take(Read<uint8_t>())) {
      text.push_back(static_cast<char>(byte ^ key[text.size() % key.size()]));
    }
    return text;
  }

  size_t ReadCount(size_t minItemSize) {
    const auto count = Read<int32_t>();
    // Refuses a huge count before the loop starts. With 100 bytes left and items of at least 11,
    // up to 9 pass. Dividing the rest, instead of multiplying the count, can't overflow.
    if (count < 0 || static_cast<size_t>(count) > m_Rest.size() / minItemSize) {
      throw Malformed(Format("Count '{0}' is invalid.", count));
    }
    return static_cast<size_t>(count);
  }

  int32_t ReadLength() {
    const auto length = Read<int32_t>();
    if (length < 0) {
      throw Malformed(Format("Length '{0}' is invalid.", length));
    }
    return length;
  }

  template <class T>
  T Read() {
    // Assembles the value lowest byte first, whatever the byte order of the machine. Four bytes of
    // FF read as int32_t give -1, which is how ReadCount and ReadLength come to see negatives. T
    // may have at most 4 bytes.
    uint32_t bits = 0;
    const auto bytes = Take(sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i) {
      bits |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    }
    return static_cast<T>(bits);
  }

  std::string_view Take(size_t count) {
    // Needed because substr would quietly return fewer bytes than asked for, and Read indexes the
    // result without a check of its own.
    if (count > m_Rest.size()) {
      throw Malformed("Unable to read beyond the end of the list.");
    }
    const auto taken = m_Rest.substr(0, count);
    m_Rest.remove_prefix(count);
    return taken;
  }

  const ListFormat& m_Format;
  std::string_view m_Rest;
  Key m_Key{};
  std::unordered_set<std::string> m_AssetNames;
};

// The counterpart of ListReader: any change to the order or width of a field has to be made in
// both.
class ListWriter {
 public:
  ListWriter(const ListFormat& format, Key key) : m_Format(format), m_Key(key) {}

  // Callable on a temporary or moved writer only, since it gives its buffer away at the end.
  std::string WriteAll(const ResourceList& list) && {
    m_Bytes.assign(m_Format.Header.begin(), m_Format.Header.end());
    Write(kListVersion);
    m_Bytes.insert(m_Bytes.end(), m_Key.begin(), m_Key.end());
    if (m_Format.HasCatalogue) {
      WriteString(list.ApplicableGameVersion, m_Key);
      Write(list.InternalResourceVersion);
    }
    WriteCount(list.Resources.size());
    for (const ResourceRecord& record : list.Resources) {
      WriteResource(record);
    }
    if (m_Format.HasCatalogue) {
      WriteCount(list.Groups.size());
      for (const ResourceGroupRecord& group : list.Groups) {
        WriteGroup(group);
      }
    }
    return std::move(m_Bytes);
  }

 private:
  void WriteResource(const ResourceRecord& record) {
    WriteString(record.Name.Name, m_Key);
    WriteString(record.Name.Variant, m_Key);
    Write(static_cast<uint8_t>(record.Type));
    Write(record.Length);
    Write(record.HashCode);
    if (m_Format.HasZipInfo) {
      Write(record.ZipLength);
      Write(record.ZipHashCode);
    }
    if (m_Format.HasCatalogue) {
      WriteCount(record.Assets.size());
      for (const AssetRecord& asset : record.Assets) {
        WriteAsset(asset, KeyOfHashCode(record.HashCode));
      }
    }
  }

  void WriteAsset(const AssetRecord& asset, Key key) {
    WriteString(asset.Name, key);
    WriteCount(asset.DependencyNames.size());
    for (const std::string& dependency : asset.DependencyNames) {
      WriteString(dependency, key);
    }
  }

  void WriteGroup(const ResourceGroupRecord& group) {
    WriteString(group.Name, m_Key);
    WriteCount(group.ResourceIndexes.size());
    for (const uint16_t index : group.ResourceIndexes) {
      Write(index);
    }
  }

  void WriteString(const std::string& text, Key key) {
    // The length has to fit in one byte; a size of 256 would be written as 0 and shift everything
    // after it.
    if (text.size() > std::numeric_limits<uint8_t>::max()) {
      throw ClientCoreException(Format("Name '{0}' is too long for a resource list.", text));
    }
    Write(static_cast<uint8_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i) {
      m_Bytes.push_back(static_cast<uint8_t>(text[i]) ^ key[i % key.size()]);
    }
  }

  void WriteCount(size_t count) { Write(static_cast<int32_t>(count)); }

  template <class T>
  void Write(T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
      // Lowest byte first, as Read expects: a uint16_t of 300 becomes 2C 01.
      m_Bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    }
  }

  const ListFormat& m_Format;
  Key m_Key;
  std::string m_Bytes;
};

}  // namespace

// A CRC of 0x12345678 becomes 0x78563412, so the first key byte that KeyOfHashCode takes from it
// is the CRC's highest.
int32_t ResourceHashCode(std::string_view bytes) { return static_cast<int32_t>(__builtin_bswap32(Crc32(bytes))); }

std::string TransformResource(std::string bytes, LoadType type, int32_t hashCode) {
  // Stays zero for the load types not named below, whose bytes come back unchanged. The quick type
  // covers just the start of the package, or all of it if it is shorter than that.
  size_t count = 0;
  if (type == LoadType::LoadFromMemoryAndQuickDecrypt)
    count = std::min(bytes.size(), size_t{Utility::Encryption::QuickEncryptLength});
  if (type == LoadType::LoadFromMemoryAndDecrypt) count = bytes.size();

  const Key key = KeyOfHashCode(hashCode);
  for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(bytes[i] ^ key[i % key.size()]);
  return bytes;
}

ResourceList ResourceList::Read(ResourceListKind kind, std::string_view bytes) {
  const ListFormat& format = FormatOf(kind);
  try {
    return ListReader(format, bytes).ReadAll();
  } catch (const Malformed& error) {
    throw ClientCoreException(Format(format.ParseFailure, error.what()));
  }
}

std::optional<int32_t> ResourceList::PeekInternalResourceVersion(std::string_view bytes) {
  try {
    // Nothing after the head is looked at, so a version number here does not mean that the whole
    // list would pass Read.
    return ListReader(FormatOf(ResourceListKind::Version), bytes).ReadHead().InternalResourceVersion;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Fields that the kind has no room for are dropped without notice: assets and groups for the
// read-only and read-write kinds, zip data for all but the version list. Reading the result back
// then gives a list that differs from this one.
std::string ResourceList::Write(ResourceListKind kind, Key key) const {
  return ListWriter(FormatOf(kind), key).WriteAll(*this);
}

}  // namespace velmora
