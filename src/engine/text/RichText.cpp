/*
 * Turns markup into characters that each carry a style index, and plain words into markup that
 * shows them as typed. The parser goes through the text once, trying a tag at each position and
 * otherwise taking one character. Opening and closing tags change stacks and counters, and the
 * next appended character turns that state into a style, so tags with nothing between them add
 * none. Parse and Escape both find tags with LeadingTag and so agree on what is shaped like one.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <charconv>

#include "engine/text/Unicode.h"

namespace velmora {
namespace {

constexpr size_t kLongestTag = 128;
constexpr int kLargestFontSize = 400;
constexpr std::string_view kLiteralAngle = "lt";

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#FFF"}, {"black", "#000"},  {"clear", "#0000"},    {"red", "#F00"},     {"green", "#008000"},
    {"blue", "#00F"},  {"yellow", "#FF0"}, {"orange", "#FFA500"}, {"grey", "#808080"}, {"purple", "#800080"},
};

// The whole text has to be a number: "12px" fails because parsing stops early, and a minus sign is
// refused. Empty or overflowing text sets the error, which is tested first, so front() is not
// reached on empty text.
std::optional<int> ParseDigits(std::string_view text, int base = 10) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc{} || end != text.data() + text.size() || text.front() == '-') return std::nullopt;
  return value;
}

std::string_view Unquote(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

// What stands between the angle brackets, if `text` starts with something shaped like a tag.
std::optional<std::string_view> LeadingTag(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  // The closing bracket has to be among the 128 bytes after the opening one, which limits the
  // search that a stray bracket costs.
  text = text.substr(1, kLongestTag);
  const size_t end = text.find_first_of("<>");
  if (end == std::string_view::npos || text[end] != '>') return std::nullopt;
  return text.substr(0, end);
}

class MarkupParser {
 public:
  StyledText Parse(std::string_view markup) {
    while (!markup.empty()) {
      const auto tag = LeadingTag(markup);
      if (tag && ApplyTag(*tag)) {
        markup.remove_prefix(tag->size() + 2);
        // Set after a sprite as well, so that the character behind the picture gets a style
        // without it.
        m_StyleChanged = true;
      } else {
        // Of a refused tag just the opening bracket is taken here; the rest follows as ordinary
        // characters.
        Append(Unicode::TakeCharacter(markup));
      }
    }
    return std::move(m_Text);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag.starts_with('/')) return Close(tag.substr(1));
    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return Open(tag);
    return Open(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
  }

  bool Open(std::string_view name) {
    if (int* depth = DepthOf(name)) {
      ++*depth;
      return true;
    }
    if (name != kLiteralAngle) return false;
    Append(U'<');
    return true;
  }

  bool Open(std::string_view name, std::string_view value) {
    if (name == "color") {
      const auto color = RichText::ParseColor(value);
      if (color) m_Colors.push_back(*color);
      return color.has_value();
    }
    if (name == "link") {
      // The index is taken before the link is added, so the first link is 0.
      m_Links.push_back(static_cast<int>(m_Text.Links.size()));
      m_Text.Links.emplace_back(value);
      return true;
    }
    const auto number = ParseDigits(value);
    if (number && name == "size") {
      m_Sizes.push_back(static_cast<float>(std::clamp(*number, 1, kLargestFontSize)));
      return true;
    }
    if (number && name == "sprite") {
      // Forces a style of this picture's own; otherwise the number would be written into the style
      // of the characters before it.
      m_StyleChanged = true;
      Append(RichText::kSpriteCharacter);
      m_Text.Styles.back().Sprite = *number;
      return true;
    }
    return false;
  }

  // A closing tag too many is swallowed: texts are often glued together from pieces.
  bool Close(std::string_view name) {
    const auto pop = [](auto& stack) {
      if (!stack.empty()) stack.pop_back();
      return true;
    };
    if (name == "color") return pop(m_Colors);
    if (name == "size") return pop(m_Sizes);
    if (name == "link") return pop(m_Links);
    // Depths are counted, so after two opening b tags one closing tag leaves the text bold. The
    // count stops at zero, so a surplus closing tag does not cancel a later opening one.
    int* depth = DepthOf(name);
    if (depth && *depth > 0) --*depth;
    return depth != nullptr;
  }

  int* DepthOf(std::string_view name) {
    if (name == "b") return &m_BoldDepth;
    if (name == "i") return &m_ItalicDepth;
    if (name == "u") return &m_UnderlineDepth;
    return nullptr;
  }

  void Append(char32_t character) {
    // Without a tag so far nothing is pushed, and the index below is 0, the plain style that
    // StyledText starts with.
    if (std::exchange(m_StyleChanged, false)) m_Text.Styles.push_back(CurrentStyle());
    m_Text.Characters.push_back(character);
    m_Text.StyleOfCharacter.push_back(static_cast<uint32_t>(m_Text.Styles.size() - 1));
  }

  SpanStyle CurrentStyle() const {
    SpanStyle style;
    if (!m_Colors.empty()) style.Tint = m_Colors.back();
    if (!m_Sizes.empty()) style.Size = m_Sizes.back();
    if (!m_Links.empty()) style.Link = m_Links.back();
    style.Bold = m_BoldDepth > 0;
    style.Italic = m_ItalicDepth > 0;
    style.Underline = m_UnderlineDepth > 0;
    return style;
  }

  StyledText m_Text;
  std::vector<Color> m_Colors;
  std::vector<float> m_Sizes;
  std::vector<int> m_Links;
  int m_BoldDepth = 0;
  int m_ItalicDepth = 0;
  int m_UnderlineDepth = 0;
  bool m_StyleChanged = false;
};

}  // namespace

// Accepts sprite=0 to sprite=9999. A quoted number is refused here, although Parse would take it.
bool RichText::IsEmojiTag(std::string_view tag) {
  constexpr std::string_view kPrefix = "sprite=";
  constexpr size_t kMostDigits = 4;
  if (!tag.starts_with(kPrefix)) return false;
  const std::string_view digits = tag.substr(kPrefix.size());
  return !digits.empty() && digits.size() <= kMostDigits &&
         std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; });
}

StyledText RichText::Parse(std::string_view markup) { return MarkupParser().Parse(markup); }

StyledText RichText::Unstyled(std::string_view text) {
  StyledText result;
  result.Characters = Unicode::Decode(text);
  // The new elements are 0, which is the index of the plain style.
  result.StyleOfCharacter.resize(result.Characters.size());
  return result;
}

std::string RichText::Strip(std::string_view markup) { return Unicode::Encode(Parse(markup).Characters); }

std::string RichText::Escape(std::string_view text, const std::function<bool(std::string_view)>& keep) {
  std::string escaped;
  for (size_t i = 0; i < text.size(); ++i) {
    escaped += text[i];
    if (text[i] != '<') continue;
    const auto tag = LeadingTag(text.substr(i));
    // A refused bracket is followed by "lt>", and Parse reads the two together as one bracket.
    // Brackets that open no tag are escaped too, so text joined on later cannot complete them. For
    // a kept tag the loop just copies on.
    if (!tag || !keep || !keep(*tag)) escaped.append(kLiteralAngle).push_back('>');
  }
  return escaped;
}

std::optional<Color> RichText::ParseColor(std::string_view text) {
  for (const auto& [name, code] : kNamedColors) {
    if (text == name) text = code;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() > 4 ? 2 : 1;
  // Alpha stays 1 when the code has three or six digits.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const auto value = ParseDigits(text.substr(i * digits, digits), 16);
    if (!value) return std::nullopt;
    // A single digit is a share of 15 and a pair a share of 255: the 8 in "#F80" gives 0.533, an
    // 80 in a long code 0.502.
    channels[i] = static_cast<float>(*value) / (digits == 2 ? 255.0f : 15.0f);
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace velmora
