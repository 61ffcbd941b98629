// The log form of a message. It is written for every message received, so it goes straight into one string.
#include <fmt/format.h>

#include <cmath>
#include <iterator>

#include "messages/FieldVisitor.h"
#include "messages/Packet.h"

namespace velmora::Msg {
namespace {

class JsonWriter final : public FieldVisitor {
 public:
  explicit JsonWriter(std::string& output) : m_Output(output) {}

  void Write(const Packet& message) {
    m_Output += '{';
    message.VisitFields(*this);
    m_Output += '}';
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
      for (const uint8_t byte : value) fmt::format_to(std::back_inserter(m_Output), "{:02x}", byte);
    } else {
      for (const char c : value) WriteEscaped(c);
    }
    m_Output += '"';
  }

  void OnRecord(const FieldInfo& field, const Packet& record) override {
    if (BeginValue(field)) JsonWriter(m_Output).Write(record);
  }

  void BeginList(const FieldInfo& field) override {
    WriteKey(field);
    m_Output += '[';
    m_InList = true;
  }

  void EndList(const FieldInfo&) override {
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

  // Writes what precedes a value. For a secret it writes the mask too, and returns false.
  bool BeginValue(const FieldInfo& field) {
    if (m_InList) {
      Separate();
    } else {
      WriteKey(field);
    }
    const bool isSecret = field.Flags & FieldInfo::kSecret;
    if (isSecret) m_Output += "\"***\"";
    return !isSecret;
  }

  void WriteKey(const FieldInfo& field) {
    Separate();
    m_Output.append("\"").append(field.Name).append("\":");
  }

  void Separate() {
    if (m_Output.back() != '{' && m_Output.back() != '[') m_Output += ',';
  }

  std::string& m_Output;
  bool m_InList = false;
};

}  // namespace

std::string Packet::ToJson() const {
  std::string json;
  JsonWriter(json).Write(*this);
  return json;
}

}  // namespace velmora::Msg
