#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "base/ForeignText.h"
#include "base/Format.h"

namespace velmora {

// A text of the game's tables, looked up in the current language when it is read (LocalizedString).
template <class T>
concept GameText = requires(const T& text) {
  typename T::IsGameText;
  { text.Val() } -> std::convertible_to<std::string>;
};

// Rich text that the client vouches for: the game's texts (its dictionary and tables), its own formatting (a literal
// in its code, `"<b>{0}</b>"_markup`), and words escaped so that they show as typed. A std::string is plain words
// and never becomes markup by conversion; another person's words (ForeignText) become markup only through `Shown`.
// Joining keeps that: markup and a literal join as they are, plain words are escaped on the way in.
class ShownText;

class Markup {
 public:
  Markup() = default;

  // The game's own texts: what its dictionary and its tables say, tags and all.
  template <GameText T>
  static Markup OfGame(const T& text) {
    return Markup(text.Val());
  }
  // A string that the client vouches for as its own markup: a text of its dictionary or its rules that reaches it as a
  // string, or markup that it built of such texts alone. Whatever passes here is drawn as the client's, so
  // scripts/lint keeps this call to the files that may make it.
  static Markup OfGameString(std::string text) { return Markup(std::move(text)); }
  // Plain words, shown as they are. Tags that `keep` accepts (it gets "sprite=3" for <sprite=3>) stay in force.
  static Markup Escaped(std::string_view words, const std::function<bool(std::string_view tag)>& keep = {});

  // The markup itself, for a text element, a test or the log.
  const std::string& Source() const { return m_Text; }
  bool Empty() const { return m_Text.empty(); }

  Markup& operator+=(const Markup& more) {
    m_Text += more.m_Text;
    return *this;
  }
  Markup& operator+=(std::string_view words) { return *this += Escaped(words); }
  // A literal in the client's code is its own formatting.
  template <size_t N>
  Markup& operator+=(const char (&literal)[N]) {
    m_Text += std::string_view(literal);
    return *this;
  }

  friend Markup operator+(Markup left, const Markup& right) { return left += right; }
  friend Markup operator+(Markup left, std::string_view words) { return left += words; }
  friend Markup operator+(Markup left, const std::string& words) { return left += std::string_view(words); }
  template <size_t N>
  friend Markup operator+(Markup left, const char (&literal)[N]) {
    return left += literal;
  }
  friend Markup operator+(std::string_view words, const Markup& right) { return Escaped(words) += right; }
  friend Markup operator+(const std::string& words, const Markup& right) { return Escaped(words) += right; }
  template <size_t N>
  friend Markup operator+(const char (&literal)[N], const Markup& right) {
    return Markup(std::string(literal)) += right;
  }

  friend bool operator==(const Markup&, const Markup&) = default;
  // For tests and comparisons with what a text element holds.
  friend bool operator==(const Markup& markup, std::string_view source) { return markup.m_Text == source; }
  friend std::ostream& operator<<(std::ostream& out, const Markup& markup);

 private:
  explicit Markup(std::string text) : m_Text(std::move(text)) {}

  std::string m_Text;
};

// The client's own formatting, from a literal in its code: "<color=#B52B2E>{0}</color>"_markup.
inline Markup operator""_markup(const char* literal, size_t size) {
  return Markup::OfGameString(std::string(literal, size));
}

// Another person's words as markup that shows them as typed: the one way they become markup. A chat line that keeps
// its emoji and position links goes through ShownLine (panels/helpers/ChatEscape.h), which escapes them too.
Markup Shown(const ForeignText& words);

namespace detail {

// An argument of a markup pattern: markup as it is, another person's words through Shown, anything else printed and
// escaped.
template <class T>
class MarkupArgument {
 public:
  explicit MarkupArgument(const T& value) : m_Value(value) {}

  std::string ToString(std::string_view spec = {}) const {
    if constexpr (std::is_same_v<T, Markup>) {
      return m_Value.Source();
    } else if constexpr (std::is_same_v<T, ForeignText>) {
      return Shown(m_Value).Source();
    } else if constexpr (GameText<T>) {
      return m_Value.Val();
    } else if constexpr (std::is_same_v<T, ShownText>) {
      return m_Value.AsMarkup().Source();
    } else {
      return Markup::Escaped(ToText(m_Value, spec)).Source();
    }
  }

 private:
  const T& m_Value;
};

}  // namespace detail

// Fills a markup pattern (`{0}` items, as Format). Its arguments are escaped on the way in, but for markup.
template <class... Args>
Markup Format(const Markup& pattern, const Args&... args) {
  const std::tuple<detail::MarkupArgument<Args>...> wrapped{detail::MarkupArgument<Args>(args)...};
  const auto list = std::apply(
      [](const auto&... each) { return std::array<FormatArg, sizeof...(Args)>{FormatArg(each)...}; }, wrapped);
  return Markup::OfGameString(FormatList(pattern.Source(), std::span<const FormatArg>(list)));
}

// For arguments whose number is known only at run time.
Markup FormatList(const Markup& pattern, std::span<const Markup> args);

// What a widget is given to show: the client's markup, which it shows as such, or plain words, which it escapes. Not
// another person's words, which come as markup through Shown.
class ShownText {
 public:
  ShownText() = default;
  ShownText(const Markup& markup) : m_Markup(markup), m_Literal(markup.Source()) {}
  ShownText(std::string_view words) : m_Markup(Markup::Escaped(words)), m_Literal(words) {}
  ShownText(const std::string& words) : ShownText(std::string_view(words)) {}
  ShownText(const char* words) : ShownText(std::string_view(words)) {}
  template <GameText T>
  ShownText(const T& text) : ShownText(Markup::OfGame(text)) {}

  const Markup& AsMarkup() const { return m_Markup; }
  bool Empty() const { return m_Markup.Empty(); }
  // What an element that takes no tags shows: plain words as they are, markup as it is written.
  const std::string& Literal() const { return m_Literal; }

 private:
  Markup m_Markup;
  std::string m_Literal;
};

}  // namespace velmora
