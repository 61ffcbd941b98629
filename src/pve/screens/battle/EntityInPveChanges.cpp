// How a card shows a change of its numbers, and how it turns, fades and dies.
#include "base/Format.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "data/TableConst.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DREntity.h"
#include "data/rows/DRPveskill.h"
#include "dungeon/PveLog.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/effects/PvePopTips.h"
#include "panels/helpers/SoundExtension.h"
#include "pve/screens/battle/EntityInPve.h"
#include "pve/screens/battle/PveCardBoard.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {
namespace {

using namespace pve;
using Reason = AttributeChangeReasonType;

constexpr int kMeteorSwarmSkill = 10103;
// Added for each further meteor that strikes the card in the same round.
constexpr float kMeteorStagger = 0.3f;
constexpr float kPopDelay = 0.3f;
// Distance divided by this gives the tween's seconds: 3 units take 0.3 s.
constexpr float kProjectileSpeed = 10;
constexpr float kStayingEffectSeconds = 2;
constexpr float kHitEffectSeconds = 1;
constexpr int kStayingForm = 3;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 1.0f / 3;
constexpr float kDeathDelay = 0.5f;

// SkillHit creates no attack effect for these forms and chooses only between showing the life now
// and leaving it to the hit effect.
bool IsSpread(int attackFormType) { return attackFormType == 2 || attackFormType == 6; }

// Only a gain needs a sign added: 5 gives "+5", -3 gives "-3" and 0 gives "0".
std::string Signed(int value) { return value > 0 ? Format("+{0}", value) : std::to_string(value); }

}  // namespace

// The check must come first, because it compares the final value with the number the card still
// shows. When it refuses, neither the number nor the pop changes.
void EntityInPve::ApplyHp(int finalValue, int deltaValue, DamageSubType damageSubType) {
  if (!IsCanUpdateByHp(finalValue, deltaValue)) return;
  UpdateHp(finalValue);
  UpdateChangeHp(deltaValue, damageSubType);
}

// Entry point for a changed attribute: the reason decides whether the change is ignored, shown at
// once or carried by an effect that shows it on landing. Attributes other than HP, Attack and
// Intelligence change no number here.
void EntityInPve::UpdateAttribute(EntityInPve* caster, AttributeDefine attributeDefine, int finalValue, int deltaValue,
                                  const AttributeChangeReason& reason) {
  // Kept on the card because IsCanUpdateByHp reads it from here and not from the arguments of
  // ApplyHp.
  m_DamageSubType = reason.damageSubType;
  const Reason why = reason.attributeChangeReasonType;
  // A revival refreshes the round whichever attribute is reported, so this stands before the
  // switch.
  if (why == Reason::Revive) UpdateRound();
  // Equipment that changes the hero's life also affects the warning, which is handled only while
  // the board has it open.
  if (why == Reason::Equipment && m_CardDefine == CardDefine::Hero && attributeDefine == AttributeDefine::HP &&
      m_Board && m_Board->IsOpenWarningUI()) {
    HandleWarningUI(serialId);
  }
  const auto showAttack = [&] {
    UpdateAttack(finalValue);
    UpdateChangeAttack(deltaValue);
  };
  const auto showIntelligence = [&] {
    UpdateIntelligence(finalValue);
    UpdateChangeIntelligence(deltaValue);
  };
  switch (attributeDefine) {
    case AttributeDefine::HP:
      // These two reasons leave the shown life as it is, without a pop.
      if (why == Reason::Refresh || why == Reason::None) return;
      if (why == Reason::Skill) return SkillHit(caster, finalValue, deltaValue, reason);
      // A behaviour that changes nothing sends no trail; with a change of 0 it falls through to
      // the direct update below.
      if (why == Reason::Behavior && deltaValue != 0) return Trail(caster, finalValue, deltaValue);
      return ApplyHp(finalValue, deltaValue, DamageSubType::Normal);
    case AttributeDefine::Attack:
      if (why == Reason::None) return;
      // A monster's refresh is shown only if its attack differs from the number on the card, so an
      // unchanged value causes no pop.
      if (why == Reason::RefreshMonster && !IsCanUpdateByAttack(finalValue, deltaValue)) return;
      return showAttack();
    case AttributeDefine::Intelligence:
      if (why == Reason::RefreshMonster) return;
      return showIntelligence();
    default: return;
  }
}

