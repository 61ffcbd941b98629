#pragma once

#include <string>
#include <string_view>

#include "base/ForeignText.h"

namespace velmora {

// What a name looks like to a player: its confusable skeleton (Unicode's UTS #39), with blanks, marks and the case of
// its letters set aside. Two names with one skeleton are one name to the eye: "Ines Corvo", "lnes Corvo" and
// "Ines Cоrvo" with a Cyrillic "о" all give one. It is for comparing names, never for showing one.
std::string Skeleton(std::string_view name);
inline std::string Skeleton(const ForeignText& name) { return Skeleton(name.Raw()); }

}  // namespace velmora
