/*
 * Pairs an incoming answer with the oldest waiting text, strictly in queue order.
 */
#include "social/alliance/NameChecks.h"

namespace velmora {

bool NameChecks::Answers(const std::string& text) {
  if (m_Asked.empty()) return false;
  const std::string about = std::move(m_Asked.front());
  m_Asked.pop_front();
  return about == text;
}

}  // namespace velmora
