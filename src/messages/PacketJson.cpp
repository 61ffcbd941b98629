// The log form of a message: a JSON tree of its fields, with secrets masked and bytes in hexadecimal (or their size
// alone) as the values go in, then written out in one line.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

class TreeBuilder final : public FieldVisitor {
 public:
  // `written` counts, for a bounded line, at least as many characters as the tree so far will print, so that the
  // building stops once the line would be cut in any case.
  TreeBuilder(std::optional<Packet::JsonLimits> limits, size_t& written) : m_Limits(limits), m_Written(written) {}

  Json Build(const Packet& message) {
    m_Node = Json::object();
    message.VisitFields(*this);
    return std::move(m_Node);
  }

 private:
  void OnInteger(const FieldInfo& field, int64_t value) override { Put(field, value, 1); }
  void OnBool(const FieldInfo& field, bool value) override { Put(field, value, 4); }
  void OnFloat(const FieldInfo& field, float value) override { PutReal(field, value, ShortestDouble(value)); }
  void OnDouble(const FieldInfo& field, double value) override { PutReal(field, value, value); }

  void OnEnum(const FieldInfo& field, int32_t value, std::string_view name) override {
    if (name.empty()) {
      Put(field, value, 1);
    } else {
      Put(field, std::string(name), name.size());
    }
  }

  void OnString(const FieldInfo& field, std::string_view value) override {
    if (field.Flags & FieldInfo::kBinary) {
      std::string shown;
      if (m_Limits) {
        shown = fmt::format("({} bytes)", value.size());
      } else {
        shown.reserve(value.size() * 2);
        for (const uint8_t byte : value) fmt::format_to(std::back_inserter(shown), "{:02x}", byte);
      }
      Put(field, std::move(shown), 0);
      return;
    }
    const size_t kept = m_Limits ? WholeCharacters(value, m_Limits->Text) : value.size();
    std::string shown(value.substr(0, kept));
    if (kept < value.size()) fmt::format_to(std::back_inserter(shown), "...(+{} bytes)", value.size() - kept);
    Put(field, std::move(shown), 0);
  }

  void OnRecord(const FieldInfo& field, const Packet& record) override {
    if (IsFull()) return;
    if (field.Flags & FieldInfo::kSecret) return Put(field, Json(), 0);  // masked there
    m_Written += 2;
    Put(field, TreeBuilder(m_Limits, m_Written).Build(record), 0);
  }

  void BeginList(const FieldInfo& field) override {
    if (IsFull()) return;
    m_Written += std::string_view(field.Name).size() + 5;
    m_List = &(m_Node[field.Name] = Json::array());
  }

  void EndList(const FieldInfo&) override { m_List = nullptr; }

  template <class T>
  void PutReal(const FieldInfo& field, T value, double shown) {
    if (std::isnan(value)) {
      Put(field, "NaN", 3);
    } else if (std::isinf(value)) {
      Put(field, value > 0 ? "Infinity" : "-Infinity", 8);
    } else {
      Put(field, shown, 1);
    }
  }

  // Adds a value to the record, or to the list being filled; a secret goes in as its mask alone. `size` is the least
  // that the value prints as, beside a string's own length.
  void Put(const FieldInfo& field, Json value, size_t size) {
    if (IsFull()) return;
    if (field.Flags & FieldInfo::kSecret) value = "***";
    if (value.is_string()) size = value.get_ref<const std::string&>().size() + 2;
    if (m_List) {
      m_Written += size + 1;
      m_List->push_back(std::move(value));
    } else {
      m_Written += std::string_view(field.Name).size() + 4 + size;
      m_Node[field.Name] = std::move(value);
    }
  }

  bool IsFull() const { return m_Limits && m_Written > m_Limits->Total; }

  std::optional<Packet::JsonLimits> m_Limits;
  size_t& m_Written;
  Json m_Node;
  Json* m_List = nullptr;
};

std::string Dump(const Packet& message, std::optional<Packet::JsonLimits> limits) {
  size_t written = 0;
  // Text that is not UTF-8, which another client may have sent, is shown with replacement characters.
  return TreeBuilder(limits, written).Build(message).dump(-1, ' ', false, Json::error_handler_t::replace);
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
