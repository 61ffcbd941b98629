/*
 * Parses key-value text and converts Base64 through OpenSSL for login replies. DecodeWebInfo runs
 * the parser twice: DecodeWebInfoToString parses the outer text and decodes its "Data" value, and
 * the result is then parsed for the inner fields.
 */
#include "data/LoginUtil.h"

#include <openssl/evp.h>

#include "base/Exception.h"

namespace velmora {
namespace {

constexpr size_t kMostPadding = 2;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// The text holds login tokens, so the message never quotes it.
[[noreturn]] void ThrowMalformed(const std::string& reason) { throw FormatError("Error Info: " + reason); }

}  // namespace

std::optional<KeyValues> KeyValueUtil::GetConentByString(std::string_view data, char matchKey, char matchValue) {
  if (data.empty()) return std::nullopt;
  KeyValues pairs;
  while (!data.empty()) {
    const size_t keyEnd = data.find(matchKey);
    if (keyEnd == data.npos) ThrowMalformed("a key has no value.");
    // The last pair needs no separator. Only the first matchKey splits a pair, so "Data=QQ=="
    // keeps its Base64 padding and gives the value "QQ==".
    const size_t valueEnd = std::min(data.find(matchValue, keyEnd + 1), data.size());
    const std::string_view value = data.substr(keyEnd + 1, valueEnd - keyEnd - 1);
    if (!pairs.emplace(data.substr(0, keyEnd), value).second) ThrowMalformed("a key is given twice.");
    // The limit matters for the last pair, where valueEnd + 1 lies past the end. A trailing
    // separator just ends the loop.
    data.remove_prefix(std::min(valueEnd + 1, data.size()));
  }
  return pairs;
}

std::string LoginUtil::EncodeRequestInfo(std::string_view text) {
  // Each started group of three bytes becomes four characters, and OpenSSL adds a closing zero.
  // For 4 bytes that is 6 / 3 * 4 + 1 = 9, cut to the 8 it returns.
  std::string encoded((text.size() + 2) / 3 * 4 + 1, '\0');
  encoded.resize(EVP_EncodeBlock(WritableBytes(encoded), Bytes(text), static_cast<int>(text.size())));
  return encoded;
}

std::string LoginUtil::Decode(std::string_view base64) {
  std::string digits(base64);
  // Whitespace must go first, because the checks below count every remaining character.
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

  // OpenSSL takes '=' anywhere and decodes it as zero bits, so the padding is checked and cut here.
  const size_t paddingStart = std::min(digits.find('='), digits.size());
  const size_t padding = digits.size() - paddingStart;
  const bool wellPadded =
      digits.size() % 4 == 0 && padding <= kMostPadding && digits.find_first_not_of('=', paddingStart) == digits.npos;

  std::string decoded(digits.size() / 4 * 3, '\0');
  if (!wellPadded || EVP_DecodeBlock(WritableBytes(decoded), Bytes(digits), static_cast<int>(digits.size())) !=
                         static_cast<int>(decoded.size())) {
    throw FormatError("The text is not valid Base64.");
  }
  // OpenSSL counts padding as decoded bytes: "QQ==" fills 3 bytes, and cutting 2 leaves "A".
  decoded.resize(decoded.size() - padding);
  return decoded;
}

std::optional<KeyValues> LoginUtil::DecodeWebInfo(std::string_view data) {
  return KeyValueUtil::GetConentByString(DecodeWebInfoToString(data).value_or(""));
}

std::optional<std::string> LoginUtil::DecodeWebInfoToString(std::string_view data) {
  const auto pairs = KeyValueUtil::GetConentByString(data);
  if (!pairs) return std::nullopt;
  const auto wrapped = pairs->find("Data");
  return wrapped != pairs->end() ? Decode(wrapped->second) : std::string();
}

}  // namespace velmora
