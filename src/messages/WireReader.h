#pragma once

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

  explicit WireReader(std::string_view bytes) : m_Next(bytes.data()), m_End(bytes.data() + bytes.size()) {}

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
    WireReader body(ReadDelimited());
    record.Mutable().ReadFields(body);
  }

  template <class T>
  void AppendRecord(std::vector<T>& list, uint32_t tag) {
    WireReader body(ReadDelimited());
    if (list.empty()) list.reserve(1 + CountRun(tag));
    list.emplace_back().ReadFields(body);
  }

  void AppendPacked(std::vector<int32_t>& list);
  void AppendPacked(std::vector<uint32_t>& list);
  void AppendPacked(std::vector<int64_t>& list);

 private:
  uint64_t ReadVarint() {
    if (!AtEnd() && static_cast<uint8_t>(*m_Next) < 0x80) return static_cast<uint8_t>(*m_Next++);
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
};

}  // namespace velmora::Msg
