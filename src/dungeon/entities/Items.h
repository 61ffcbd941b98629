#pragma once

#include <vector>

#include "dungeon/entities/EntityBase.h"

namespace velmora::pve {

// Any entity but the hero. Props, surfaces and NPCs are no more than this: their rows say what they do.
class ItemBase : public EntityBase {
 public:
  // The size of the stack, in a bag.
  int count = 0;
  int level = 1;
  // Split off its stack to be levelled or inlaid, and never stacked again.
  bool isChangeAtt = false;

  // On the board or in a bag. What has been taken out of a bag is not valid.
  bool IsValid() const { return m_Valid; }
  void SetValid(bool valid) { m_Valid = valid; }

  PVE_SAVED(EntityBase, count, level, isChangeAtt, m_Valid);

 private:
  bool m_Valid = false;
};

class DecorationBase : public ItemBase {
  bool Supports(BehaviorGroupEvent event) const override;
};

class EquipmentBase : public ItemBase {
 public:
  static constexpr int kSockets = 6;

  // The table id of the rune in each socket, or 0.
  std::vector<int> inlayItems = std::vector<int>(kSockets);

  void Setup(const EntitySetupParam& setup) override;
  EquipmentType Part() const;

  PVE_SAVED(ItemBase, inlayItems);
};

// A scroll or a missile.
class ScrollBase final : public ItemBase {
 public:
  // In rounds. No rule starts a cooldown, but the scroll bag shows one.
  int cd = 0;
  int maxCd = 0;

  PVE_SAVED(ItemBase, cd, maxCd);
};

}  // namespace velmora::pve
