#include "engine/net/WWWForm.h"

#include <curl/curl.h>

#include <climits>
#include <memory>

namespace velmora {

// curl leaves letters, digits and "-._~" as they are and writes every other byte as %XX.
std::string UrlEncode(std::string_view text) {
  if (text.empty()) return {};
  if (text.size() > static_cast<size_t>(INT_MAX)) return {};
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return encoded ? std::string(encoded.get()) : std::string();
}

void WWWForm::AddField(std::string_view name, std::string_view value) {
  if (!m_Data.empty()) m_Data += '&';
  m_Data += UrlEncode(name);
  m_Data += '=';
  m_Data += UrlEncode(value);
}

}  // namespace velmora
