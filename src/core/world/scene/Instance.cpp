#include "core/world/scene/Instance.h"

#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"

namespace velmora {
namespace {

void StartInstance(const WorldEvents::InstanceHeroSelectedEvent& event) { WorldEvents::EAOpenPVEUI::Fire(event); }

}  // namespace

void Instance::Init() { m_Subscriptions.Subscribe<WorldEvents::InstanceHeroSelectedEvent>(this, &StartInstance); }

void Instance::Leave() { EAPlayMainSounde::Fire(); }

}  // namespace velmora
