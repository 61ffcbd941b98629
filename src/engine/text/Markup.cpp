/*
 * Implements the parts of Markup that need RichText's escaping or the string version of
 * FormatList.
 */
#include "engine/text/Markup.h"

#include <ostream>
#include <vector>

#include "engine/text/RichText.h"

namespace velmora {

Markup Markup::Escaped(std::string_view words, const std::function<bool(std::string_view)>& keep) {
  return Markup(RichText::Escape(words, keep));
}

// The arguments are joined without escaping, as each is markup already and a second pass would
// show its tags as text.
Markup FormatList(const Markup& pattern, std::span<const Markup> args) {
  std::vector<std::string> sources;
  for (const Markup& arg : args) sources.push_back(arg.Source());
  return Markup::OfGameString(FormatList(pattern.Source(), std::span<const std::string>(sources)));
}

std::ostream& operator<<(std::ostream& out, const Markup& markup) { return out << markup.Source(); }

}  // namespace velmora
