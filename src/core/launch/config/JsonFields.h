#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Reads the members of a JSON object leniently, since people write the launch's documents by hand. A member that is
// absent or of an unusable type leaves its field as it is, and a number serves where a text is expected.
class JsonFields {
 public:
  // Nothing unless the text is a JSON object. A byte-order mark and comments are allowed.
  static std::optional<JsonFields> Parse(std::string_view text);

  void Read(const char* name, std::string& field) const;
  void Read(const char* name, bool& field) const;
  void Read(const char* name, std::vector<std::string>& field) const;
  // The objects in an array member.
  std::vector<JsonFields> Objects(const char* name) const;

 private:
  explicit JsonFields(std::shared_ptr<const nlohmann::json> object) : m_Object(std::move(object)) {}

  const nlohmann::json& Member(const char* name) const;

  std::shared_ptr<const nlohmann::json> m_Object;
};

}  // namespace velmora
