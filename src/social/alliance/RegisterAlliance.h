#pragma once

namespace velmora {

// The alliance: its main screen, members, rights, board, help, gifts, shop and challenges.
void RegisterAlliance();

}  // namespace velmora
