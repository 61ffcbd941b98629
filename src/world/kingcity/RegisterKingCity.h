#pragma once

namespace velmora {

// The king city: its great king, ranks, rewards, strengthening and pardons.
void RegisterKingCity();

}  // namespace velmora
