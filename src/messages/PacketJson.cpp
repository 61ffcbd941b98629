// The log form of a message: one line of JSON, with secrets masked and bytes in hexadecimal (or their size alone),
// written out as the fields are visited. Strings and reals are written as nlohmann's writer writes them.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "messages/FieldVisitor.h"
#include "messages/Packet.h"

namespace velmora::Msg {
namespace {

using Json = nlohmann::ordered_json;

// The length of the longest start of `text` within `limit` bytes that does not split a UTF-8 sequence.
size_t WholeCharacters(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  while (limit > 0 && (static_cast<uint8_t>(text[limit]) & 0xC0) == 0x80) --limit;
  return limit;
}

// A float as the double that prints as briefly as the float does (0.1f as 0.1), so that the line shows what was sent.
double ShortestDouble(float value) {
  char text[32];
  const auto written = std::to_chars(std::begin(text), std::end(text), value);
  double shown = value;
  std::from_chars(std::begin(text), written.ptr, shown);
  return shown;
}

// A JSON string. Printable ASCII without quotes or backslashes is written as it is; anything else goes through
// nlohmann's writer, which escapes it and shows text that is not UTF-8, which another client may have sent, with
// replacement characters.
void WriteString(std::string& out, std::string_view text) {
  const bool plain = std::ranges::all_of(text, [](char c) { return c >= 0x20 && c != '"' && c != '\\'; });
  if (plain) {
    out += '"';
    out += text;
    out += '"';
  } else {
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
}

// Writes a record's fields as they are visited. A bounded line stops taking values once the line would be cut in any
// case: `written` counts, for the line so far, at least as many characters as the values taken will print. The value
// that takes it past the bound is the last taken, unless it is a record, which is then taken back whole; the lists
// already open are still closed.
class LineWriter final : public FieldVisitor {
 public:
  LineWriter(std::optional<Packet::JsonLimits> limits, std::string& out, size_t& written)
      : m_Limits(limits), m_Out(out), m_Written(written) {}

  void Write(const Packet& message) {
    m_Out += '{';
    message.VisitFields(*this);
    m_Out += '}';
  }

 private:
  void OnInteger(const FieldInfo& field, int64_t value) override {
    if (field.Flags & FieldInfo::kSecret) return PutString(field, "***");
    if (!Begin(field, 1)) return;
    char text[24];
    m_Out.append(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
  }

  void OnBool(const FieldInfo& field, bool value) override {
    if (field.Flags & FieldInfo::kSecret) return PutString(field, "***");
    if (Begin(field, 4)) m_Out += value ? "true" : "false";
  }

  void OnFloat(const FieldInfo& field, float value) override { PutReal(field, value, ShortestDouble(value)); }
  void OnDouble(const FieldInfo& field, double value) override { PutReal(field, value, value); }

  void OnEnum(const FieldInfo& field, int32_t value, std::string_view name) override {
    if (name.empty()) return OnInteger(field, value);
    PutString(field, name);
  }

  void OnString(const FieldInfo& field, std::string_view value) override {
    if (IsFull()) return;
    if (field.Flags & FieldInfo::kBinary) {
      std::string shown;
      if (m_Limits) {
        shown = fmt::format("({} bytes)", value.size());
      } else {
        shown.reserve(value.size() * 2);
        for (const uint8_t byte : value) fmt::format_to(std::back_inserter(shown), "{:02x}", byte);
      }
      return PutString(field, shown);
    }
    const size_t kept = m_Limits ? WholeCharacters(value, m_Limits->Text) : value.size();
    if (kept == value.size()) return PutString(field, value);
    std::string shown(value.substr(0, kept));
    fmt::format_to(std::back_inserter(shown), "...(+{} bytes)", value.size() - kept);
    PutString(field, shown);
  }

  // A record's own characters count as it is written, and its place in this record once it has been written whole.
  void OnRecord(const FieldInfo& field, const Packet& record) override {
    if (IsFull()) return;
    if (field.Flags & FieldInfo::kSecret) return PutString(field, "***");
    m_Written += 2;
    const size_t start = m_Out.size();
    WritePlace(field);
    LineWriter(m_Limits, m_Out, m_Written).Write(record);
    if (IsFull()) {
      m_Out.resize(start);
      return;
    }
    Take(field, 0);
  }

  void BeginList(const FieldInfo& field) override {
    if (IsFull()) return;
    m_Written += std::string_view(field.Name).size() + 5;
    WritePlace(field);
    m_Out += '[';
    m_Fields = true;
    m_InList = true;
    m_Elements = false;
  }

  void EndList(const FieldInfo&) override {
    if (!m_InList) return;
    m_Out += ']';
    m_InList = false;
  }

  template <class T>
  void PutReal(const FieldInfo& field, T value, double shown) {
    if (std::isnan(value)) {
      PutString(field, "NaN");
    } else if (std::isinf(value)) {
      PutString(field, value > 0 ? "Infinity" : "-Infinity");
    } else if (field.Flags & FieldInfo::kSecret) {
      PutString(field, "***");
    } else if (Begin(field, 1)) {
      char text[64];
      m_Out.append(text, nlohmann::detail::to_chars(std::begin(text), std::end(text), shown));
    }
  }

  // A secret of any kind shows its mask alone.
  void PutString(const FieldInfo& field, std::string_view value) {
    if (field.Flags & FieldInfo::kSecret) value = "***";
    if (Begin(field, value.size() + 2)) WriteString(m_Out, value);
  }

  // Takes a value that prints as at least `size` characters and writes what comes before it: false, and nothing
  // written, once the line is full.
  bool Begin(const FieldInfo& field, size_t size) {
    if (IsFull()) return false;
    WritePlace(field);
    Take(field, size);
    return true;
  }

  // The comma before the value, where it is not the first, and its name where it is a field.
  void WritePlace(const FieldInfo& field) {
    if (m_InList ? m_Elements : m_Fields) m_Out += ',';
    if (m_InList) return;
    WriteString(m_Out, field.Name);
    m_Out += ':';
  }

  void Take(const FieldInfo& field, size_t size) {
    if (m_InList) {
      m_Written += size + 1;
      m_Elements = true;
    } else {
      m_Written += std::string_view(field.Name).size() + 4 + size;
      m_Fields = true;
    }
  }

  bool IsFull() const { return m_Limits && m_Written > m_Limits->Total; }

  std::optional<Packet::JsonLimits> m_Limits;
  std::string& m_Out;
  size_t& m_Written;
  bool m_Fields = false;  // whether the record has a field written
  bool m_InList = false;
  bool m_Elements = false;  // whether the open list has an element written
};

std::string Dump(const Packet& message, std::optional<Packet::JsonLimits> limits) {
  std::string out;
  size_t written = 0;
  LineWriter(limits, out, written).Write(message);
  return out;
}

}  // namespace

std::string Packet::ToJson() const { return Dump(*this, std::nullopt); }

std::string Packet::ToJson(const JsonLimits& limits) const {
  std::string json = Dump(*this, limits);
  if (json.size() > limits.Total) {
    json.resize(WholeCharacters(json, limits.Total));
    json += "...(cut)";
  }
  return json;
}

}  // namespace velmora::Msg
