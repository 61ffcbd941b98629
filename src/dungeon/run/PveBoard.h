#pragma once

#include <vector>

#include "base/Ref.h"
#include "dungeon/run/CoreEvents.h"

namespace velmora::pve {

class EventManager;
class IBuff;
class Pve;

// Entities coming onto the board and leaving it, the traits and buffs they gain, and the items that reach the hero's
// bags: the requests for them, queued on the run, and what the run does with each.
class PveBoard {
 public:
  explicit PveBoard(Pve& run) : m_Run(run) {}
  PveBoard(const PveBoard&) = delete;
  PveBoard& operator=(const PveBoard&) = delete;

  void Subscribe(EventManager& events);

  void SendAddEntityInBattle(EntitySetupParam setup, AddEntityPosition position, int skillTableId = -1,
                             int traitTableId = -1);
  void SendRemoveEntityInBattle(RemoveEntityType type, int id, bool immediately = false);
  // Handled before it returns.
  void SendRemoveEntityInBattleImidiately(RemoveEntityType type, int id, bool immediately);
  void SendAddTraitEvent(int targetSerialId, std::vector<int> traits);
  void SendPickupItemEvent(int ownerSerialId, int entitySerialId);
  void SendItemRemoveFromItemBagEvent(int ownerSerialId, int itemSerialId);
  void SendItemRemoveFromScrollBagEvent(int ownerSerialId, int itemSerialId, bool isUse);
  // A skill's buff is first shown to the traits that may make it infective.
  void SendAddBuffEvent(int targetId, const Ref<IBuff>& buff, int skillTableId);
  void SendDistributeItemEvent(DistributeItemType type, int itemTableId, OptionalPosition from, int count);
  // Equal ids become one entry with a count.
  void SendDistributeItemEvent(DistributeItemType type, const std::vector<int>& itemTableIds, OptionalPosition from);

  // Lists the board on the console, with everyone's traits and items. For calling from a debugger.
  void DebugEntityInBattleInfo() const;

 private:
  void OnAddEntityEvent(AddEntityEvent& event);
  void PlaceEntity(const EntitySetupParam& setup, const AddEntityEvent& event);
  void OnRemoveEntityEvent(RemoveEntityEvent& event);
  void OnAddTraitEvent(AddTraitEvent& event);
  void OnAddBuffEvent(AddBuffEvent& event);
  void OnDistributeItemEvent(DistributeItemEvent& event);
  void OnPickupItemEvent(PickupItemEvent& event);
  void OnItemRemoveFromItemBagEvent(ItemRemoveFromItemBagEvent& event);
  void OnItemRemoveFromScrollBagEvent(ItemRemoveFromScrollBagEvent& event);

  Pve& m_Run;
};

}  // namespace velmora::pve
