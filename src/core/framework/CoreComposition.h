#pragma once

namespace velmora {

// What only the composition root at the top of the core knows, handed to GameCore (core/framework/GameCore.h) before
// the core starts: which components there are, and how the launch begins and hands over to the game layer. The core
// refuses to start without it.
struct CoreComposition {
  // Adds every component, in the order of their updates.
  void (*AddComponents)() = nullptr;
  // Hands the components what they take from the built-in data, once they are set up and before they start.
  void (*Wire)() = nullptr;
  // Starts the launch once the components have started.
  void (*Launch)() = nullptr;
  // Enters the game layer, at the end of the frame in which GameCore::StartHotFix was called.
  void (*EnterGameLayer)() = nullptr;
};

void ComposeCore(const CoreComposition& composition);

}  // namespace velmora
