#pragma once

#include "base/Delegate.h"
#include "base/Ref.h"
#include "dungeon/effects/AttributeChange.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class EffSceneObject;
class EntityInPve;
class EntityInPveFaces;
class EntityInPveFloaters;
class Scope;

namespace pve {
class Pve;
}  // namespace pve

// The blows that reach a board card: a skill's flight and hit, a behaviour's trail, a meteor's stagger, and the life
// shown when the blow lands. It sees only the card's view, faces and floaters, the run, the scope of the showing, and
// what the card does when a blow lands.
class EntityInPveBlows : public Trackable {
 public:
  // What of the card the blows land on. The references outlive them: they belong to the card that owns them.
  struct Stage {
    Handle<SceneObject> card;
    const EntityInPveFaces& faces;
    EntityInPveFloaters& floaters;
    const Handle<pve::Pve>& run;
    Scope& whileShown;
    // Shows the new life and its change.
    Delegate<void(int finalValue, int deltaValue, pve::DamageSubType damageSubType)> applyHp;
    // The card's flinch.
    Action defend;
  };

  explicit EntityInPveBlows(Stage stage);

  // A new showing starts no meteor's stagger.
  void Reset();
  // A skill's blow from the caster's card, or from the card itself when the caster is off the board.
  void SkillHit(EntityInPve* caster, int finalValue, int deltaValue, const pve::AttributeChangeReason& reason);
  // A behaviour's blow, which trails from the caster to the card's health.
  void Trail(EntityInPve* caster, int finalValue, int deltaValue);

 private:
  void OnAttackEffect(const Ref<EffSceneObject>& effect, EntityInPve* caster, int skillId, int attackFormType,
                      int finalValue, int deltaValue, pve::DamageSubType damageSubType);
  Routine DelayPlayEffect(float delay, Ref<EffSceneObject> effect, int finalValue, int deltaValue,
                          pve::DamageSubType damageSubType);
  void EndUpdateHpEffect(int finalValue, int deltaValue, const Ref<EffSceneObject>& hitEffect, int beHitMusic,
                         pve::DamageSubType damageSubType);

  Stage m_Stage;
  int m_CurrentRound = 0;
  float m_MeteorSwarmSkillEffectDelay = 0;
};

}  // namespace velmora
