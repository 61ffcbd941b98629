#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

// The timed effects of used items, at most one for each kind of item. Only the server ends one.
class ItemBuffModel : public ServerModel<ItemBuffModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcQuickBuyAndUseBuff(int32_t quickItemId, int32_t num);

  struct BuffItem {
    int ItemId = 0;
    Msg::EItemType ItemType{};
    int EffectiveDuration = 0;
    int64_t ActivationTime = 0;
  };

  struct RARefreshItemBuff : HotfixGameEventArgs<RARefreshItemBuff> {
    Msg::EItemType ItemType{};
    bool IsEnable = false;
  };

  void InitData(const std::vector<Msg::PbItemBuff>& itemBuffs);

  Ptr<const BuffItem> GetBuff(Msg::EItemType type) const;
  bool IsExistBuff(Msg::EItemType type) const { return EffectiveItemBuff.contains(type); }

  using Handles = Messages<Msg::NsEnableItemBuff, Msg::NsDisableItemBuff>;
  void On(const Msg::NsEnableItemBuff& message);
  void On(const Msg::NsDisableItemBuff& message);

  OrderedMap<Msg::EItemType, BuffItem> EffectiveItemBuff;

 protected:
  void OnClear() override { EffectiveItemBuff.clear(); }

 private:
  void Store(const Msg::PbItemBuff& buff);
};

}  // namespace velmora
