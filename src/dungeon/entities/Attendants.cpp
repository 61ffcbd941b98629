/*
 * Builds the companions that fight beside the hero and derives their attributes from his. The base
 * class supplies defaults and, after the build, raises the results by the hero's percentage
 * bonuses; the derived classes fill in the base values between those two steps. Two companions do
 * more: one gains attack from items handed to it, the other casts a skill at intervals from its
 * round behaviour. Both register their hooks at the end of Setup.
 */
#include "dungeon/entities/Attendants.h"

#include "data/DungeonCodes.h"
#include "dungeon/Rules.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/run/HeroForStep.h"
#include "dungeon/save/SavedRounds.h"

namespace velmora::pve {

using enum AttributeDefine;

void AttendantBase::Setup(const EntitySetupParam& setup) {
  ItemBase::Setup(setup);
  // Assigned after the base Setup, so that this camp is the one that stands.
  m_CampDefine = CampDefine::Attendant;
}

// A companion made while no hero is on the board takes nothing from him.
int AttendantBase::HeroValue(AttributeDefine attribute) const {
  const auto hero = HeroForStep(*pve, "a companion's share of the hero's attributes");
  return hero ? hero->GetFinalAttribute(attribute) : 0;
}

void AttendantBase::BuildDefaultAttributes() {
  ItemBase::BuildDefaultAttributes();
  Attributes().AddAttributes({{HitRate, 100}, {AttackSubtractByValueToEnemy, 0}, {HP, 1}});
}

// Needs the finished attributes, as it scales their final values. HP gets both bonuses as one sum:
// 10 percent for all and 20 for HP raise it once by 30 percent, not by 10 and then 20.
void AttendantBase::AfterBuildAttributes() {
  const int allPercent = HeroValue(AttandentAllAttributeAddByPercent);
  const int hpPercent = allPercent + HeroValue(Attandent6);
  if (allPercent > 0) {
    SetAttributeAfterBuild(Intelligence, allPercent);
    SetAttributeAfterBuild(Attack, allPercent);
  }
  if (hpPercent > 0) SetAttributeAfterBuild(HP, hpPercent);
}

void AttendantBase::SetAttributeAfterBuild(AttributeDefine attribute, int percent) {
  // Passes on the raised total, not the increase: 50 at 20 percent gives 60. The division drops
  // fractions, so a value of 1 gains nothing below 100 percent.
  AddAttribute(attribute, GetFinalAttribute(attribute) * (100 + percent) / 100);
}

namespace {

// An attendant whose HP and attack follow from the hero's attributes.
class DerivedAttendant : public AttendantBase {
  virtual int HPBaseValue() const = 0;
  virtual int AttackBaseValue() const { return 1; }

  // Final, so a derived class can only supply the base values. One that leaves out AttackBaseValue
  // has an attack of 1 before the bonuses.
  void BuildAttributes() final {
    AttendantBase::BuildAttributes();
    AddAttribute(HP, HPBaseValue());
    AddAttribute(Attack, AttackBaseValue());
    AddAttribute(Intelligence, 1);
  }
};

class FireElementAttendant final : public DerivedAttendant {
  int HPBaseValue() const override { return HeroValue(Intelligence); }
  int AttackBaseValue() const override {
    const int i = HeroValue(Intelligence);
    // The quadratic part is divided in whole numbers before it meets the fractions, so it adds
    // nothing below an intelligence of 10. At 40 it is 60 + 16 = 76, and times 0.75 that makes 57.
    return ToInt((1.5 * i + 4 * i * i / 400) * 3 * 0.5 * 0.5);
  }
};

class EarthElementAttendant final : public DerivedAttendant {
  int HPBaseValue() const override {
    const int intelligence = HeroValue(Intelligence);
    // An intelligence of 20 and an HPMax of 100 give 60 + 12 = 72.
    return 3 * intelligence + HeroValue(HPMax) / 8;
  }
};

class WindWrathTotemAttendant final : public DerivedAttendant {
  int HPBaseValue() const override { return HeroValue(Intelligence); }
};

class KulTirasDragonBabyAttendant final : public DerivedAttendant {
  // Taken from the hero's HP rather than HPMax, so a companion made while he is wounded starts
  // weaker.
  int HPBaseValue() const override { return HeroValue(HP) * 30 / 100; }
  int AttackBaseValue() const override { return HeroValue(Attack); }
};

class TotemAttendant final : public DerivedAttendant {
  int HPBaseValue() const override { return HeroValue(HP) * 50 / 100; }
  int AttackBaseValue() const override {
    const int attack = HeroValue(Attack);
    // Added before the division, which loses less: 10 attack and 7 intelligence give 4, where
    // separate shares would give 2 + 1.
    return (attack + HeroValue(Intelligence)) * 25 / 100;
  }
};

// Follows the hero everywhere, and hits harder for every clew he is given.
class TheseusAttendant final : public Hooked<AttendantBase, IAfterSubmitItem> {
  // The order matters: AfterSubmitItem turns an id's position into its grade, so moving an entry
  // changes the attack it brings.
  static constexpr std::array kClewIds = {EnumValue(EntityCodeType::ClewNormalProp),
                                          EnumValue(EntityCodeType::ClewSeniorProp),
                                          EnumValue(EntityCodeType::ClewUltimateProp)};
  static constexpr int kAttackPerGrade = 2;

