/*
 * Turns a change of life into effects on the board and, as they land, into the new life on the
 * card. SkillHit picks the route from the skill's row and the damage type, while Trail flies one
 * fixed effect to the card's health. Effects arrive through callbacks bound to the scope of the
 * showing, so the final value and the change travel with them. EndUpdateHpEffect is the shared
 * landing for hit effects, trails and meteors. The round and delay kept between calls serve only
 * to space the meteors, and Reset clears both.
 */
#include "pve/screens/battle/EntityInPveBlows.h"

#include "data/TableMgr.h"
#include "data/rows/DRPveskill.h"
#include "dungeon/PveLog.h"
#include "dungeon/run/Pve.h"
#include "engine/motion/Tween.h"
#include "panels/helpers/SoundExtension.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/EntityInPveFaces.h"
#include "pve/screens/battle/EntityInPveFloaters.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;

constexpr int kMeteorSwarmSkill = 10103;
constexpr float kMeteorStagger = 0.3f;
// Units per second: a start 5 units from the card gives a flight of 5 / 10 = 0.5 s.
constexpr float kProjectileSpeed = 10;
constexpr float kStayingEffectSeconds = 2;
constexpr float kHitEffectSeconds = 1;
constexpr int kStayingForm = 3;

// For these two forms SkillHit creates no attack effect on the card; it only decides when the life
// is shown.
bool IsSpread(int attackFormType) { return attackFormType == 2 || attackFormType == 6; }

}  // namespace

EntityInPveBlows::EntityInPveBlows(Stage stage) : m_Stage(std::move(stage)) {}

void EntityInPveBlows::Reset() {
  m_CurrentRound = 0;
  m_MeteorSwarmSkillEffectDelay = 0;
}

void EntityInPveBlows::SkillHit(EntityInPve* caster, int finalValue, int deltaValue,
                                const AttributeChangeReason& reason) {
  const DamageSubType sub = reason.damageSubType;
  if (sub == DamageSubType::Dodge) {
    m_Stage.floaters.UpdateSomeAttributeAHI(m_Stage.faces.Shown().hpChangeText_Red, 0, DamageSubType::Dodge);
  }
  const auto skill = TableMgr::GetDataRow<DRPveskill>(reason.skillTableId);
  // Without a row both names stay empty, so the branches below that read the row are skipped and
  // the blow ends in the last one.
  const std::string attackEff = skill ? skill->AttackEff : "";
  const std::string hitEff = skill ? skill->BeHitEff : "";
  if (!attackEff.empty()) {
    const bool normal = reason.damageType == DamageType::Normal;
    const int form = skill->AttackFormType;
    if (normal || (IsSpread(form) && reason.damageType != DamageType::Wind)) {
      // The blow lands where its hit effect shows; a card without one takes it now.
      if (hitEff.empty()) m_Stage.applyHp(finalValue, deltaValue, sub);
    } else if (IsSpread(form)) {
      // Reached by spread forms with Wind damage, for example form 2: the life changes at once,
      // without waiting for the hit effect.
      m_Stage.applyHp(finalValue, deltaValue, sub);
    } else {
      const int skillId = skill->Id;
      // The effect may arrive after this call has returned, so the caster is held as a handle and
      // resolved again in the callback.
      const Handle<EntityInPve> from = caster;
      EffGameObjectHelper::Create(attackEff, {&m_Stage.whileShown, [=, this](const Ref<EffSceneObject>& effect) {
                                                OnAttackEffect(effect, from.Get(), skillId, form, finalValue,
                                                               deltaValue, sub);
                                              }});
    }
  }
  if (!hitEff.empty()) {
    const int music = skill->BeHitMusic;
    EffGameObjectHelper::Create(hitEff, {&m_Stage.whileShown, [=, this](const Ref<EffSceneObject>& effect) {
                                           EndUpdateHpEffect(finalValue, deltaValue, effect, music, sub);
                                         }});
  }
  // With no effect to wait for, the life is shown here, and the skill's id is logged so that its
  // row can be found.
  if (attackEff.empty() && hitEff.empty()) {
    m_Stage.applyHp(finalValue, deltaValue, sub);
    PveLog::Error("技能 {0} 没有配置攻击或者受击资源", reason.skillTableId);
  }
}

