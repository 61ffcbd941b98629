// What the pop-ups that list what the player has received share.
#pragma once

#include <vector>

#include "panels/items/SlgBagPropNew.h"

namespace velmora {

class UGuiFormController;

// Fills the form's "Content" with the cells, for as long as the form stays open, and scrolls it to the top.
void ShowRewardCellsFromTop(UGuiFormController& form, const std::vector<SlgBagPropNew::Param>& cells);

}  // namespace velmora
