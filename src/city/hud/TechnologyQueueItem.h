#pragma once

#include "game/HotfixGameEventArgs.h"
#include "panels/HudEvents.h"
#include "panels/queues/QueueTemplate.h"

namespace velmora {

// The research cell of the queue panel.
class TechnologyQueueItem : public QueueTemplate {
 public:
  using EAUnrealTechnologyState = velmora::EAUnrealTechnologyState;

  explicit TechnologyQueueItem(const Handle<SceneObject>& go);

  void OnClick() override;

 private:
  using Self = TechnologyQueueItem;

  void Refresh();
  void RefreshTime();
  void OnTechnologyQueueChanged();
  void OnUnrealTechnologyState(const EAUnrealTechnologyState& state);
  void OnEvtOnterCity();
  void GoToCollege(const Action& onArrival);
  void OpenCollege();
  void OpenSpeedUp();
  void ImmediatelySpeedUp();

  // A research has ended while the player was away from the city.
  bool m_PlayCompleteEffect = false;
};

}  // namespace velmora
