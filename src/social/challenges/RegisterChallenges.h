#pragma once

namespace velmora {

// The alliance's gifts, chest, shop and monster.
void RegisterChallenges();

}  // namespace velmora
