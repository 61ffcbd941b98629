/*
 * Lets callers steer a tween through a handle that does not own its TweenState. Each operation
 * asks Live() for the state and changes nothing when it is gone or dead, so a handle may outlive
 * its tween. The setters return the handle for chaining. A Sequence places tweens on its time line
 * by two marks: PassDuration for the end, and LastAppendedAt for where Join puts the next one.
 */
#include "engine/motion/Tween.h"

#include "engine/motion/TweenState.h"

namespace velmora {
namespace {

template <class T>
void Assign(const std::shared_ptr<TweenState>& state, T TweenState::*option, T value) {
  if (state) (*state).*option = std::move(value);
}

std::shared_ptr<SequenceTween> AsSequence(const std::shared_ptr<TweenState>& state) {
  return std::dynamic_pointer_cast<SequenceTween>(state);
}

}  // namespace

std::shared_ptr<TweenState> Tween::Live() const {
  auto state = m_State.lock();
  return state && state->IsAlive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
  Assign(Live(), &TweenState::Easing, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Assign(Live(), &TweenState::Delay, std::max(0.0f, seconds));
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  // Any negative count loops for ever, and 0 counts as 1.
  Assign(Live(), &TweenState::Loops, count < 0 ? kForever : std::max(count, 1));
  Assign(Live(), &TweenState::Looping, type);
  return *this;
}

Tween Tween::SetId(std::string id) const {
  Assign(Live(), &TweenState::Id, std::move(id));
  return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
  Assign(Live(), &TweenState::AutoKill, autoKill);
  return *this;
}

Tween Tween::Unscaled() const {
  Assign(Live(), &TweenState::IsUnscaled, true);
  return *this;
}

Tween Tween::In(const Trackable& owner) const {
  Assign(Live(), &TweenState::OwnerLife, owner.Life());
  return *this;
}

Tween Tween::OnStart(Action action) const {
  Assign(Live(), &TweenState::OnStart, std::move(action));
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  Assign(Live(), &TweenState::OnUpdate, std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  Assign(Live(), &TweenState::OnComplete, std::move(action));
  return *this;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  const auto state = Live();
  return state && !state->Paused && !state->IsComplete();
}

float Tween::Duration() const {
  const auto state = Live();
  // EndTime() counts the delay in: an end of 2.5 with a delay of 0.5 gives 2.
  return state ? static_cast<float>(state->EndTime()) - state->Delay : 0;
}

Tween Tween::Play() const {
  Assign(Live(), &TweenState::Paused, false);
  return *this;
}

Tween Tween::Pause() const {
  Assign(Live(), &TweenState::Paused, true);
  return *this;
}

void Tween::Restart() const {
  // Rewind leaves the tween paused, so Play has to follow it.
  Rewind();
  Play();
}

void Tween::Rewind() const {
  if (const auto state = Live()) state->RewindTo(0);
  Pause();
}

void Tween::Complete() const {
  if (const auto state = Live(); state && state->Loops != kForever) state->PlayTo(state->EndTime());
}

void Tween::Kill(bool complete) const {
  if (complete) Complete();
  // Live() is asked again here, since completing may already have ended the tween.
  Assign(Live(), &TweenState::Killed, true);
}

Wait Tween::Finished() const {
  // The wait holds only the weak handle, so it does not keep the tween alive; a tween that dies
  // ends the wait just as one that completes does.
  const auto isOver = [tween = *this] {
    const auto state = tween.Live();
    return !state || state->IsComplete();
  };
  return Until(isOver);
}

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto sequence = AsSequence(Live())) sequence->LastAppendedAt = sequence->PassDuration;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
  const auto sequence = AsSequence(Live());
  return Insert(sequence ? sequence->LastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  const auto sequence = AsSequence(Live());
  if (!sequence) {
    // With no sequence to take it, the tween would play on its own, so it is killed. The check
    // below keeps a sequence from being put into itself.
    tween.Kill();
  } else if (const auto nested = tween.Live(); nested && nested != sequence) {
    sequence->Insert(std::max(0.0f, at), nested);
  }
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto sequence = AsSequence(Live())) {
    // With PassDuration 1 and an interval of 2, a Join that follows starts at 1 and an Append at
    // 3.
    sequence->LastAppendedAt = sequence->PassDuration;
    sequence->PassDuration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  // The call is a tween without delay that the sequence takes over like any other. If the sequence
  // is dead, Insert kills it and the action does not run.
  return Append(Tweens::DelayedCall(TweenPlayer::Instance(), 0, std::move(action)));
}

Sequence Sequence::InsertCallback(float at, Action action) const {
  return Insert(at, Tweens::DelayedCall(TweenPlayer::Instance(), 0, std::move(action)));
}

}  // namespace velmora
