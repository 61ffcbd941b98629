#include "engine/net/WWWForm.h"

#include "base/Format.h"

namespace velmora {

std::string UrlEncode(std::string_view text) {
  constexpr std::string_view kUnreserved = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
  std::string encoded;
  for (const char byte : text) {
    const bool stays = kUnreserved.find(byte) != std::string_view::npos;
    encoded += stays ? std::string(1, byte) : Format("%{0:X2}", static_cast<uint8_t>(byte));
  }
  return encoded;
}

void WWWForm::AddField(std::string_view name, std::string_view value) {
  m_Data += Format("{0}{1}={2}", m_Data.empty() ? "" : "&", UrlEncode(name), UrlEncode(value));
}

}  // namespace velmora