// Chooses when a skill's blow is shown. Normal damage and spread forms other than Wind wait for
// the hit effect if there is one, spread Wind shows at once, and the other forms create an attack
// effect that OnAttackEffect handles. The hit effect is requested separately and does not wait for
// the attack effect.
void EntityInPve::SkillHit(EntityInPve* caster, int finalValue, int deltaValue, const AttributeChangeReason& reason) {
  const DamageSubType sub = reason.damageSubType;
  // The dodge text pops at once, and the rest of the method still runs.
  if (sub == DamageSubType::Dodge) UpdateSomeAttributeAHI(entityInfoShow->hpChangeText_Red, 0, DamageSubType::Dodge);
  const auto skill = TableMgr::GetDataRow<DRPveskill>(reason.skillTableId);
  // A missing row gives two empty names, so the row is read further down only when it exists.
  const std::string attackEff = skill ? skill->AttackEff : "";
  const std::string hitEff = skill ? skill->BeHitEff : "";
  if (!attackEff.empty()) {
    const bool normal = reason.damageType == DamageType::Normal;
    const int form = skill->AttackFormType;
    if (normal || (IsSpread(form) && reason.damageType != DamageType::Wind)) {
      // The blow lands where its hit effect shows; a card without one takes it now.
      if (hitEff.empty()) ApplyHp(finalValue, deltaValue, sub);
    } else if (IsSpread(form)) {
      ApplyHp(finalValue, deltaValue, sub);
    } else {
      const int skillId = skill->Id;
      // The callback may run after this method has returned, so it holds a handle to the caster
      // and not the bare pointer.
      const Handle<EntityInPve> from = caster;
      EffGameObjectHelper::Create(attackEff, {&m_WhileShown, [=, this](const Ref<EffSceneObject>& effect) {
                                                OnAttackEffect(effect, from.Get(), skillId, form, finalValue,
                                                               deltaValue, sub);
                                              }});
    }
  }
  if (!hitEff.empty()) {
    const int music = skill->BeHitMusic;
    EffGameObjectHelper::Create(hitEff, {&m_WhileShown, [=, this](const Ref<EffSceneObject>& effect) {
                                           EndUpdateHpEffect(finalValue, deltaValue, effect, music, sub);
                                         }});
  }
  // Neither effect is configured, so no callback would ever show the life; it is shown here and
  // the skill's id is logged.
  if (attackEff.empty() && hitEff.empty()) {
    ApplyHp(finalValue, deltaValue, sub);
    PveLog::Error("技能 {0} 没有配置攻击或者受击资源", reason.skillTableId);
  }
}

// A boss can have a view of its own, and effects then strike that view; other cards, and a boss
// without it, are struck at the card's own position.
Vector3 EntityInPve::HitPoint() const {
  return IsBossMonster() && m_Boss ? m_Boss->Position() : gameObject->Position();
}

