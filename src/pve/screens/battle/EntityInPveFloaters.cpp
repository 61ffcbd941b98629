/*
 * Turns changes of health, attack and intelligence into short texts that rise from the card. The
 * UpdateChange methods pick the red or green tips of the kind shown, and UpdateSomeAttributeAHI
 * builds the text and decides whether it rises at once or waits in the single delayed slot. One
 * flag and one slot serve all three numbers, so a health pop can make the next attack pop wait.
 */
#include "pve/screens/battle/EntityInPveFloaters.h"

#include "base/Format.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "data/LocalizedString.h"
#include "dungeon/PveLog.h"
#include "engine/motion/Animator.h"
#include "panels/effects/PvePopTips.h"
#include "pve/screens/battle/EntityInPveFaces.h"

namespace velmora {
namespace {

using namespace pve;

constexpr float kPopDelay = 0.3f;

// 5 becomes "+5", while -5 and 0 are written as they are.
std::string Signed(int value) { return value > 0 ? Format("+{0}", value) : std::to_string(value); }

}  // namespace

EntityInPveFloaters::EntityInPveFloaters(const EntityInPveFaces& faces, Scope& whileShown)
    : m_Faces(faces), m_WhileShown(whileShown) {}

void EntityInPveFloaters::Reset() {
  m_IsShowTips = true;
  // Emptying the slot also means that a timer which still fires finds nothing to show.
  m_DelayedPop = {};
}

void EntityInPveFloaters::UpdateChangeHp(int value, DamageSubType damageSubType) {
  const auto& shown = m_Faces.Shown();
  if (value == 0 || !shown.hpChangeText_Red) return;
  const auto& pops = value < 0 ? shown.hpChangeText_Red : shown.hpChangeText_Green;
  if (shown.hpAnimation) {
    // A critical gain plays the ordinary clip; the critical one is kept for losses.
    const bool crit = damageSubType == DamageSubType::Crit && value < 0;
    shown.hpAnimation->Play(crit ? "PveEntityInBattle_AttackCrit" : "PveEntityInBattle_AttributeChangeText");
  }
  UpdateSomeAttributeAHI(pops, value, damageSubType);
}

void EntityInPveFloaters::UpdateChangeAttack(int value) {
  const auto& shown = m_Faces.Shown();
  if (value == 0 || !shown.attackChangeText_Red) return;
  UpdateSomeAttributeAHI(value < 0 ? shown.attackChangeText_Red : shown.attackChangeText_Green, value,
                         DamageSubType::Normal);
}

void EntityInPveFloaters::UpdateChangeIntelligence(int value) {
  const auto& shown = m_Faces.Shown();
  if (value == 0 || !shown.intelligenceChangeText_Red) return;
  UpdateSomeAttributeAHI(value < 0 ? shown.intelligenceChangeText_Red : shown.intelligenceChangeText_Green, value,
                         DamageSubType::Normal);
}

// Pops of one card alternate between now and 0.3 s later; a later pop replaces one that still waits.
void EntityInPveFloaters::UpdateSomeAttributeAHI(const std::shared_ptr<PvePopTips>& popTips, int value,
                                                 DamageSubType damageSubType) {
  if (!popTips) return;
  std::string text;
  switch (damageSubType) {
    case DamageSubType::Normal:
    case DamageSubType::SuckBlood: text = Signed(value); break;
    case DamageSubType::Crit: text = LocalizedString("TraitPropTips14").Val() + Signed(value); break;
    // A dodge rises at once and leaves the flag alone, so it does not change whose turn it is to
    // wait.
    case DamageSubType::Dodge: return popTips->ShowTips(LocalizedString("PveBattleSurvivalSkillName5").Val());
    default: PveLog::Error("damage sub type error"); return;
  }
  // With pops at 0, 0.1 and 0.2 s, the first rises at once, the second waits until 0.4 s, and the
  // third rises at 0.2 s, ahead of the second.
  if (m_IsShowTips) {
    m_IsShowTips = false;
    return popTips->ShowTips(text);
  }
  m_IsShowTips = true;
  m_DelayedPop = {popTips, text};
  GameCore::Timer().AddTask(m_WhileShown, kPopDelay, false, {this, &EntityInPveFloaters::PopTipsDelay});
}

void EntityInPveFloaters::PopTipsDelay() {
  // The slot is emptied as it is read. If a second waiting pop replaced the first, the first timer
  // shows the newer text and the second timer finds the slot empty.
  const PopTip pop = std::exchange(m_DelayedPop, {});
  if (pop.popTips) pop.popTips->ShowTips(pop.tipStr);
}

void EntityInPveFloaters::UpdateSomeAttribute(const std::shared_ptr<PvePopTips>& popTips, int value,
                                              DamageSubType damageSubType) {
  if (!popTips) return;
  const Color red = Color::FromBytes(0xFF, 0x24, 0x00);
  const Color green = Color::FromBytes(0x73, 0xFF, 0x00);
  switch (damageSubType) {
    // Shows at once, outside the alternation, with a colour chosen here. The bound is 1, so a
    // value of 0 comes out red.
    case DamageSubType::Normal: return popTips->ShowTips(Signed(value), value < 1 ? red : green);
    case DamageSubType::Crit:
      return popTips->ShowTips(LocalizedString("TraitPropTips14").Val() + Signed(value), value < 1 ? red : green);
    case DamageSubType::Dodge:
      return popTips->ShowTips(LocalizedString("PveBattleSurvivalSkillName5").Val(), Color::White());
    default: PveLog::Error("damage sub type error"); return popTips->ShowTips("", Color::White());
  }
}

}  // namespace velmora
