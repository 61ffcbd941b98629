#pragma once

#include <array>
#include <memory>

#include "ui/UIEntityBase.h"

namespace velmora {

class SlgBagPropNew;
struct DRNauticaltoken;

// The row of one gathering task of the voyage: a free reward, and two more for the owners of the voyage token.
class ActivityVelmoraItem : public UIEntityBase {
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
  class Reward : public Trackable {
   public:
    explicit Reward(Handle<ReferenceCollector> rc);

    void Setup(Scope& scope, int itemId, int itemNum, bool bGet, bool bLock);
    void OnGet();
    void OnRecycle() { m_Item = nullptr; }

   private:
    Handle<ReferenceCollector> RC;
    Ref<SlgBagPropNew> m_Item;
  };

  ActivityVelmoraItem() : UIEntityBase("ActivityVelmoraItem") {}

  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void Show();
  void Claim();
  void RefuseWithoutToken();

  std::optional<Param> m_Param;
  std::array<std::unique_ptr<Reward>, 3> m_Rewards;
  Scope m_WhileShown;
};

}  // namespace velmora
