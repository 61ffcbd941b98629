#include "engine/motion/TweenState.h"

#include <cmath>

#include "base/AppStatic.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

// Frame times are floats; without this slack a tween of whole frames could take one more.
constexpr double kSlack = 1e-5;

}  // namespace

TweenState::TweenState(const Trackable& target, float duration, Ease ease)
    : PassDuration(std::max(0.0f, duration)), Easing(ease), m_TargetLife(target.Life()), m_Target(&target) {}

double TweenState::EndTime() const {
  if (Loops == Tween::kForever) return std::numeric_limits<double>::infinity();
  return Delay + static_cast<double>(PassDuration) * Loops;
}

TweenState::Position TweenState::PositionAt(double elapsed) const {
  if (PassDuration <= 0 || elapsed + kSlack >= EndTime()) return {std::max(Loops - 1, 0), 1};
  const double passes = std::max(0.0, elapsed - Delay) / PassDuration;
  return {static_cast<int64_t>(passes), static_cast<float>(passes - std::floor(passes))};
}

void TweenState::ShowPosition(Position position) {
  const bool isReturning = Looping == LoopType::Yoyo && position.Pass % 2 == 1;
  Show(Evaluate(Easing, isReturning ? 1 - position.Progress : position.Progress));
}

void TweenState::PlayTo(double elapsed) {
  if (m_Complete || !IsAlive()) return;
  m_Elapsed = elapsed;
  if (elapsed + kSlack < Delay) return;
  // Any callback may kill, complete or restart this tween; what follows it then no longer applies.
  const auto isInterrupted = [&] { return !IsAlive() || m_Complete || m_Elapsed != elapsed; };

  if (!std::exchange(m_Started, true)) CallGuarded(OnStart);
  const Position position = PositionAt(elapsed);
  if (position.Pass != m_Pass && !isInterrupted()) {
    ShowPosition({std::exchange(m_Pass, position.Pass), 1});
    if (Looping == LoopType::Restart && !isInterrupted()) BeginNextPass();
  }
  if (!isInterrupted()) ShowPosition(position);
  if (!isInterrupted()) CallGuarded(OnUpdate);
  if (isInterrupted() || elapsed + kSlack < EndTime()) return;

  m_Complete = true;
  CallGuarded(OnComplete);
  if (m_Complete && AutoKill && !IsNested) Killed = true;
}

void TweenState::RewindTo(double elapsed) {
  if (!IsAlive() || (elapsed > 0 && elapsed >= EndTime())) return;
  m_Elapsed = std::max(0.0, elapsed);
  m_Complete = false;
  if (!m_Started) return;
  const bool isAtStart = elapsed <= Delay;
  const Position position = isAtStart ? Position{} : PositionAt(elapsed);
  m_Pass = position.Pass;
  m_Started = !isAtStart;
  if (isAtStart) BeginNextPass();
  ShowPosition(position);
}

void ValueTween::Show(float easedProgress) {
  if (!m_Apply) {
    if (!m_Begin) return;
    m_Apply = m_Begin();
  }
  m_Apply(easedProgress);
}

void SequenceTween::Insert(float at, std::shared_ptr<TweenState> tween) {
  if (tween->Loops == Tween::kForever) tween->Loops = 1;
  tween->IsNested = true;
  PassDuration = std::max(PassDuration, at + static_cast<float>(tween->EndTime()));
  const auto place = std::ranges::upper_bound(m_Entries, at, {}, &Entry::At);
  m_Entries.insert(place, {at, std::move(tween)});
}

void SequenceTween::Show(float easedProgress) {
  const double time = static_cast<double>(easedProgress) * PassDuration;
  if (time < m_Shown) return RewindEntries(time);
  // Being shown the very start means being rewound; the entries there play with the first real step.
  if (easedProgress == 0) return;
  m_Shown = time;
  for (size_t i = 0; i < m_Entries.size() && IsAlive() && m_Shown == time; ++i) {
    const Entry entry = m_Entries[i];
    if (entry.At > time + kSlack) break;
    entry.Tween->PlayTo(easedProgress >= 1 ? entry.Tween->EndTime() : time - entry.At);
  }
}

// Last first, so that where several entries drive one value the earliest has the last word.
void SequenceTween::RewindEntries(double time) {
  m_Shown = time;
  for (size_t i = m_Entries.size(); i-- > 0;) m_Entries[i].Tween->RewindTo(time - m_Entries[i].At);
}

TweenPlayer& TweenPlayer::Instance() { return AppStatic<TweenPlayer>(); }

TweenPlayer::TweenPlayer() { FrameLoop::Join(FramePhase::Motion, {this, &TweenPlayer::Update}); }

std::vector<std::shared_ptr<TweenState>> TweenPlayer::Snapshot() const {
  std::vector<std::shared_ptr<TweenState>> living;
  for (const auto& tween : m_Tweens) {
    if (tween->IsAlive() && !tween->IsNested) living.push_back(tween);
  }
  return living;
}

void TweenPlayer::Update() {
  // The list is closed up in place, without a new one in every frame. What dies goes only once the list is whole
  // again, since a dying tween's captures may start new ones.
  std::vector<std::shared_ptr<TweenState>> dying;
  const auto isGone = [](const std::shared_ptr<TweenState>& tween) { return !tween->IsAlive() || tween->IsNested; };
  auto kept = std::ranges::find_if(m_Tweens, isGone);
  for (auto it = kept; it != m_Tweens.end(); ++it) {
    if (isGone(*it)) {
      dying.push_back(std::move(*it));
    } else {
      *kept++ = std::move(*it);
    }
  }
  m_Tweens.erase(kept, m_Tweens.end());
  dying.clear();
  for (size_t i = 0, count = m_Tweens.size(); i < count; ++i) {
    TweenState& tween = *m_Tweens[i];
    if (tween.Paused || tween.IsNested) continue;
    try {
      tween.Advance(tween.IsUnscaled ? Time::UnscaledDelta() : Time::Delta());
    } catch (const std::exception& error) {
      tween.Killed = true;
      Console::WriteException(error);
    }
  }
}

}  // namespace velmora
