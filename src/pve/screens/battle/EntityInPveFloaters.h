#pragma once

#include <memory>
#include <string>

#include "base/Trackable.h"
#include "dungeon/effects/AttributeChange.h"

namespace velmora {

class EntityInPveFaces;
class PvePopTips;
class Scope;

// The figures that rise from a board card when its numbers change. It sees only the card's faces and the scope of the
// card's showing, which takes a pop that still waits with it.
class EntityInPveFloaters : public Trackable {
 public:
  // A pop that waits for its turn.
  struct PopTip {
    std::shared_ptr<PvePopTips> popTips;
    std::string tipStr;
  };

  // The references outlive the floaters: they belong to the card that owns them.
  EntityInPveFloaters(const EntityInPveFaces& faces, Scope& whileShown);

  // A new showing pops at once, and nothing waits.
  void Reset();
  void UpdateChangeHp(int value, pve::DamageSubType damageSubType);
  void UpdateChangeAttack(int value);
  void UpdateChangeIntelligence(int value);
  void UpdateSomeAttributeAHI(const std::shared_ptr<PvePopTips>& popTips, int value, pve::DamageSubType damageSubType);
  void UpdateSomeAttribute(const std::shared_ptr<PvePopTips>& popTips, int value, pve::DamageSubType damageSubType);

 private:
  void PopTipsDelay();

  const EntityInPveFaces& m_Faces;
  Scope& m_WhileShown;
  bool m_IsShowTips = true;
  PopTip m_DelayedPop;
};

}  // namespace velmora
