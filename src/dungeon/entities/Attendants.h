#pragma once

#include "dungeon/entities/Items.h"

namespace velmora::pve {

// A companion. It acts before the monsters, with values taken from the hero when it is made.
class AttendantBase : public ItemBase {
 public:
  void Setup(const EntitySetupParam& setup) override;
  RoundPriority roundPriority() const override { return RoundPriority::Attandent; }

 protected:
  int HeroValue(AttributeDefine attribute) const;

 private:
  void BuildDefaultAttributes() override;
  void AfterBuildAttributes() override;
  void SetAttributeAfterBuild(AttributeDefine attribute, int percent);
};

// Every third round it casts the last damage scroll that the hero used.
class HeroMirrorAttendant final : public Hooked<AttendantBase, IBeforeStartRound> {
 public:
  int round = 3;
  // The round starts that it has seen.
  int currentRound = 0;

  void Setup(const EntitySetupParam& setup) override;
  void CastIfDue();

 private:
  void BuildAttributes() override;
  void BeforeStartRound(PveData&) override { ++currentRound; }
  void Fields(Archive& archive) override;
};

}  // namespace velmora::pve
