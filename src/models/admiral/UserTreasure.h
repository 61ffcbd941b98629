#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

struct DRTreasure;

// The admiral's treasures, which are rows of Treasure, and the slots that hold them.
class UserTreasure : public ServerModel<UserTreasure> {
 public:
  struct EAEquipTreasure : HotfixGameEventArgs<EAEquipTreasure> {
    // Below 1 when the slot was emptied.
    int Id = 0;
    int Slot = 0;
  };

  bool HasTreasure(int id) const { return m_Treasures.contains(id); }
  void AddTreasure(const Msg::PbTreasure& treasure);

  // A value below 1 is an empty slot.
  const std::vector<int>& EquippedList() const { return m_EquippedList; }
  int GetEquippedNum() const;
  // A slot, or -1.
  int EquipedSlot(int id) const;
  bool CheckEquipped(int id) const { return EquipedSlot(id) >= 0; }
  bool EquipTreasure(int slot, int id);
  // An id of -1 empties the slot.
  static void NcEquipTreasure(int slot, int id);

  static bool GetTreasureIsLock();
  static bool CheckEquipmentLegality(Ptr<const DRTreasure> treasure);
  void RefreshTreasureRedDot() const;

  using Handles = Messages<Msg::NsInitTreasures, Msg::NsEquipTreasure>;
  void On(const Msg::NsInitTreasures& message);
  void On(const Msg::NsEquipTreasure& message);

 protected:
  void OnInit() override;
  void OnClear() override { *this = {}; }

 private:
  bool HasWearableSpare() const;

  OrderedSet<int> m_Treasures;
  std::vector<int> m_EquippedList;
};

}  // namespace velmora
