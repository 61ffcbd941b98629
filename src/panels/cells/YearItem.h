#pragma once

#include "base/Delegate.h"
#include "data/rows/Forward.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// The button of one year of the chronicle.
class YearItem : public Trackable {
 public:
  explicit YearItem(Handle<SceneObject> go);

  void SetYear(const DRHistoryyears& year);

  const Handle<SceneObject> GO;
  // Gets the id of the year's row.
  Delegate<void(int)> OnClick;

 private:
  int m_Year = 0;
};

}  // namespace velmora