// Handles an attack effect once it has arrived, in one of three ways: a meteor is handed to a
// delayed routine, a staying effect is placed on the target, and the rest fly from the caster to
// the hit point.
void EntityInPve::OnAttackEffect(const Ref<EffSceneObject>& effect, EntityInPve* caster, int skillId,
                                 int attackFormType, int finalValue, int deltaValue, DamageSubType damageSubType) {
  if (!effect || !effect->Target) return;
  if (skillId == kMeteorSwarmSkill) {
    const int round = m_Pve ? m_Pve->pveData->currentRound : 0;
    // The delay grows within a round and starts again at 0 when the round differs from the stored
    // one. If the last meteor of this round waited 0.6 s, the next waits 0.9 s.
    m_MeteorSwarmSkillEffectDelay = round == m_CurrentRound ? m_MeteorSwarmSkillEffectDelay + kMeteorStagger : 0;
    m_CurrentRound = round;
    StartRoutine(m_WhileShown,
                 DelayPlayEffect(m_MeteorSwarmSkillEffectDelay, effect, finalValue, deltaValue, damageSubType));
    // The routine does its own parenting and placing, so the steps below must not run for a
    // meteor.
    return;
  }
  effect->Target->SetParent(gameObject->Parent(), false);
  effect->Target->SetActive(true);
  effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  const Vector3 hit = HitPoint();
  // The life is shown as soon as the effect is placed; the 2 s only set how long the effect
  // remains before it is recycled.
  if (attackFormType == kStayingForm) {
    effect->Target->SetPosition(hit);
    EffGameObjectHelper::Recycle(effect, kStayingEffectSeconds);
    ApplyHp(finalValue, deltaValue, damageSubType);
    return;
  }
  // A caster off the board throws from the target itself, which shows the hit without a flight.
  const Vector3 start = caster && caster->gameObject ? caster->gameObject->Position() : hit;
  // The distance is taken to the card even when the hit point is the boss's view, so the speed
  // along the actual path can differ from the constant.
  const float seconds = glm::length(start - gameObject->Position()) / kProjectileSpeed;
  effect->Target->SetPosition(start);
  Tweens::Move(effect->Target, hit, seconds).SetEase(Ease::Linear).OnComplete({&m_WhileShown, [effect] {
                                                                                 EffGameObjectHelper::Recycle(effect);
                                                                               }});
}

// Flies an effect from the caster to this card's health and shows the life only when the flight
// ends. Final value and change are captured by value, so they survive until then.
void EntityInPve::Trail(EntityInPve* caster, int finalValue, int deltaValue) {
  const Handle<EntityInPve> from = caster;
  EffGameObjectHelper::Create(
      "EFF_Trail", {&m_WhileShown, [=, this](const Ref<EffSceneObject>& trail) {
                      if (!trail->Target) return;
                      trail->Target->SetParent(gameObject->Parent(), false);
                      trail->Target->SetActive(true);
                      trail->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
                      const Vector3 end = entityInfoShow->hp ? entityInfoShow->hp->Position() : gameObject->Position();
                      // Without a caster on the board the trail starts where it ends, so it
                      // appears on the health without crossing the board.
                      const Vector3 start = from && from->gameObject ? from->gameObject->Position() : end;
                      trail->Target->SetPosition(start);
                      const float seconds = glm::length(start - gameObject->Position()) / kProjectileSpeed;
                      Tweens::Move(trail->Target, end, seconds)
                          .SetEase(Ease::Linear)
                          .OnComplete({&m_WhileShown, [=, this] {
                                         EndUpdateHpEffect(finalValue, deltaValue, nullptr, 0, DamageSubType::Normal);
                                         EffGameObjectHelper::Recycle(trail);
                                       }});
                    }});
}

// Delays one meteor. The effect is passed by value so that the coroutine's frame owns a reference
// during the wait.
Routine EntityInPve::DelayPlayEffect(float delay, Ref<EffSceneObject> effect, int finalValue, int deltaValue,
                                     DamageSubType damageSubType) {
  effect->Target->SetActive(false);
  co_await Seconds(delay);
  // After the wait the effect may have lost its target; the routine then ends without showing the
  // life.
  if (!effect->Target) co_return;
  effect->Target->SetParent(EffectParent(), false);
  effect->Target->SetActive(true);
  effect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  // The hit point is read after the wait, so the meteor lands where the card is now and not where
  // it was when the skill struck.
  effect->Target->SetPosition(HitPoint());
  EndUpdateHpEffect(finalValue, deltaValue, nullptr, 0, damageSubType);
  EffGameObjectHelper::Recycle(effect, kStayingEffectSeconds);
}

