#pragma once

#include "base/Scope.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/GameSceneBase.h"

namespace velmora {

// The scene of a dungeon run. The battle form draws the run; this only asks for that form when a run may start.
class Instance final : public GameSceneBase {
 public:
  void Init() override;
  void Destroy() override { m_Subscriptions.End(); }
  void Enter(const UserData&) override {}
  void Leave() override;

 private:
  // A run may start in whichever scene is shown.
  static void StartInstance(const WorldEvents::InstanceHeroSelectedEvent& event);

  Scope m_Subscriptions;
};

}  // namespace velmora
