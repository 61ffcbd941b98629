#pragma once

#include <string_view>

namespace velmora::UIConstant {

// From the back to the front.
namespace UIGroup {
inline constexpr std::string_view HUD = "hud";
inline constexpr std::string_view Default = "default";
inline constexpr std::string_view Hint = "hint";
inline constexpr std::string_view Loading = "loading";
inline constexpr std::string_view Upgrade = "upgrade";
}  // namespace UIGroup

namespace UIDepthLevel {
inline constexpr int HUD = 0;
inline constexpr int Default = 1;
inline constexpr int Hint = 2;
inline constexpr int Loading = 3;
inline constexpr int Upgrade = 4;
}  // namespace UIDepthLevel

}  // namespace velmora::UIConstant
