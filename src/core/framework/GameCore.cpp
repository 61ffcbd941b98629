/*
 * Starts the core and drives its frames, using steps that are handed in as a composition.
 * ComposeCore has to come first, then Init, then Update once a frame. StartHotFix only sets a
 * flag, which Update reads after the components have run.
 */
#include "core/framework/GameCore.h"

#include <stdexcept>

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/framework/CoreComposition.h"
#include "core/framework/EventComponent.h"

namespace velmora {
namespace {

struct HubState {
  CoreComposition Composition;
  bool HotfixStart = false;
};

const CoreComposition& Composition() {
  const CoreComposition& composition = AppStatic<HubState>().Composition;
  // All four steps are needed, and they are checked at each use, not when they are handed over.
  if (!composition.AddComponents || !composition.Wire || !composition.Launch || !composition.EnterGameLayer) {
    throw std::logic_error("The core was started before its composition was handed to it (ComposeCore)");
  }
  return composition;
}

}  // namespace

void ComposeCore(const CoreComposition& composition) { AppStatic<HubState>().Composition = composition; }

void GameCore::Init() {
  Log::Info("GameCore Init Begin!");
  InitBuiltinComponents();
  Composition().Launch();
  Log::Info("GameCore Init End!");
}

void GameCore::InitBuiltinComponents() {
  const CoreComposition& composition = Composition();
  composition.AddComponents();
  Components::SetUp();
  // Between the two passes: each component has been set up, and Init may rely on what is wired
  // here.
  composition.Wire();
  Components::Init();
}

void GameCore::Update() {
  Components::Update();
  // The flag is cleared before the layer is entered, so one request enters it once.
  if (!std::exchange(AppStatic<HubState>().HotfixStart, false)) return;
  Composition().EnterGameLayer();
}

void GameCore::StartHotFix() { AppStatic<HubState>().HotfixStart = true; }

void GameCore::OnApplicationFocus(bool focus) {
  // The focus may change while the core has no event component, and then there is no bus to fire
  // on.
  if (Components::GetComponent<EventComponent>()) ApplicationFocusEvent::Fire(focus);
}

}  // namespace velmora
