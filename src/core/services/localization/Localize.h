#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"
#include "engine/text/Markup.h"

namespace velmora {

std::string LocalizeList(std::string_view key, std::span<const FormatArg> args);

// The text of a key in the current language, as `GameCore::Localization().GetString(key, args...)`: the game's own
// markup. Its arguments are escaped on the way in, but for markup, as with a markup pattern.
template <class... Args>
Markup Localize(std::string_view key, const Args&... args) {
  const std::tuple<detail::MarkupArgument<Args>...> wrapped{detail::MarkupArgument<Args>(args)...};
  const auto list = std::apply(
      [](const auto&... each) { return std::array<FormatArg, sizeof...(Args)>{FormatArg(each)...}; }, wrapped);
  return Markup::OfGameString(LocalizeList(key, list));
}

}  // namespace velmora
