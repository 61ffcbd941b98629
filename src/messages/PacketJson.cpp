// The log form of a message. It is written for every message received, so it goes straight into one string.
#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <optional>

#include "messages/FieldVisitor.h"
#include "messages/Packet.h"

namespace velmora::Msg {
namespace {

// The length of the longest start of `text` within `limit` bytes that does not split a UTF-8 sequence.
size_t WholeCharacters(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text.size();
  while (limit > 0 && (static_cast<uint8_t>(text[limit]) & 0xC0) == 0x80) --limit;
  return limit;
}

class JsonWriter final : public FieldVisitor {
 public:
  explicit JsonWriter(std::string& output, std::optional<Packet::JsonLimits> limits = std::nullopt)
      : m_Output(output), m_Limits(limits) {}

  void Write(const Packet& message) {
    if (IsFull()) return;
    m_Output += '{';
    message.VisitFields(*this);
    if (!IsFull()) m_Output += '}';
  }

 private:
  void OnInteger(const FieldInfo& field, int64_t value) override { WritePlain(field, value); }
  void OnBool(const FieldInfo& field, bool value) override { WritePlain(field, value); }
  void OnFloat(const FieldInfo& field, float value) override { WriteReal(field, value); }
  void OnDouble(const FieldInfo& field, double value) override { WriteReal(field, value); }

  void OnEnum(const FieldInfo& field, int32_t value, std::string_view name) override {
    if (name.empty()) {
      WritePlain(field, value);
    } else {
      OnString(field, name);
    }
  }

  void OnString(const FieldInfo& field, std::string_view value) override {
    if (!BeginValue(field)) return;
    m_Output += '"';
    if (field.Flags & FieldInfo::kBinary) {
      if (m_Limits) {
        fmt::format_to(std::back_inserter(m_Output), "({} bytes)", value.size());
      } else {
        for (const uint8_t byte : value) fmt::format_to(std::back_inserter(m_Output), "{:02x}", byte);
      }
    } else {
      const size_t shown = m_Limits ? WholeCharacters(value, m_Limits->Text) : value.size();
      for (const char c : value.substr(0, shown)) WriteEscaped(c);
      if (shown < value.size()) fmt::format_to(std::back_inserter(m_Output), "...(+{} bytes)", value.size() - shown);
    }
    m_Output += '"';
  }

  void OnRecord(const FieldInfo& field, const Packet& record) override {
    if (BeginValue(field)) JsonWriter(m_Output, m_Limits).Write(record);
  }

  void BeginList(const FieldInfo& field) override {
    if (IsFull()) return;
    WriteKey(field);
    m_Output += '[';
    m_InList = true;
  }

  void EndList(const FieldInfo&) override {
    if (IsFull()) return;
    m_Output += ']';
    m_InList = false;
  }

  template <class T>
  void WritePlain(const FieldInfo& field, T value) {
    if (BeginValue(field)) fmt::format_to(std::back_inserter(m_Output), "{}", value);
  }

  template <class T>
  void WriteReal(const FieldInfo& field, T value) {
    if (std::isnan(value)) {
      OnString(field, "NaN");
    } else if (std::isinf(value)) {
      OnString(field, value > 0 ? "Infinity" : "-Infinity");
    } else {
      WritePlain(field, value);
    }
  }

  void WriteEscaped(char c) {
    if (static_cast<uint8_t>(c) < ' ') {
      fmt::format_to(std::back_inserter(m_Output), "\\u{:04x}", static_cast<int>(c));
      return;
    }
    if (c == '"' || c == '\\') m_Output += '\\';
    m_Output += c;
  }

  // Writes what precedes a value. For a secret it writes the mask too, and returns false; past the limit it writes
  // nothing more.
  bool BeginValue(const FieldInfo& field) {
    if (IsFull()) return false;
    if (m_InList) {
      Separate();
    } else {
      WriteKey(field);
    }
    const bool isSecret = field.Flags & FieldInfo::kSecret;
    if (isSecret) m_Output += "\"***\"";
    return !isSecret;
  }

  bool IsFull() const { return m_Limits && m_Output.size() > m_Limits->Total; }

  void WriteKey(const FieldInfo& field) {
    Separate();
    m_Output.append("\"").append(field.Name).append("\":");
  }

  void Separate() {
    if (m_Output.back() != '{' && m_Output.back() != '[') m_Output += ',';
  }

  std::string& m_Output;
  std::optional<Packet::JsonLimits> m_Limits;
  bool m_InList = false;
};

}  // namespace

std::string Packet::ToJson() const {
  std::string json;
  JsonWriter(json).Write(*this);
  return json;
}

std::string Packet::ToJson(const JsonLimits& limits) const {
  std::string json;
  JsonWriter(json, limits).Write(*this);
  if (json.size() > limits.Total) {
    json.resize(WholeCharacters(json, limits.Total));
    json += "...(cut)";
  }
  return json;
}

}  // namespace velmora::Msg
