#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "base/Format.h"

namespace velmora {

std::string LocalizeList(std::string_view key, std::span<const FormatArg> args);

// The text of a key in the current language, short for `GameCore::Localization().GetString(key, args...)`.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return LocalizeList(key, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

}  // namespace velmora
