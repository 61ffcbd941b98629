/*
 * Wraps nlohmann::json behind a shared pointer to one object, so that callers deal with neither
 * exceptions nor type checks. Parse makes the root, Objects makes children that share its
 * document, and the Read overloads find their value through Member.
 */
#include "core/launch/config/JsonFields.h"

#include <nlohmann/json.hpp>

namespace velmora {

using nlohmann::json;

std::optional<JsonFields> JsonFields::Parse(std::string_view text) {
  // With exceptions off, a syntax error yields a discarded value, which then fails the object
  // check.
  auto document = std::make_shared<const json>(
      json::parse(text, /*callback=*/nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true));
  return document->is_object() ? std::optional(JsonFields(std::move(document))) : std::nullopt;
}

void JsonFields::Read(const char* name, std::string& field) const {
  const json& member = Member(name);
  if (member.is_string()) field = member.get<std::string>();
  // The number is written back as JSON text, so 8081 fills a string field with "8081".
  if (member.is_number()) field = member.dump();
}

void JsonFields::Read(const char* name, bool& field) const {
  if (const json& member = Member(name); member.is_boolean()) field = member.get<bool>();
}

void JsonFields::Read(const char* name, std::vector<std::string>& field) const {
  const json& member = Member(name);
  if (!member.is_array()) return;
  // Cleared only after the type check: an empty array empties the field, while an absent one
  // leaves it.
  field.clear();
  for (const json& item : member) {
    if (item.is_string()) field.push_back(item.get<std::string>());
  }
}

std::vector<JsonFields> JsonFields::Objects(const char* name) const {
  const json& member = Member(name);
  if (!member.is_array()) return {};
  std::vector<JsonFields> objects;
  for (const json& item : member) {
    // The aliasing constructor of shared_ptr points at the item but owns the whole document, so a
    // child may outlive the root it came from.
    if (item.is_object()) objects.push_back(JsonFields({m_Object, &item}));
  }
  return objects;
}

const json& JsonFields::Member(const char* name) const {
  // Static because a reference to it is returned. Being null, it fails the type checks of the
  // callers.
  static const json kAbsent;
  const auto found = m_Object->find(name);
  return found == m_Object->end() ? kAbsent : *found;
}

}  // namespace velmora