  void Setup(const EntitySetupParam& setup) override {
    AttendantBase::Setup(setup);
    remainBetweenLayer = true;
    const SubmitItemBehavior::Texts texts{"PveMazeWalkerTip", "PveMazeWalkerDesc", "PveMazeWalkerTrait",
                                          "PveSubmitButton"};
    Behaviors().AddBehaviors(BehaviorGroupEvent::Click,
                             {SubmitItemBehavior::Create(*this, {kClewIds.begin(), kClewIds.end()}, texts)});
    // Needed for AfterSubmitItem to be called at all.
    RegistTraitInterface();
  }

  void AfterSubmitItem(EntityBase& receiver, int itemTableId, int itemCount) override {
    // The hook also reports items given to other receivers.
    if (&receiver != this) return;
    PveLog::Info("{0} {1}", itemTableId, itemCount);
    // Positions start at 0 and grades at 1, so two senior clews add 2 * 2 * 2 = 8 attack.
    const int grade = IndexOf(kClewIds, itemTableId) + 1;
    SendChange(Attack, AttributeChangeType::AddByValue, itemCount * grade * kAttackPerGrade,
               AttributeChangeReason::SubmitItem());
  }
};

class MirrorCastBehavior final : public BehaviorBase {
  BehaviorState Execute() override {
    if (const auto mirror = Owner().As<HeroMirrorAttendant>()) mirror->CastIfDue();
    // Succeeds whether or not a cast was due, so a round of waiting does not count as a failure.
    return BehaviorState::Success;
  }
};

}  // namespace

void HeroMirrorAttendant::Setup(const EntitySetupParam& setup) {
  AttendantBase::Setup(setup);
  Behaviors().AddBehaviors(BehaviorGroupEvent::Round, {MakeBehavior<MirrorCastBehavior>(*this)});
  RegistTraitInterface();
}

void HeroMirrorAttendant::BuildAttributes() {
  AttendantBase::BuildAttributes();
  Attributes().AddAttributes({{HP, 1}, {Attack, 1}});
  // Two and a half times the hero's intelligence plus 7.5, kept in whole numbers until the end: 20
  // gives 5750 / 100 = 57. With no hero it is 7, and the hit rate below becomes 0.
  AddAttribute(Intelligence, (HeroValue(Intelligence) * 250 + 750) / 100);
  AddAttribute(HitRate, HeroValue(HitRate));
}

void HeroMirrorAttendant::Fields(Archive& archive) {
  AttendantBase::Fields(archive);
  PVE_VISIT(archive, round, currentRound);
  KeepRounds(archive, currentRound);
}

void HeroMirrorAttendant::CastIfDue() {
  // Round 0 is ruled out because 0 is divisible by everything and would cast at once. The test for
  // `round` has to come before the remainder, which can't be taken by 0. With `round` at 3, casts
  // fall on 3, 6 and 9.
  if (currentRound == 0 || round < 1 || currentRound % round != 0) return;
  const int lastSkill = ValueOr(Data().globalDictionary, PveDefine::Hero_LastDamageSkill);
  // Repeats the hero's last damage skill, or casts the fireball when no positive id is recorded.
  EntityHelper::CastAtRandomTarget(*this, lastSkill > 0 ? lastSkill : kFireBallSkillId, SkillSource::None, -1, true);
}

void RegisterAttendants(ClassRegistry& classes) {
  classes.AddAs<AttendantBase>({"DefaultAttendant"});
  // One class answers to five names, so these totems all share the same HP and attack formulas.
  classes.AddAs<TotemAttendant>({"TotemAttendant", "KulTirasEarthbindTotemAttendant",
                                 "KulTirasHealingStreamTotemAttendant", "KulTirasLavaSpoutTotemAttendant",
                                 "KulTirasManaTideTotemAttendant"});
  classes.Add<FireElementAttendant, EarthElementAttendant, WindWrathTotemAttendant, KulTirasDragonBabyAttendant,
              TheseusAttendant, HeroMirrorAttendant, MirrorCastBehavior>();
}

}  // namespace velmora::pve
