#pragma once

namespace velmora {

// The alliance: its main screen, members, rights, board, help, gifts, shop and challenges.
void RegisterAlliance();
// Shows the alliance's new level as it rises. Once the game layer's buses run.
void StartAlliance();

}  // namespace velmora
