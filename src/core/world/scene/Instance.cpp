/*
 * Turns a hero selection into a request for the battle form, whichever scene is current, from Init
 * until Destroy.
 */
#include "core/world/scene/Instance.h"

#include "core/world/events/SceneEvents.h"

namespace velmora {

void Instance::Init() { m_Subscriptions.Subscribe<WorldEvents::InstanceHeroSelectedEvent>(this, &StartInstance); }

void Instance::StartInstance(const WorldEvents::InstanceHeroSelectedEvent& event) {
  WorldEvents::EAOpenPVEUI::Fire(event);
}

void Instance::Leave() { EAPlayMainSounde::Fire(); }

}  // namespace velmora