void EntityInPveBlows::OnAttackEffect(const Ref<EffSceneObject>& effect, EntityInPve* caster, int skillId,
                                      int attackFormType, int finalValue, int deltaValue, DamageSubType damageSubType) {
  if (!effect || !effect->Target) return;
  const auto& card = m_Stage.card;
  if (skillId == kMeteorSwarmSkill) {
    const int round = m_Stage.run ? m_Stage.run->pveData->currentRound : 0;
    // Meteors of one round queue up: three in a round that differs from the stored one wait 0, 0.3
    // and 0.6 s. A different round starts again at 0.
    m_MeteorSwarmSkillEffectDelay = round == m_CurrentRound ? m_MeteorSwarmSkillEffectDelay + kMeteorStagger : 0;
    m_CurrentRound = round;
    StartRoutine(m_Stage.whileShown,
                 DelayPlayEffect(m_MeteorSwarmSkillEffectDelay, effect, finalValue, deltaValue, damageSubType));
    return;
  }
  effect->Target->SetParent(card->Parent(), false);
  effect->Target->SetActive(true);
  effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  const Vector3 hit = m_Stage.faces.HitPoint();
  // A staying effect has no flight: it is placed on the hit point, the life is shown at once and
  // the effect is recycled after 2 s.
  if (attackFormType == kStayingForm) {
    effect->Target->SetPosition(hit);
    EffGameObjectHelper::Recycle(effect, kStayingEffectSeconds);
    m_Stage.applyHp(finalValue, deltaValue, damageSubType);
    return;
  }
  // A caster off the board throws from the target itself, which shows the hit without a flight.
  const Vector3 start = caster && caster->gameObject ? caster->gameObject->Position() : hit;
  // The time is measured to the card, while the flight ends at the hit point; the two can differ,
  // depending on what the faces return.
  const float seconds = glm::length(start - card->Position()) / kProjectileSpeed;
  effect->Target->SetPosition(start);
  Tweens::Move(effect->Target, hit, seconds).SetEase(Ease::Linear).OnComplete({&m_Stage.whileShown, [effect] {
                                                                                 EffGameObjectHelper::Recycle(effect);
                                                                               }});
}

void EntityInPveBlows::Trail(EntityInPve* caster, int finalValue, int deltaValue) {
  const Handle<EntityInPve> from = caster;
  EffGameObjectHelper::Create(
      "EFF_Trail", {&m_Stage.whileShown, [=, this](const Ref<EffSceneObject>& trail) {
                      if (!trail->Target) return;
                      const auto& card = m_Stage.card;
                      trail->Target->SetParent(card->Parent(), false);
                      trail->Target->SetActive(true);
                      trail->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                      const auto& health = m_Stage.faces.Shown().hp;
                      // The trail aims at the health display when the face has one, otherwise at
                      // the card itself. This is looked up when the effect arrives, not when the
                      // blow is dealt.
                      const Vector3 end = health ? health->Position() : card->Position();
                      const Vector3 start = from && from->gameObject ? from->gameObject->Position() : end;
                      trail->Target->SetPosition(start);
                      const float seconds = glm::length(start - card->Position()) / kProjectileSpeed;
                      Tweens::Move(trail->Target, end, seconds)
                          .SetEase(Ease::Linear)
                          .OnComplete({&m_Stage.whileShown, [=, this] {
                                         // A trail brings no hit effect and no sound, so it passes
                                         // null and 0; the new life and the flinch are all that
                                         // remain of the landing.
                                         EndUpdateHpEffect(finalValue, deltaValue, nullptr, 0, DamageSubType::Normal);
                                         EffGameObjectHelper::Recycle(trail);
                                       }});
                    }});
}

// The effect is taken by value because a coroutine keeps its parameters across the wait; a
// reference could outlive the caller's object.
Routine EntityInPveBlows::DelayPlayEffect(float delay, Ref<EffSceneObject> effect, int finalValue, int deltaValue,
                                          DamageSubType damageSubType) {
  effect->Target->SetActive(false);
  co_await Seconds(delay);
  // The target can go away during the wait, so it is checked again before use.
  if (!effect->Target) co_return;
  effect->Target->SetParent(m_Stage.faces.EffectParent(), false);
  effect->Target->SetActive(true);
  effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  effect->Target->SetPosition(m_Stage.faces.HitPoint());
  EndUpdateHpEffect(finalValue, deltaValue, nullptr, 0, damageSubType);
  EffGameObjectHelper::Recycle(effect, kStayingEffectSeconds);
}

// The life comes first and does not depend on the effect: with a null effect, or one without a
// target, the method still updates the card and then stops.
void EntityInPveBlows::EndUpdateHpEffect(int finalValue, int deltaValue, const Ref<EffSceneObject>& hitEffect,
                                         int beHitMusic, DamageSubType damageSubType) {
  m_Stage.applyHp(finalValue, deltaValue, damageSubType);
  // Only a loss makes the card flinch; a change of 0 or a gain does not.
  if (deltaValue < 0) m_Stage.defend();
  if (!hitEffect || !hitEffect->Target) return;
  hitEffect->Target->SetActive(true);
  hitEffect->Target->SetParent(m_Stage.faces.EffectParent(), false);
  hitEffect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  hitEffect->Target->SetPosition(m_Stage.faces.HitPoint());
  if (beHitMusic > 0) SoundExtension::PlaySoundEffects(beHitMusic, SoundGroupType::SkillEffect);
  EffGameObjectHelper::Recycle(hitEffect, kHitEffectSeconds);
}

}  // namespace velmora
