#pragma once

#include <array>

#include "ui/widgets/LoopList.h"
#include "views/economy/ActivityVelmoraItem.h"

namespace velmora {

class SlgBagPropNew;
struct DRNauticaltoken;

// The row of one gathering task of the voyage, over a list cell: a free reward, and two more for the owners of the
// voyage token.
class ActivityVelmoraItem : public ListRow {
 public:
  struct Param {
    int m_ActivityId = 0;
    Ptr<const DRNauticaltoken> m_DR;
    int m_NowCollect = 0;
    bool m_bFinish = false;
    bool m_bTokenGet = false;
    bool m_bGetReward1 = false;
    bool m_bGetReward2 = false;
  };

  // One place of a reward, with its claimed and locked marks.
  struct Reward {
    Handle<SceneObject> Place;
    Handle<SceneObject> Got;
    Handle<SceneObject> Lock;
    // Weak, so that a listener that outlives the row holds no cell back from its pool.
    Handle<SlgBagPropNew> m_Item;

    void Setup(Scope& scope, int itemId, int itemNum, bool bGet, bool bLock);
    // Flies the reward in, unless it has been claimed.
    void OnGet() const;
  };

  explicit ActivityVelmoraItem(ListCell& cell);

  void Show(const Param& param);

 private:
  ActivityVelmoraItemView m_View;  // the elements of its copy of the row, bound once
  // The places of the three rewards, from the view.
  std::array<Reward, 3> m_Places;
};

}  // namespace velmora
