#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

using KeyValues = std::map<std::string, std::string, std::less<>>;

class KeyValueUtil {
 public:
  // Reads "a=1&b=2". Nothing for an empty text; throws FormatError for a pair without `matchKey` or a repeated key.
  static std::optional<KeyValues> GetConentByString(std::string_view data, char matchKey = '=', char matchValue = '&');
};

// The login service wraps its fields as "Data=<Base64 of the fields>".
class LoginUtil {
 public:
  static std::string EncodeRequestInfo(std::string_view text);
  // Throws FormatError when the text is not Base64.
  static std::string Decode(std::string_view base64);

  // The wrapped fields; nothing when there are none. Throws FormatError on a malformed text.
  static std::optional<KeyValues> DecodeWebInfo(std::string_view data);
  // The wrapped text: nothing for an empty reply, and empty for a reply without "Data".
  static std::optional<std::string> DecodeWebInfoToString(std::string_view data);
};

}  // namespace velmora
