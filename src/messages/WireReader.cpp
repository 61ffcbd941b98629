#include "messages/WireReader.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/Strings.h"
#include "messages/Packet.h"

namespace velmora::Msg {
namespace {

static_assert(std::endian::native == std::endian::little, "Fixed-width values are copied as they lie on the wire.");

// No schema nests itself, so only the groups of unknown fields can run away.
constexpr int kMaxGroupDepth = 64;

// A varint of 64 bits takes ten bytes.
constexpr size_t kLongestVarint = 10;
constexpr const char* kBadVarint = "A varint is cut short or too long.";

constexpr uint64_t kEachByte = 0x0101010101010101;

// The low seven bits of each of a word's bytes, lowest first, joined into one number of up to 56 bits.
uint64_t JoinSevens(uint64_t word) {
  word &= kEachByte * 0x7F;
  word = (word & 0x007F007F007F007F) | (word & 0x7F007F007F007F00) >> 1;
  word = (word & 0x00003FFF00003FFF) | (word & 0x3FFF00003FFF0000) >> 2;
  return (word & 0x000000000FFFFFFF) | (word & 0x0FFFFFFF00000000) >> 4;
}

bool IsAscii(char c) { return static_cast<uint8_t>(c) < 0x80; }

// Most text is ASCII, which needs no repair: its bytes are looked at eight at a time.
bool IsAsciiText(std::string_view text) {
  uint64_t highBits = 0;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, sizeof word);
    highBits |= word;
  }
  for (; i < text.size(); ++i) highBits |= static_cast<uint8_t>(text[i]);
  return (highBits & kEachByte * 0x80) == 0;
}

}  // namespace

void WireReader::Read(float& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }

void WireReader::Read(double& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }

void WireReader::Read(std::string& text) {
  const std::string_view bytes = ReadDelimited();
  if (IsAsciiText(bytes)) {
    text.assign(bytes);
  } else {
    text = ToUtf8(ToUtf32(bytes));
  }
}

template <class T>
void WireReader::AppendVarints(std::vector<T>& list) {
  const std::string_view bytes = ReadDelimited();
  // Each varint ends in its only byte below 0x80. So the values are counted before any is read, and where the last
  // byte ends one, no value can run past the end: only a value longer than a varint can be is looked out for.
  const size_t first = list.size();
  list.resize(first + std::ranges::count_if(bytes, IsAscii));
  const auto* next = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto* const end = next + bytes.size();
  T* value = list.data() + first;
  if (!bytes.empty() && IsAscii(bytes.back())) {
    while (next != end) {
      uint64_t result = *next++;
      if (result >= 0x80) {
        result &= 0x7F;
        for (size_t shift = 7;; shift += 7) {
          if (shift == 7 * kLongestVarint) {
            list.resize(value - list.data());
            throw PacketParseError(kBadVarint);
          }
          const uint8_t byte = *next++;
          result |= uint64_t{byte & 0x7FU} << shift;
          if (byte < 0x80) break;
        }
      }
      *value++ = static_cast<T>(result);
    }
    return;
  }
  // The last value is cut short, and the ones before it are read as they come.
  WireReader values(bytes);
  try {
    while (!values.AtEnd()) *value++ = static_cast<T>(values.ReadVarint());
  } catch (const PacketParseError&) {
    list.resize(value - list.data());
    throw;
  }
}

void WireReader::AppendPacked(std::vector<int32_t>& list) { AppendVarints(list); }

void WireReader::AppendPacked(std::vector<uint32_t>& list) { AppendVarints(list); }

void WireReader::AppendPacked(std::vector<int64_t>& list) { AppendVarints(list); }

uint64_t WireReader::ReadLongVarint() {
  // The bytes are looked at in one go wherever the whole input goes on for the longest varint, even where the field's
  // record ends sooner, and then the value is checked to end within the record.
  if (m_Readable - m_Next >= static_cast<ptrdiff_t>(kLongestVarint)) {
    // Eight bytes at once: the lowest one below 0x80 ends the value, and the bits of that byte and all below it are the
    // ones to keep.
    uint64_t word;
    std::memcpy(&word, m_Next, sizeof word);
    const uint64_t ends = ~word & kEachByte * 0x80;
    if (ends != 0) {
      const int size = std::countr_zero(ends) / 8 + 1;
      if (size > m_End - m_Next) throw PacketParseError(kBadVarint);
      m_Next += size;
      return JoinSevens(word & (ends ^ (ends - 1)));
    }
    if (m_End - m_Next < 9) throw PacketParseError(kBadVarint);
    const auto ninth = static_cast<uint8_t>(m_Next[8]);
    const uint64_t value = JoinSevens(word) | uint64_t{ninth & 0x7FU} << 56;
    if (ninth < 0x80) {
      m_Next += 9;
      return value;
    }
    // Of the tenth byte only the lowest bit fits, and the rest is dropped, as every reader of the format does.
    const auto tenth = static_cast<uint8_t>(m_Next[9]);
    if (tenth < 0x80) {
      if (m_End - m_Next < 10) throw PacketParseError(kBadVarint);
      m_Next += 10;
      return value | uint64_t{tenth} << 63;
    }
    throw PacketParseError(kBadVarint);
  }

  const auto* next = reinterpret_cast<const uint8_t*>(m_Next);
  const auto left = static_cast<size_t>(m_End - m_Next);
  uint64_t value = 0;
  for (size_t i = 0; i < left; ++i) {
    value |= uint64_t{next[i] & 0x7FU} << (7 * i);
    if (next[i] < 0x80) {
      m_Next += i + 1;
      return value;
    }
  }
  throw PacketParseError(kBadVarint);
}

std::string_view WireReader::Take(uint64_t size) {
  if (size > static_cast<uint64_t>(m_End - m_Next)) throw PacketParseError("A value runs past the end of the input.");
  return {std::exchange(m_Next, m_Next + size), size};
}

size_t WireReader::CountRun(uint32_t tag) const {
  size_t count = 0;
  for (WireReader ahead = *this; !ahead.AtEnd() && ahead.ReadTag() == tag; ahead.ReadDelimited()) ++count;
  return count;
}

void WireReader::Skip(uint32_t tag, int depth) {
  if (tag >> 3 == 0) throw PacketParseError("A field has the number 0.");
  switch (tag & 7) {
    case kVarint: ReadVarint(); break;
    case kFixed64: Take(8); break;
    case kDelimited: ReadDelimited(); break;
    case kStartGroup: SkipGroup(tag, depth + 1); break;
    case kFixed32: Take(4); break;
    default: throw PacketParseError("A field has an invalid wire type.");
  }
}

void WireReader::SkipGroup(uint32_t startTag, int depth) {
  if (depth > kMaxGroupDepth) throw PacketParseError("Groups are nested too deeply.");
  const uint32_t endTag = Tag(startTag >> 3, kEndGroup);
  for (uint32_t tag = ReadTag(); tag != endTag; tag = ReadTag()) Skip(tag, depth);
}

}  // namespace velmora::Msg
