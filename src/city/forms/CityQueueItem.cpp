/*
 * Shows a queue cell while its work runs, hides it otherwise and plays an effect when the work
 * ends. If the player is outside the city at that moment, a flag holds the effect back until the
 * event for entering the city.
 */
#include "city/forms/CityQueueItem.h"

#include "core/framework/AssetUtility.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/SceneManager.h"

namespace velmora {
namespace {

// Effects are drawn in world units.
constexpr float kEffectScale = 192;

}  // namespace

CityQueueItem::CityQueueItem(Handle<SceneObject> go, std::string_view icon, std::string_view workEffect)
    : QueueTemplate(std::move(go)) {
  WhileAlive().Subscribe<EAEnterCity>(this, &CityQueueItem::OnEvtOnterCity);
  SetIcon(AssetUtility::GetANewUiAsset(icon));
  SetWorkEffect(std::string(workEffect), Vector3(kEffectScale));
}

bool CityQueueItem::Refresh() {
  const bool working = ShowWork();
  SetActive(working);
  if (working) Work();
  return working;
}

void CityQueueItem::OnWorkChanged() {
  // Work is still running, so the cell was just redrawn and there is no end to mark.
  if (Refresh()) return;
  if (SceneManager::SceneType() == GameSceneType::City) {
    PlayCompleteEffect();
  } else {
    m_PlayCompleteEffect = true;
  }
}

void CityQueueItem::OnEvtOnterCity() {
  // The exchange clears the flag as it reads it, so a held-back effect plays once, even if the
  // work ended several times while the player was away.
  if (std::exchange(m_PlayCompleteEffect, false)) PlayCompleteEffect();
}

}  // namespace velmora
