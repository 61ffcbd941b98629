#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "messages/Nested.h"

namespace velmora::Msg {

// Reads the Protocol Buffers wire format for the generated classes. Every fault throws PacketParseError.
class WireReader {
 public:
  enum WireType : uint32_t { kVarint = 0, kFixed64 = 1, kDelimited = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

  static constexpr uint32_t Tag(uint32_t number, WireType type) { return number << 3 | type; }

  explicit WireReader(std::string_view bytes)
      : m_Next(bytes.data()), m_End(bytes.data() + bytes.size()), m_Readable(m_End) {}

  bool AtEnd() const { return m_Next == m_End; }
  uint32_t ReadTag() { return static_cast<uint32_t>(ReadVarint()); }
  // Passes over the value of a field that the class does not know.
  void Skip(uint32_t tag) { Skip(tag, 0); }

  // An integer, a bool or an enumeration.
  template <class T>
  void Read(T& value) {
    value = static_cast<T>(ReadVarint());
  }
  void Read(float& value);
  void Read(double& value);
  // Text. Bytes that are not UTF-8 become U+FFFD.
  void Read(std::string& text);
  void ReadBytes(std::string& bytes) { bytes = ReadDelimited(); }

  // A record that occurs twice keeps its last occurrence only.
  template <class T>
  void Read(Nested<T>& record) {
    if (record) record->Clear();
    WireReader body = ReadBody();
    record.Mutable().ReadFields(body);
  }

  template <class T>
  void AppendRecord(std::vector<T>& list, uint32_t tag) {
    WireReader body = ReadBody();
    if (list.empty()) list.reserve(1 + CountRun(tag));
    list.emplace_back().ReadFields(body);
  }

  void AppendPacked(std::vector<int32_t>& list);
  void AppendPacked(std::vector<uint32_t>& list);
  void AppendPacked(std::vector<int64_t>& list);

 private:
  // A record's fields, which may look past their end to the end of the whole input.
  WireReader(std::string_view body, const char* readable)
      : m_Next(body.data()), m_End(body.data() + body.size()), m_Readable(readable) {}
  WireReader ReadBody() {
    const std::string_view body = ReadDelimited();
    return {body, m_Readable};
  }

  // Tags, lengths and most values take one or two bytes, which are read here; longer ones out of line.
  uint64_t ReadVarint() {
    const auto* next = reinterpret_cast<const uint8_t*>(m_Next);
    const ptrdiff_t left = m_End - m_Next;
    if (left >= 1 && next[0] < 0x80) {
      m_Next += 1;
      return next[0];
    }
    if (left >= 2 && next[1] < 0x80) {
      m_Next += 2;
      return (next[0] & 0x7FU) | uint64_t{next[1]} << 7;
    }
    return ReadLongVarint();
  }

  uint64_t ReadLongVarint();
  std::string_view Take(uint64_t size);
  std::string_view ReadDelimited() { return Take(ReadVarint()); }
  // How many more delimited fields with this tag follow at once.
  size_t CountRun(uint32_t tag) const;
  void Skip(uint32_t tag, int depth);
  void SkipGroup(uint32_t startTag, int depth);

  template <class T>
  void AppendVarints(std::vector<T>& list);

  const char* m_Next;
  const char* m_End;
  // Where the input ends, beyond which nothing may be read, even to look.
  const char* m_Readable;
};

}  // namespace velmora::Msg
