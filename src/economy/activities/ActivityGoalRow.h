#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/LootResult.h"
#include "ui/widgets/LoopList.h"

namespace velmora {

class CommonButton;
class SlgBagPropNew;

// What the lists of an activity's goals share, over one list cell: the goal's reward cells in the row's container for
// them, and a claim that sends its request and flies those rewards at once, without waiting for the answer. Both last
// until the cell is filled again.
class ActivityGoalRow : public ListRow {
 public:
  // Where the rewards fly from: all from the middle of their container, or each item from its own cell.
  enum class Flight { FromRewards, FromEachItem };

  using ListRow::ListRow;

  // The cells of the rewards, in their order, under `rewards`.
  void ShowRewards(const std::vector<LootResult>& loot, Handle<SceneObject> rewards);
  // Call it after ShowRewards.
  void ClaimWith(const Handle<CommonButton>& button, Action send, Flight flight = Flight::FromRewards);

 private:
  std::vector<LootResult> m_Loot;
  Handle<SceneObject> m_Rewards;
  // Weak, so that a listener that outlives the row holds no cell back from its pool.
  std::shared_ptr<std::vector<Handle<SlgBagPropNew>>> m_Shown = std::make_shared<std::vector<Handle<SlgBagPropNew>>>();
};

}  // namespace velmora
