#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "data/ErrorCode.h"

namespace velmora::sandbox {

// Ends a handler. The client gets an NsError and the log gets the reason. Nothing is undone, so check before changing.
class Refusal : public std::runtime_error {
 public:
  // Without a code the player sees a general text.
  explicit Refusal(const std::string& reason, std::optional<ErrorCode> code = {})
      : std::runtime_error(reason), Code(code) {}

  std::optional<ErrorCode> Code;
};

inline void Require(bool condition, const char* reasonIfNot, std::optional<ErrorCode> code = {}) {
  if (!condition) throw Refusal(reasonIfNot, code);
}

}  // namespace velmora::sandbox
