#pragma once

#include <string_view>

#include "panels/queues/QueueTemplate.h"

namespace velmora {

// A queue cell that shows while its work runs, and marks the end of it once the player is in the city to see it.
class CityQueueItem : public QueueTemplate {
 protected:
  CityQueueItem(Handle<SceneObject> go, std::string_view icon, std::string_view workEffect);

  // Shows the running work and returns true, or returns false when there is none.
  virtual bool ShowWork() = 0;
  bool Refresh();
  void OnWorkChanged();

 private:
  void OnEvtOnterCity();

  bool m_PlayCompleteEffect = false;
};

}  // namespace velmora
