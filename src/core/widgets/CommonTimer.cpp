/*
 * Counts seconds up or down from a stored UTC start, and feeds a text and a progress bar. Update
 * works out the elapsed time afresh instead of adding up frame times; the text is written on
 * ticks, while the bar moves with every running Update. StartTimer and StopTimer both raise m_Run,
 * by which Update sees whether the tick callback has taken the timer over.
 */
#include "core/widgets/CommonTimer.h"

#include "core/framework/TextUtility.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

// A shorter total leaves the bar at 0, which avoids dividing by nothing or almost nothing.
constexpr float kShortestTotalTime = 0.1f;

}  // namespace

void CommonTimer::StartTimer(double timeLeft, float tick, Action tickAction) {
  StartTimer(timeLeft, timeLeft, tick, std::move(tickAction));
}

void CommonTimer::StartTimer(double timeLeft, double totalTime, float tick, Action tickAction) {
  ++m_Run;
  m_StaticText = false;
  m_Start = Clock::UtcNow();
  m_RoundNumber = 0;
  m_TickFunction = std::move(tickAction);
  m_TotalTime = totalTime;
  m_Tick = tick;
  // Elapsed time rises in both modes: a count-down with 30 of 100 seconds left starts at 70, and a
  // count-up given 30 starts at 30.
  m_ElapsedAtStart = IsCountDown ? totalTime - timeLeft : timeLeft;
  ShowText(m_ElapsedAtStart);
  ShowProgress(m_ElapsedAtStart);
}

void CommonTimer::StopTimer() {
  ++m_Run;
  m_Start.reset();
  OnFinish = nullptr;
  m_TickFunction = nullptr;
}

void CommonTimer::Update() {
  if (!m_Start) return;
  const int run = m_Run;
  const double elapsed = m_ElapsedAtStart + (Clock::UtcNow() - *m_Start).TotalSeconds();
  const int64_t second = ToLong(std::floor(elapsed));
  const bool isNewSecond = std::exchange(m_RoundNumber, second) != second;
  // Ticks go by the elapsed second, not the one shown: with a tick of 5 they fall on 5, 10 and 15,
  // and further frames within the same second do not repeat them.
  if (isNewSecond && m_Tick != 0 && std::fmod(static_cast<double>(second), m_Tick) == 0) {
    m_TickFunction();
    // The callback may have stopped, restarted or destroyed the timer, and the values worked out
    // above would then be stale.
    if (m_Run != run || IsDestroyed()) return;
    ShowText(elapsed);
  }
  ShowProgress(elapsed);

  if (IsCountDown && elapsed >= m_TotalTime) {
    // Stopped first, so that the callback may start the next count-down.
    const Action finish = OnFinish;
    // This clears OnFinish, which is why it was copied above.
    StopTimer();
    finish();
  }
}

void CommonTimer::ShowText(double elapsed) {
  // A late frame can pass the end: with a total of 10 and 12 elapsed, the result is held at 0
  // instead of -2.
  m_RemainingTime = IsCountDown ? std::max(ToLong(m_TotalTime - elapsed), int64_t{0}) : ToLong(elapsed);
  const auto text = GetComponent<Text>();
  // The seconds are stored before this return, so RemainingTime keeps up while a static text
  // stands.
  if (!text || m_StaticText) return;
  text->SetText(m_TimerFrontStr + Markup::OfGameString(Utility::Text::FormatTime(m_RemainingTime, m_Format.Source())) +
                m_TimerBehindStr);
  if (m_CustomColors) {
    // With a limit of 10, the normal colour still holds at 10 seconds and the warning begins at 9.
    text->SetColor(m_CustomColors->WarningSeconds > m_RemainingTime ? m_CustomColors->Warning : m_CustomColors->Normal);
  }
}

void CommonTimer::ShowProgress(double elapsed) {
  if (Bar) Bar->SetProgress(m_TotalTime < kShortestTotalTime ? 0 : static_cast<float>(elapsed / m_TotalTime));
}

void CommonTimer::ShowStaticText(bool isStatic, const ShownText& text) {
  m_StaticText = isStatic;
  if (const auto label = GetComponent<Text>()) label->SetText(text);
}

void CommonTimer::SetAsCustomColor(const Color& normalColor, const Color& warningColor, float warningSeconds) {
  // Called for its side effect: the original colour must be saved before a custom one covers it,
  // or CancelCustomColor could not restore it.
  TxtOldColor();
  m_CustomColors = {normalColor, warningColor, warningSeconds};
}

void CommonTimer::CancelCustomColor() {
  m_CustomColors.reset();
  if (const auto text = GetComponent<Text>()) text->SetColor(TxtOldColor());
}

// Taken on first use, since a hidden timer is often set up before it wakes.
Color CommonTimer::TxtOldColor() {
  if (!m_OldColor) {
    const auto text = GetComponent<Text>();
    m_OldColor = text ? text->GetColor() : Color::White();
  }
  return *m_OldColor;
}

void CommonTimer::Remap(const CloneMap& map) {
  map(Bar);
  // A clone does not take over the run; it stays idle until it is started itself.
  m_Start.reset();
}

VELMORA_DEFINE_COMPONENT(CommonTimer);

}  // namespace velmora
