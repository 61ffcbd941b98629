#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/ErrorCode.h"

namespace velmora::sandbox {

// Ends a handler. The client gets an NsError and the log gets the reason. Nothing is undone, so check before changing.
class Refusal : public std::runtime_error {
 public:
  // Without a code the player sees a general text.
  explicit Refusal(const std::string& reason, std::optional<ErrorCode> code = {})
      : std::runtime_error(reason), Code(code) {}
  // What no code of the message table says: the client shows the text of the key.
  Refusal(const std::string& reason, std::string textKey) : std::runtime_error(reason), TextKey(std::move(textKey)) {}

  std::optional<ErrorCode> Code;
  std::string TextKey;
};

inline void Require(bool condition, const char* reasonIfNot, std::optional<ErrorCode> code = {}) {
  if (!condition) throw Refusal(reasonIfNot, code);
}

inline void RequireOrSay(bool condition, const char* reasonIfNot, const char* textKey) {
  if (!condition) throw Refusal(reasonIfNot, std::string(textKey));
}

}  // namespace velmora::sandbox
