#pragma once

namespace velmora {

// The battle replay and its soldier details.
void RegisterReplay();
// Replays a territory's drill as it is fought. Once the game layer's buses run.
void StartReplay();

}  // namespace velmora
