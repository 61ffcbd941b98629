#pragma once

#include <string>

namespace velmora {

// A hero card's rarity, the UR column of Avatarcards.
enum class EHeroUR { Invalid = 0, Ssr = 1, Sr = 2, R = 3, N = 4 };

// The rarity badge that the hero screens, the reveal and the activity banners put on a card: a picture under ANewUI.
// Any value outside Ssr, Sr and R gets the common one.
std::string Ur2ImageName(int ur);
// Its asset name.
std::string Ur2ImageAsset(int ur);

}  // namespace velmora
