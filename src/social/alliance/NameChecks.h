#pragma once

#include <deque>
#include <string>

namespace velmora {

// The names and tags sent to the server's check and not answered yet, oldest first. The answers come in the order of
// the checks and do not say what they are about, so one about a text that the field no longer holds decides nothing.
class NameChecks {
 public:
  void Asked(std::string text) { m_Asked.push_back(std::move(text)); }
  // Whether the answer that has just come is about this text; the oldest check is answered either way.
  bool Answers(const std::string& text);
  void Clear() { m_Asked.clear(); }
  bool Waiting() const { return !m_Asked.empty(); }

 private:
  std::deque<std::string> m_Asked;
};

}  // namespace velmora
