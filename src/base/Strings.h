#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// Keeps empty pieces, so the result always has one piece more than the text has separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The same without copying: the pieces point into `text`.
std::vector<std::string_view> SplitViews(std::string_view text, char separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// These three know ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);

// Text is UTF-8. A malformed sequence decodes as one U+FFFD for each byte.
char32_t DecodeUtf8(std::string_view text, size_t& position);
void AppendUtf8(std::string& text, char32_t codePoint);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);

// Length limits count UTF-16 units, as the server does.
int Utf16Length(std::string_view text);
// The longest start of the text that has at most this many units. It never cuts a character in two.
std::string_view TruncateUtf16(std::string_view text, int maxUnits);

// Whether a text shows nothing: empty, or only spaces of any script, line breaks, controls and characters that draw
// nothing (zero-width spaces and joiners, fillers, direction marks). Every "is it empty" check of what a player types
// asks this, so that a line of U+3000 or U+200B is as empty as one of ASCII blanks.
bool IsBlank(std::string_view text);
bool IsBlankCharacter(char32_t codePoint);

// Another player's text, made safe to store and lay out in one row: cut to at most `maxUnits` UTF-16 units, every
// control character (line feeds, tabs, DEL) turned into a space, and marks stacked on one character beyond a few
// dropped, so that no text of any length or content costs more than a short one or draws over the rows around it.
// A letter's text, which may run over several lines, keeps its line feeds.
std::string TidyForeignText(std::string_view text, int maxUnits, bool keepLineFeeds = false);
// A name that another player chose (a captain's, an alliance's, a member's remark), tidied so for one row. 64 units is
// far beyond any name the game lets a player choose.
inline constexpr int kMaxForeignName = 64;
inline std::string TidyForeignName(std::string_view name) { return TidyForeignText(name, kMaxForeignName); }

// Text that another player wrote, or an error that quotes it, made fit for one line of the log: a backslash, a
// control character or a line separator is written as an escape ("\\", "\n", "\x7F", "\u2028"), and what runs past
// `maxUnits` UTF-16 units is cut, with "..." and the full length after it. So no text can end a line of the log and
// make the next one look like the client's own, and no text makes a line of megabytes.
std::string ForLog(std::string_view text, int maxUnits = 200);

}  // namespace velmora
