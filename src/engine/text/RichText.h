#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace velmora {

// What the tags around a character say. Unset members come from the text element.
struct SpanStyle {
  std::optional<Color> Tint;
  std::optional<float> Size;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  int Link = -1;    // index into StyledText::Links
  int Sprite = -1;  // the character stands for this inline picture
};

// A text with its tags taken out. The first style is the plain one.
struct StyledText {
  std::u32string Characters;
  std::vector<uint32_t> StyleOfCharacter;
  std::vector<SpanStyle> Styles{SpanStyle{}};
  std::vector<std::string> Links;
};

namespace RichText {

// Stands in the characters for an inline picture.
inline constexpr char32_t kSpriteCharacter = U'\uFFFC';

// Whether a tag (what stands between the brackets) is an emoji that another player's text may hold: "sprite=3".
bool IsEmojiTag(std::string_view tag);

// Anything that is not a well-formed known tag stays visible as it is.
StyledText Parse(std::string_view markup);
StyledText Unstyled(std::string_view text);

// The characters that a markup shows.
std::string Strip(std::string_view markup);

// Markup that shows `text` literally. Tags that `keep` accepts (it gets "sprite=3" for <sprite=3>) stay in force.
std::string Escape(std::string_view text, const std::function<bool(std::string_view tag)>& keep = {});

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace RichText
}  // namespace velmora
