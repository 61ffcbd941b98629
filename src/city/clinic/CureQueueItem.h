#pragma once

#include "city/forms/CityQueueItem.h"

namespace velmora {

// The queue panel's cell for the running cure.
class CureQueueItem : public CityQueueItem {
 public:
  explicit CureQueueItem(Handle<SceneObject> go);

  void OnClick() override;

 private:
  bool ShowWork() override;
};

}  // namespace velmora
