#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

// The fields of a posted form.
class WWWForm {
 public:
  void AddField(std::string_view name, std::string_view value);
  // As application/x-www-form-urlencoded.
  const std::string& Data() const { return m_Data; }

 private:
  std::string m_Data;
};

}  // namespace velmora