// Common landing of hit effects, trails and meteors. The life and the flinch are handled before
// the effect is looked at, so callers with nothing to place pass null.
void EntityInPve::EndUpdateHpEffect(int finalValue, int deltaValue, const Ref<EffSceneObject>& hitEffect,
                                    int beHitMusic, DamageSubType damageSubType) {
  ApplyHp(finalValue, deltaValue, damageSubType);
  if (deltaValue < 0) InternalDefend();
  if (!hitEffect || !hitEffect->Target) return;
  hitEffect->Target->SetActive(true);
  hitEffect->Target->SetParent(EffectParent(), false);
  hitEffect->SetSortingOrder(EffGameObjectHelper::EffectSortingOrder());
  hitEffect->Target->SetPosition(HitPoint());
  // A music id of 0 or less means no sound.
  if (beHitMusic > 0) SoundExtension::PlaySoundEffects(beHitMusic, SoundGroupType::SkillEffect);
  EffGameObjectHelper::Recycle(hitEffect, kHitEffectSeconds);
}

// The card's template holds both tweens; they play only when asked for by id.
void EntityInPve::InternalDefend() { TweenAnimation::RestartById(*gameObject, "defend"); }

void EntityInPve::InternalAttack() { TweenAnimation::RestartById(*gameObject, "attack"); }

// Decides whether a change of life is worth showing, mostly by comparing the final value with the
// number on the card.
bool EntityInPve::IsCanUpdateByHp(int finalValue, int deltaValue) const {
  // Blood sucking is shown even when the number stays the same.
  if (m_DamageSubType == DamageSubType::SuckBlood) return true;
  const int shown = Shown(entityInfoShow->hpText);
  switch (EntityHelper::GetEntityType(tableId)) {
    // A hero's gain is shown even if the number does not move: at 30 shown and 30 final, a change
    // of +5 still pops. For a monster or attendant the same values show nothing.
    case EntityType::Hero: return deltaValue >= 1 || finalValue != shown;
    case EntityType::Attendant:
    case EntityType::Monster: return finalValue != shown;
    // Other kinds of entity are not compared with the text; they are updated unless the final
    // value is 0.
    default: return finalValue != 0;
  }
}

// Only monsters are compared with the shown attack; other entities pass whatever the value.
bool EntityInPve::IsCanUpdateByAttack(int finalValue, int /*deltaValue*/) const {
  return EntityHelper::GetEntityType(tableId) != EntityType::Monster || finalValue != Shown(entityInfoShow->attackText);
}

void EntityInPve::UpdateChangeHp(int value, DamageSubType damageSubType) {
  // The red pop stands for the pair: a face without it shows no change of life, not even a gain.
  if (value == 0 || !entityInfoShow->hpChangeText_Red) return;
  const auto& pops = value < 0 ? entityInfoShow->hpChangeText_Red : entityInfoShow->hpChangeText_Green;
  if (entityInfoShow->hpAnimation) {
    // The critical animation is for losses only; a critical gain plays the ordinary one.
    const bool crit = damageSubType == DamageSubType::Crit && value < 0;
    entityInfoShow->hpAnimation->Play(crit ? "PveEntityInBattle_AttackCrit" : "PveEntityInBattle_AttributeChangeText");
  }
  UpdateSomeAttributeAHI(pops, value, damageSubType);
}

// As with life, 0 shows nothing, a loss uses the red pop and a gain the green one.
void EntityInPve::UpdateChangeAttack(int value) {
  if (value == 0 || !entityInfoShow->attackChangeText_Red) return;
  UpdateSomeAttributeAHI(value < 0 ? entityInfoShow->attackChangeText_Red : entityInfoShow->attackChangeText_Green,
                         value, DamageSubType::Normal);
}

void EntityInPve::UpdateChangeIntelligence(int value) {
  if (value == 0 || !entityInfoShow->intelligenceChangeText_Red) return;
  UpdateSomeAttributeAHI(
      value < 0 ? entityInfoShow->intelligenceChangeText_Red : entityInfoShow->intelligenceChangeText_Green, value,
      DamageSubType::Normal);
}

