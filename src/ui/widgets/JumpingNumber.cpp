/*
 * Rolls a shown integer to a target in timed steps, with two texts for each digit that swap roles
 * as one slides out and the other in. JumpNumber sets the range and the step, shows the start and
 * launches Roll, which advances the value until it meets the target. The jumping flag stays set
 * while the object is disabled, which lets OnEnable resume from the current value.
 */
#include "ui/widgets/JumpingNumber.h"

#include "base/Log.h"
#include "base/Numeric.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

// `position` counts from the units. A digit that the number lacks is hidden.
void ShowDigit(Text& digit, const std::string& number, size_t position) {
  // For "120", position 0 takes the last character, "0", position 2 takes "1", and position 3 is
  // hidden.
  const bool exists = position < number.size();
  digit.SetText(exists ? number.substr(number.size() - 1 - position, 1) : "0");
  digit.SetActive(exists);
}

void SetY(Text& digit, float y) { digit.Transform().SetAnchoredPosition({digit.Transform().AnchoredPosition().x, y}); }

}  // namespace

void JumpingNumber::Awake() {
  if (Numbers.empty() || UnactiveNumbers.empty()) Log::Error("[JumpingNumberTextComponent] 还未设置Text组件!");
}

// A roll that was asked for while hidden, or cut short by hiding, goes on now.
void JumpingNumber::OnEnable() {
  if (m_IsJumping) m_Roll = StartRoutine(Roll());
}

void JumpingNumber::SetNumber(int number) {
  if (number != m_ToNumber) JumpNumber(m_CurNumber, number);
}

void JumpingNumber::JumpNumber(int start, int end) {
  if (m_IsJumping && start == m_FromNumber && end == m_ToNumber) return;
  const bool sameWay = (end > start && m_Different > 0) || (end < start && m_Different < 0);
  // If a roll from 0 to 100 shows 40, a call for 100 to 200 leaves 40 in place, and the step is
  // worked out over the whole 200.
  if (!(m_IsJumping && start == m_ToNumber && sameWay)) m_CurNumber = m_FromNumber = start;

  m_ToNumber = end;
  m_Different = static_cast<float>(int64_t{end} - m_FromNumber);
  // The default times give about 210 steps, so a difference of 1000 moves by 5 a step. A
  // difference of -100 rounds up to 0 and becomes -1 below.
  m_Speed = CeilToInt(m_Different / (duration / RollingDuration));
  if (m_Speed == 0) m_Speed = m_Different > 0 ? 1 : -1;

  ShowAtOnce();
  m_IsJumping = true;
  m_Roll.Stop();
  if (!IsActiveAndEnabled()) return;
  // OnComplete may start the next roll before this call returns.
  if (RoutineHandle roll = StartRoutine(Roll()); roll.IsRunning()) m_Roll = roll;
}

Routine JumpingNumber::Roll() {
  while (true) {
    // The sum is 64-bit so that it can't overflow near the ends of int, and the clamp makes the
    // last step land exactly on the target.
    const int64_t next = m_CurNumber + m_Speed;
    m_CurNumber =
        static_cast<int>(m_Speed > 0 ? std::min<int64_t>(next, m_ToNumber) : std::max<int64_t>(next, m_ToNumber));
    SlideToCurrent();
    if (m_CurNumber == m_ToNumber) break;
    co_await Seconds(RollingDuration);
  }
  // Cleared before the signal, or a roll started by a listener would lose its flag.
  m_IsJumping = false;
  OnComplete.Invoke();
}

void JumpingNumber::ShowAtOnce() {
  const std::string number = std::to_string(m_CurNumber);
  for (size_t i = 0; i < Numbers.size(); ++i) ShowDigit(*Numbers[i], number, i);
}

void JumpingNumber::SlideToCurrent() {
  // Ends the last step's slides first, so that none still moves a text placed below.
  Tweens::Complete(*this);
  const std::string number = std::to_string(m_CurNumber);
  for (size_t i = 0; i < std::min(Numbers.size(), UnactiveNumbers.size()); ++i) {
    Text& shown = *Numbers[i];
    Text& next = *UnactiveNumbers[i];
    const float travel = (m_Speed > 0 ? 1.0f : -1.0f) * Numbers.front()->Transform().Height();
    ShowDigit(next, number, i);
    SetY(next, -travel);
    SetY(shown, 0);
    if (shown.GetText() == next.GetText() && shown.Object().ActiveSelf() == next.Object().ActiveSelf()) continue;
    Slide(shown, travel, i);
    Slide(next, 0, i);
    // The text that slides in becomes the shown one for the next step.
    std::swap(Numbers[i], UnactiveNumbers[i]);
  }
}

void JumpingNumber::Slide(Text& digit, float toY, size_t position) {
  const float delay = static_cast<float>(position) * DigitDelay;
  const auto move = [digit = Handle<Text>(digit)](float y) { SetY(*digit, y); };
  // The delay comes off the duration so that the digits finish together: by default position 2
  // waits 0.016 and slides for 0.034.
  Tweens::Value(*this, digit.Transform().AnchoredPosition().y, toY, std::max(RollingDuration - delay, 0.0f), move)
      .SetDelay(delay);
}

VELMORA_DEFINE_COMPONENT(JumpingNumber);

}  // namespace velmora
