/*
 * Fills a list of reward cells and then scrolls it up.
 */
#include "economy/rewards/RewardCells.h"

#include "engine/ui/ScrollView.h"

namespace velmora {

void ShowRewardCellsFromTop(Scope& scope, const Handle<SceneObject>& content,
                            const std::vector<SlgBagPropNew::Param>& cells) {
  SlgBagPropNew::Fill(scope, content, cells);
  // A normalized position runs from 0 at the bottom to 1 at the top.
  content->GetComponentInParent<ScrollView>()->SetVerticalNormalizedPosition(1);
}

}  // namespace velmora