// Pops of one card alternate between now and 0.3 s later; a later pop replaces one that still waits.
void EntityInPve::UpdateSomeAttributeAHI(const std::shared_ptr<PvePopTips>& popTips, int value,
                                         DamageSubType damageSubType) {
  if (!popTips) return;
  std::string text;
  switch (damageSubType) {
    case DamageSubType::Normal:
    case DamageSubType::SuckBlood: text = Signed(value); break;
    case DamageSubType::Crit: text = LocalizedString("TraitPropTips14").Val() + Signed(value); break;
    // A dodge returns before the alternation below, so it neither waits nor uses up a turn.
    case DamageSubType::Dodge: return popTips->ShowTips(LocalizedString("PveBattleSurvivalSkillName5").Val());
    default: PveLog::Error("damage sub type error"); return;
  }
  // The flag flips with each numeric pop: when set, the text shows now; when clear, the text is
  // stored and the timer shows it. Two quick changes thus appear 0.3 s apart or in reverse order,
  // depending on the flag.
  if (m_IsShowTips) {
    m_IsShowTips = false;
    return popTips->ShowTips(text);
  }
  m_IsShowTips = true;
  // There is room for one waiting pop, which holds both the target and its text, since life,
  // attack and intelligence share this path.
  m_DelayedPop = {popTips, text};
  GameCore::Timer().AddTask(m_WhileShown, kPopDelay, false, {this, &EntityInPve::PopTipsDelay});
}

void EntityInPve::PopTipsDelay() {
  // The stored pop is taken out before it is shown, so if a second timer fires with nothing new
  // stored, it finds no target and does nothing.
  const PopTip pop = std::exchange(m_DelayedPop, {});
  if (pop.popTips) pop.popTips->ShowTips(pop.tipStr);
}

// Shows the text at once with an explicit colour, outside the alternation of the delayed pops. A
// value of 0 counts as red, because green starts at 1.
void EntityInPve::UpdateSomeAttribute(const std::shared_ptr<PvePopTips>& popTips, int value,
                                      DamageSubType damageSubType) {
  if (!popTips) return;
  const Color red = Color::FromBytes(0xFF, 0x24, 0x00);
  const Color green = Color::FromBytes(0x73, 0xFF, 0x00);
  switch (damageSubType) {
    case DamageSubType::Normal: return popTips->ShowTips(Signed(value), value < 1 ? red : green);
    case DamageSubType::Crit:
      return popTips->ShowTips(LocalizedString("TraitPropTips14").Val() + Signed(value), value < 1 ? red : green);
    case DamageSubType::Dodge:
      return popTips->ShowTips(LocalizedString("PveBattleSurvivalSkillName5").Val(), Color::White());
    default: PveLog::Error("damage sub type error"); return popTips->ShowTips("", Color::White());
  }
}

// These kinds are revealed by turning over; the others fade in.
bool EntityInPve::NeedRotate() const {
  return m_CardDefine == CardDefine::Boss || m_CardDefine == CardDefine::Monster ||
         m_CardDefine == CardDefine::Decoration || m_CardDefine == CardDefine::Npc;
}

