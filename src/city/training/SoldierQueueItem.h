#pragma once

#include "city/forms/CityQueueItem.h"

namespace velmora {

// The queue panel's cell for the training. Of several it shows the one of the lowest soldier type.
class SoldierQueueItem : public CityQueueItem {
 public:
  explicit SoldierQueueItem(Handle<SceneObject> go);

  void OnClick() override;

 private:
  bool ShowWork() override;
};

}  // namespace velmora
