#pragma once

#include <string>
#include <string_view>

#include "base/Strings.h"

namespace velmora {

// Words that another person wrote: a captain's name, a chat line, a letter. They are tidied where they come off the
// wire (cut to their bound, controls and format characters gone, stacked marks thinned), and reach rich text only
// through `Shown` (engine/text/Shown.h), which escapes their markup, so that no screen shows them as the client's own
// by forgetting a call. What is inside is read only by name: `ForLog` for the log, comparisons, and `Raw` where the
// bytes must go on as they are (a request that sends them back, a look-alike test); scripts/lint keeps the raw reads to
// the models and the few files it names.
class ForeignText {
 public:
  ForeignText() = default;
  explicit ForeignText(std::string_view text, int maxUnits = kMaxForeignName, bool keepLineFeeds = false)
      : m_Text(TidyForeignText(text, maxUnits, keepLineFeeds)) {}

  const std::string& Raw() const { return m_Text; }
  std::string ForLog() const { return velmora::ForLog(m_Text); }
  bool IsBlank() const { return velmora::IsBlank(m_Text); }
  bool Empty() const { return m_Text.empty(); }
  // For a search among names: whether the words hold what the player typed.
  bool Contains(std::string_view typed) const { return m_Text.find(typed) != std::string::npos; }

  friend bool operator==(const ForeignText&, const ForeignText&) = default;
  friend bool operator==(const ForeignText& words, std::string_view text) { return words.m_Text == text; }

 private:
  std::string m_Text;
};

}  // namespace velmora
