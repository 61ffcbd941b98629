#include "messages/WireReader.h"

#include <protozero/varint.hpp>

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

bool IsAscii(char c) { return static_cast<uint8_t>(c) < 0x80; }

}  // namespace

void WireReader::Read(float& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }

void WireReader::Read(double& value) { std::memcpy(&value, Take(sizeof value).data(), sizeof value); }

void WireReader::Read(std::string& text) {
  text = ReadDelimited();
  if (!std::ranges::all_of(text, IsAscii)) text = ToUtf8(ToUtf32(text));
}

template <class T>
void WireReader::AppendVarints(std::vector<T>& list) {
  const std::string_view bytes = ReadDelimited();
  // Each varint ends in its only byte below 0x80.
  if (list.empty()) list.reserve(std::ranges::count_if(bytes, IsAscii));
  for (WireReader values(bytes); !values.AtEnd();) list.push_back(static_cast<T>(values.ReadVarint()));
}

void WireReader::AppendPacked(std::vector<int32_t>& list) { AppendVarints(list); }

void WireReader::AppendPacked(std::vector<uint32_t>& list) { AppendVarints(list); }

void WireReader::AppendPacked(std::vector<int64_t>& list) { AppendVarints(list); }

uint64_t WireReader::ReadLongVarint() {
  try {
    return protozero::decode_varint(&m_Next, m_End);
  } catch (const protozero::exception&) {
    throw PacketParseError("A varint is cut short or too long.");
  }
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
