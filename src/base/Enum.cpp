/*
 * Parses an enum's declaration text into name and value pairs once, then answers lookups by
 * scanning them in declaration order.
 */
#include "base/Enum.h"

#include "base/Strings.h"

namespace velmora {

// Entries hold views, so the text must outlive the table, as the macros' string literals do.
EnumTable::EnumTable(std::string_view declaration) {
  int32_t next = 0;
  for (const std::string_view enumerator : SplitViews(declaration, ',')) {
    const size_t equals = enumerator.find('=');
    const std::string_view name = Trim(enumerator.substr(0, equals));
    if (name.empty()) continue;
    // `A, B = 5, C` gives 0, 5, 6; an alias resolves only against entries already stored.
    if (equals != std::string_view::npos) next = Evaluate(enumerator.substr(equals + 1));
    m_Entries.push_back({name, next++});
  }
}

std::string_view EnumTable::NameOf(int32_t value) const {
  for (const Entry& entry : m_Entries) {
    if (entry.value == value) return entry.name;
  }
  return {};
}

std::optional<int32_t> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : m_Entries) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

int32_t EnumTable::Evaluate(std::string_view expression) const {
  if (const size_t shift = expression.find("<<"); shift != std::string_view::npos) {
    return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
  }
  if (const auto alias = ValueOf(Trim(expression))) return *alias;
  constexpr int kBaseFromPrefix = 0;
  // Base 0 reads 0x10 as 16. Quotes go first, since stoll would stop there and read 1'000 as 1.
  return static_cast<int32_t>(std::stoll(ReplaceAll(expression, "'", ""), nullptr, kBaseFromPrefix));
}

}  // namespace velmora