// Reveals a card. Kinds that do not turn just fade in. A boss with justRow set is left face down
// until OnNextRow calls again with false; for other kinds justRow makes no difference.
void EntityInPve::Rotate(bool justRow) {
  if (!NeedRotate()) {
    FadeIn();
    return;
  }
  // The turn changes rotation and scale but not the card's alpha, so the card must be opaque
  // before it starts.
  ShowImidiately();
  const bool boss = m_CardDefine == CardDefine::Boss;
  if (boss && justRow) {
    if (entityInfoShow->cardBack) entityInfoShow->cardBack->SetActive(true);
    gameObject->SetLocalEulerAngles(Vector3(0, 180, 0));
    // The return skips the appearance effect, the sound and the turn, so they play once, when the
    // boss is really revealed.
    rotateNextRow = true;
    return;
  }
  if (!boss) BubbleDriving();
  if (boss && m_Board && m_Pve) {
    m_Board->OnBossRevealed(*this);
    PlayEffectBehavior::PlayEffect(*m_Pve, serialId, serialId, "EFF_BossAppear", 0);
  }
  if (boss || m_CardDefine == CardDefine::Monster) {
    if (const auto row = TableMgr::GetDataRow<DREntity>(tableId)) {
      EntityClientHelper::PlayMusicByEntityState(row->AppearAudio);
    }
    // The table can name one monster whose reveal the board is told about; the constant is cut to
    // an integer to compare it with this card's table id.
    const auto guide = TableMgr::GetDataRow<DRConstant>(TableConst::GuidedTurnBackMonster);
    if (guide && static_cast<int>(guide->Constant) == tableId && m_Board) m_Board->OnTurnBackRevealed();
  }

  const auto back = entityInfoShow->cardBack;
  const auto front = entityInfoShow->cardFront;
  // The turn starts from the back at 180 degrees, passes 90 and ends at 0, facing the player.
  gameObject->SetLocalEulerAngles(Vector3(0, 180, 0));
  const Sequence turn = Tweens::Sequence(*gameObject);
  // The steps run in order: 0.5 s to the edge, 0.3 s to the front and, if there is a front object,
  // 0.2 s to fade it, 1 s in all.
  turn.Append(
      Tweens::LocalRotate(gameObject, Vector3(0, 90, 0), 0.5f).OnStart({this, [back, front] {
                                                                          if (back) back->SetActive(true);
                                                                          if (front) {
                                                                            front->SetActive(true);
                                                                            if (const auto flash =
                                                                                    front->GetComponent<Image>()) {
                                                                              // The front's image is made opaque again here
                                                                              // because the last step of the turn fades it to 0.
                                                                              Color color = flash->GetColor();
                                                                              color.a = 1;
                                                                              flash->SetColor(color);
                                                                            }
                                                                          }
                                                                        }}));
  // The back is hidden at 90 degrees, when the card is edge on and the swap cannot be seen.
  turn.AppendCallback({this, [back] {
                         if (back) back->SetActive(false);
                       }});
  turn.Append(Tweens::LocalRotate(gameObject, Vector3(0, 0, 0), 0.3f));
  if (front) turn.Append(Tweens::Fade(front, 0, 0.2f));
  // A second sequence runs beside the turn: growing to 1.1 takes the same 0.5 s as the first half,
  // and shrinking to 1 the same 0.3 s as the second.
  const Sequence pulse = Tweens::Sequence(*gameObject);
  pulse.Append(Tweens::Scale(gameObject, 1.1f, 0.5f)).Append(Tweens::Scale(gameObject, 1, 0.3f));
  UpAttributeOnRotate();
}

void EntityInPve::BubbleDriving() {
  if (m_Board) m_Board->AppearBubbleDriving(*this);
}

// Sets life and attack straight from the entity as the card turns, without the checks and pops of
// a normal change.
void EntityInPve::UpAttributeOnRotate() {
  const auto entity = Entity();
  if (!entity) return;
  UpdateHp(entity->GetFinalAttribute(AttributeDefine::HP));
  UpdateAttack(entity->GetFinalAttribute(AttributeDefine::Attack));
}

// Only a boss that Rotate left face down has the flag set. It is cleared before the turn, so later
// rows do not reveal the card again.
void EntityInPve::OnNextRow(int /*currentRow*/) {
  if (!rotateNextRow) return;
  rotateNextRow = false;
  Rotate(false);
}

// Alpha is set to 0 first, so the fade covers the full range even if the card was visible.
Tween EntityInPve::FadeIn() {
  m_CanvasGroup->Alpha = 0;
  return Tweens::Fade(gameObject, 1, kFadeInSeconds);
}

Tween EntityInPve::FadeOut() { return Tweens::Fade(gameObject, 0, kFadeOutSeconds); }

// The fade waits 0.5 s and then takes a third of a second, so the card is gone after about 0.83 s.
// The tween is returned, so a caller can chain on it.
Tween EntityInPve::Dead() { return FadeOut().SetDelay(kDeathDelay); }

void EntityInPve::ShowImidiately() { m_CanvasGroup->Alpha = 1; }

}  // namespace velmora
