#pragma once

#include "base/Delegate.h"
#include "data/rows/Forward.h"
#include "engine/scene/SceneObject.h"
#include "views/account/GameHistory.h"

namespace velmora {

// The button of one year in the chronicle's year picker.
class YearItem : public Trackable {
 public:
  explicit YearItem(Handle<SceneObject> go);

  // Shows the row's year and keeps its id for the tap.
  void SetYear(const DRHistoryyears& year);
  // Marks the cell as the year the chronicle shows.
  void SetSelected(bool selected);

  const Handle<SceneObject> GO;
  // Gets the id of the year's row.
  Delegate<void(int)> OnClick;

 private:
  GameHistoryView::YearItemView m_View;
  int m_Year = 0;
};

}  // namespace velmora
