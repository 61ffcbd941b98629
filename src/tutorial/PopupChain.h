#pragma once

#include <string>

namespace velmora {

// Once the tutorial is over, each return to a guided form shows the first of the things that wait for the player:
// a chapter's opening, level-ups, the sign-in, rewards, notices.
void ShowNextPopup(const std::string& formAssetName, bool isGuiding);

}  // namespace velmora
