#include "engine/net/WWWForm.h"

namespace velmora {
namespace {

bool IsUnreserved(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '-' ||
         byte == '.' || byte == '_' || byte == '~';
}

void AppendEncoded(std::string& out, std::string_view text) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  for (const char byte : text) {
    if (IsUnreserved(byte)) {
      out += byte;
      continue;
    }
    const auto code = static_cast<unsigned char>(byte);
    out += '%';
    out += kHexDigits[code >> 4];
    out += kHexDigits[code & 0xF];
  }
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  encoded.reserve(text.size());
  AppendEncoded(encoded, text);
  return encoded;
}

void WWWForm::AddField(std::string_view name, std::string_view value) {
  if (!m_Data.empty()) m_Data += '&';
  AppendEncoded(m_Data, name);
  m_Data += '=';
  AppendEncoded(m_Data, value);
}

}  // namespace velmora
