#pragma once

#include "base/Ref.h"
#include "dungeon/run/CoreEvents.h"

namespace velmora::pve {

class EntityBase;
class EventManager;
class Pve;
class SkillBase;

// Skill uses, hits, attribute changes and death: the requests for them, queued on the run, and what the run does with
// each. It reaches the entities, the hooks and the random stream through the run.
class PveCombat {
 public:
  explicit PveCombat(Pve& run) : m_Run(run) {}
  PveCombat(const PveCombat&) = delete;
  PveCombat& operator=(const PveCombat&) = delete;

  void Subscribe(EventManager& events);

  void SendUseSkillEvent(int casterId, int defenderId, int skillTableId, SkillSource source, int sourceEx,
                         bool isCounterAttack = false, bool isAppendSkill = false);
  void SendDamageEvent(int casterSerialId, int targetSerialId, DamageType damageType, int damage,
                       const Ref<SkillBase>& skill, bool isCounterattack, bool appendDamage = false,
                       bool isAntiInjury = false);
  // Queued, or handled before the call returns.
  void SendAttributeChangeEvent(int serialId, int senderSerialId, AttributeDefine attribute, int value,
                                AttributeChangeType type, AttributeChangeReason reason, bool fireEventNow = false);

 private:
  void OnUseSkillEvent(UseSkillEvent& event);
  void OnDamageEvent(DamageEvent& hit);
  DamageSubType ResolveHit(EntityBase& caster, EntityBase& defender, DamageEvent& hit);
  void OnAttributeChangeEvent(AttributeChangeEvent& event);
  void HandleDeath(EntityBase& target, int hpBefore, const AttributeChangeEvent& cause);

  Pve& m_Run;
};

}  // namespace velmora::pve
