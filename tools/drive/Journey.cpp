/*
 * Turns a journey's text into steps, line by line and word by word, and matches texts against
 * patterns with stars. A quote left open ends the parse with a Failure.
 */
#include "drive/Journey.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace velmora::drive {
inline namespace VELMORA_UNITY_ID {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsComment(std::string_view rest) { return rest.starts_with('#') && (rest.size() == 1 || IsBlank(rest[1])); }

// Quotes may open inside a word: a"b c"d reads as ab cd, and "" as an empty word. Stops at the
// blank after the word or at the line's end.
std::string ReadWord(std::string_view line, size_t& position, int lineNumber) {
  std::string word;
  bool quoted = false;
  for (; position < line.size() && (quoted || !IsBlank(line[position])); ++position) {
    const char c = line[position];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted && c == '\\' && position + 1 < line.size()) {
      const char escaped = line[++position];
      word += escaped == 'n' ? '\n' : escaped;
    } else {
      word += c;
    }
  }
  if (quoted) throw Failure(Format("{0}: {1}\n  A quote is not closed.", lineNumber, line));
  return word;
}

Step ParseLine(std::string_view line, int lineNumber) {
  Step step{.Line = lineNumber};
  size_t position = 0;
  step.Command = ReadWord(line, position, lineNumber);
  // Tested only between words, so a#b and #808080 stay arguments.
  while (position < line.size() && !IsComment(line.substr(position))) {
    if (IsBlank(line[position])) {
      ++position;
    } else {
      step.Arguments.push_back(ReadWord(line, position, lineNumber));
    }
  }
  step.Source = Trim(line.substr(0, position));
  return step;
}

}  // namespace VELMORA_UNITY_ID

std::string Step::Rest() const { return std::string(Trim(std::string_view(Source).substr(Command.size()))); }

std::vector<Step> ParseJourney(std::string_view text) {
  std::vector<Step> steps;
  int lineNumber = 0;
  for (std::string_view line : SplitViews(WithoutByteOrderMark(text), '\n')) {
    // Skipped lines count too, so that a step's number fits the text.
    ++lineNumber;
    line = Trim(line);
    if (!line.empty() && !line.starts_with('#')) steps.push_back(ParseLine(line, lineNumber));
  }
  return steps;
}

bool MatchesPattern(std::string_view text, std::string_view pattern) {
  const auto pieces = SplitViews(pattern, '*');
  if (pieces.size() == 1) return text == pattern;
  if (!text.starts_with(pieces.front())) return false;
  text.remove_prefix(pieces.front().size());
  // Taking each middle piece at its earliest place leaves the most text for the rest.
  for (size_t i = 1; i + 1 < pieces.size(); ++i) {
    const size_t found = text.find(pieces[i]);
    if (found == std::string_view::npos) return false;
    text.remove_prefix(found + pieces[i].size());
  }
  // Matched pieces are already cut off, so none is used twice: "aba" fails "ab*ba", as only "a" is
  // left.
  return text.ends_with(pieces.back());
}

}  // namespace velmora::drive
