#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"

namespace velmora {

// The dictionaries, which live in a higher layer.
class ILocalizedStringHelper {
 public:
  virtual ~ILocalizedStringHelper() = default;

  virtual std::string GetString(std::string_view key, std::span<const FormatArg> args) const = 0;
  virtual bool HasRawString(std::string_view key) const = 0;
  virtual std::string GetRawString(std::string_view key) const = 0;
};

// A localization key. Its text is looked up each time it is asked for, so it follows a change of language.
struct LocalizedString {
  // The game's own text: a text element takes it as markup (engine/text/Markup.h).
  using IsGameText = void;

  LocalizedString() = default;
  explicit LocalizedString(std::string_view key) : key(key) {}

  // Until a helper is installed, as in the tools and in tests without an engine, a key is its own text.
  static void SetHelper(std::unique_ptr<ILocalizedStringHelper> helper);
  static bool HasHelper();

  // The text in the current language, with its {0}, {1}... filled in.
  template <class... Args>
  std::string GetString(const Args&... args) const {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return GetStringList(list);
  }
  std::string GetStringList(std::span<const FormatArg> args) const;
  std::string Val() const { return GetStringList({}); }
  std::string ToString() const { return Val(); }
  operator std::string() const { return Val(); }

  // Both throw for an empty key.
  bool HasRawString() const;
  std::string GetRawString() const;

  // Whether the cell was empty. Asking such a value for its text logs an error.
  bool Empty() const { return key.empty(); }

  bool operator==(const LocalizedString&) const = default;

  std::string key;
};

}  // namespace velmora
