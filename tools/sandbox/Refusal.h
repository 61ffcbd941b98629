#pragma once

#include <stdexcept>
#include <string>

namespace velmora::sandbox {

// Ends a handler. The client gets an NsError and the log gets the reason. Nothing is undone, so check before you
// change.
class Refusal : public std::runtime_error {
 public:
  static constexpr int kNoCode = -1;

  // `code` is the row of the Message table that the player sees. Without one the player sees a general text.
  explicit Refusal(const std::string& reason, int code = kNoCode) : std::runtime_error(reason), Code(code) {}

  int Code;
};

inline void Require(bool condition, const char* reasonIfNot, int code = Refusal::kNoCode) {
  if (!condition) throw Refusal(reasonIfNot, code);
}

}  // namespace velmora::sandbox
