/*
 * Wraps OpenSSL's Base64 block functions and sizes the buffers around them.
 */
#include "sandbox/Base64.h"

#include <openssl/evp.h>

#include "base/Containers.h"
#include "base/Exception.h"

namespace velmora::sandbox {
namespace {

const unsigned char* In(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

unsigned char* Out(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string ToBase64(std::string_view bytes) {
  // Four characters for each started group of three: 4 bytes give 8. The terminating zero that
  // EVP_EncodeBlock adds lands on the string's own.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(Out(text), In(bytes), CountOf(bytes));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  const int padded = EVP_DecodeBlock(Out(bytes), In(text), CountOf(text));
  // EVP_DecodeBlock counts padding as bytes and returns -1 on bad input. For TQ== it returns 3,
  // and taking off 2 leaves one byte.
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (padded < padding) throw FormatError("The text is not Base64.");
  bytes.resize(padded - padding);
  return bytes;
}

}  // namespace velmora::sandbox
