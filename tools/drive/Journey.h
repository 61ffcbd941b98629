#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::drive {

// The client did not do what was expected of it, or a journey asks for something impossible.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One line of a journey.
struct Step {
  int Line = 0;
  // As written, without its comment.
  std::string Source;
  std::string Command;
  std::vector<std::string> Arguments;

  // All that follows the command, quotes included.
  std::string Rest() const;
};

// Words are separated by blanks, except within double quotes, where \" \\ and \n are escapes. A # that stands alone as
// a word, or starts the line, begins a comment. Throws Failure, naming the line, for a quote that is not closed.
std::vector<Step> ParseJourney(std::string_view text);

// Whether `text` equals `pattern`, in which a * stands for any run of characters.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace velmora::drive
