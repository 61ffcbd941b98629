/*
 * Walks the word once, copying plain characters and replacing each escape with its bytes; an
 * escape that is unknown or cut short yields the character after its backslash.
 */
#include "sandbox/HostileWords.h"

#include <algorithm>
#include <charconv>

#include "base/Hex.h"
#include "base/Strings.h"
#include "sandbox/Refusal.h"

namespace velmora::sandbox {

std::string Unescape(std::string_view word) {
  std::string bytes;
  for (size_t i = 0; i < word.size(); ++i) {
    // A backslash at the very end has nothing to escape and stands for itself.
    if (word[i] != '\\' || i + 1 == word.size()) {
      bytes += word[i];
      continue;
    }
    const char kind = word[++i];
    if (kind == 's') {
      bytes += ' ';
    } else if (kind == 'n') {
      bytes += '\n';
    } else if (kind == 'x' && i + 2 < word.size()) {
      bytes += FromHex(word.substr(i + 1, 2));
      i += 2;
    } else if (kind == 'u' && i + 1 < word.size() && word[i + 1] == '{') {
      const size_t close = word.find('}', i);
      uint32_t code = 0;
      const char* first = word.data() + i + 2;
      // Without a closing brace, close is npos, and the minimum keeps the pointer inside the word
      // until the check below.
      const char* last = word.data() + std::min(close, word.size());
      Require(close != std::string_view::npos && std::from_chars(first, last, code, 16).ptr == last,
              "A \\u{} that is no number.");
      AppendUtf8(bytes, static_cast<char32_t>(code));
      // Rests on the brace, which the loop then steps over.
      i = close;
    } else {
      bytes += kind;
    }
  }
  return bytes;
}

}  // namespace velmora::sandbox
