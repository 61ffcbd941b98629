/*
 * Drives the tracks of one current clip on the animator's object and its descendants. Enter makes
 * a clip current, Bind finds each track's target and rest value, and Advance moves the clock,
 * writes the pose through ShowPose and sends the events passed. m_Bindings runs parallel to the
 * current clip's Tracks, so the two must change together. Signals, events and Active tracks can
 * re-enter Play or Stop, so the code compares m_Run around them and gives up when it has changed.
 * While updates are held, m_Time is stale until CatchUp brings it forward.
 */
#include "engine/motion/Animator.h"

#include <cmath>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace velmora {

void Animator::AddClip(AnimationClip clip) {
  // Sample's binary search and SendEventsUpTo both need rising times; equal times keep the order
  // they were given in. Length grows to the last event or key, since Advance clamps the time to
  // it: a Length of 1 with a key at 1.5 becomes 1.5.
  std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
  if (!clip.Events.empty()) clip.Length = std::max(clip.Length, clip.Events.back().Time);
  for (AnimationTrack& track : clip.Tracks) {
    std::ranges::stable_sort(track.Keys, {}, &Keyframe::Time);
    if (!track.Keys.empty()) clip.Length = std::max(clip.Length, track.Keys.back().Time);
  }
  m_Clips.push_back(MakeRef<AnimationClip>(std::move(clip)));
  if (!m_Default) m_Default = m_Clips.back();
}

Ref<const AnimationClip> Animator::Lookup(NameId name) const {
  const auto found = std::ranges::find_if(m_Clips, [name](const auto& clip) { return NameId(clip->Name) == name; });
  return found != m_Clips.end() ? *found : nullptr;
}

Ptr<const AnimationClip> Animator::FindClip(NameId name) const { return Lookup(name); }

void Animator::SetDefaultClip(NameId name) {
  if (auto clip = Lookup(name)) m_Default = std::move(clip);
}

bool Animator::Play(NameId name) {
  const auto clip = Lookup(name);
  if (clip) Enter(clip);
  return static_cast<bool>(clip);
}

bool Animator::Play() { return m_Default && Play(m_Default->Name); }

void Animator::Stop() {
  CatchUp();
  m_Playing = false;
  ++m_Run;
}

// Works out the time without ending the hold. With Speed 1, Length 2, m_Time 1.5 and 3 seconds
// held, it gives fmod(4.5, 2) = 0.5.
float Animator::CurrentTime() const {
  if (!UpdatesHeld() || !m_Playing || !m_Current || m_Current->Length <= 0) return m_Time;
  const double away = (UpdatedUntil(IsUnscaled) - m_HeldSince) * Speed;
  return std::fmod(m_Time + static_cast<float>(away), m_Current->Length);
}

void Animator::SetInteger(NameId parameter, int value) {
  int& kept = m_Parameters[parameter];
  if (kept == value) return;
  // A transition that it may take is followed from the time of the change.
  if (!m_Transitions.empty()) CatchUp();
  kept = value;
}

int Animator::GetInteger(NameId parameter) const {
  const auto found = m_Parameters.find(parameter);
  return found != m_Parameters.end() ? found->second : 0;
}

// Both lists must move, as Bind matches m_RestPose by target. The writers can stay, since they ask
// the components again when handed another object.
void Animator::Remap(const CloneMap& map) {
  for (Binding& binding : m_Bindings) map(binding.Target);
  for (Binding& binding : m_RestPose) map(binding.Target);
}

void Animator::SetResting(bool resting) {
  if (resting && !IsActiveAndEnabled()) return;
  // This has to come before m_Resting is cleared: catching up then only marks the pose as owed,
  // and it is written once, below.
  if (!resting) CatchUp();
  m_Resting = resting;
  if (!resting && std::exchange(m_PoseOwed, false) && m_Current) ShowPose();
}

bool Animator::HasNothingToDo() const {
  if (!m_Resting || !m_Playing || !m_Current) return false;
  const AnimationClip& clip = *m_Current;
  // Events and Active tracks take effect even at rest, so a clip with either still needs its
  // updates.
  return clip.Loops && clip.Length > 0 && clip.Events.empty() &&
         std::ranges::none_of(clip.Tracks,
                              [](const AnimationTrack& track) { return track.Property == AnimatedProperty::Active; });
}

void Animator::CatchUp() {
  if (!UpdatesHeld()) return;
  const double away = UpdatedUntil(IsUnscaled) - m_HeldSince;
  HoldUpdates(false);
  if (m_Playing && m_Current) Advance(static_cast<float>(away * Speed));
}

void Animator::OnEnable() {
  SetResting(false);
  // m_StartsOver is true at first and after the object was inactive. Enter clears it, so a clip
  // played before this point is not replaced by the default.
  if (std::exchange(m_StartsOver, false) && PlaysAutomatically) Play();
}

void Animator::OnDisable() {
  // Disabled, it pauses at the time it has reached.
  CatchUp();
  if (Object().ActiveInHierarchy()) return;
  Stop();
  m_StartsOver = true;
  m_Resting = m_PoseOwed = false;
}

void Animator::Update() {
  FollowTransitions();
  if (m_Playing) Advance((IsUnscaled ? Time::UnscaledDelta() : Time::Delta()) * Speed);
  if (HasNothingToDo()) {
    m_HeldSince = UpdatedUntil(IsUnscaled);
    HoldUpdates(true);
  }
}

void Animator::Enter(Ref<const AnimationClip> clip) {
  // Up to the exchange, the steps work on the clip before, so m_Current and m_Bindings must still
  // be its own.
  CatchUp();
  // What the clip before would have shown hands on, as it does without resting.
  if (m_PoseOwed && m_Current) ShowPose();
  // Clips that are played by name hand their pose on; the states of a machine each start from the rest pose.
  if (!m_Transitions.empty()) RestoreWhatIsNotDrivenBy(*clip);
  const auto left = std::exchange(m_Current, std::move(clip));
  m_Time = 0;
  m_NextEvent = 0;
  m_Playing = true;
  m_StartsOver = false;
  ++m_Run;
  Bind();
  ShowPose();
  if (left && left != m_Current) OnClipLeft.Invoke(left->Name);
}

void Animator::RestoreWhatIsNotDrivenBy(const AnimationClip& next) {
  for (size_t i = 0; i < m_Bindings.size(); ++i) {
    const Binding binding = m_Bindings[i];
    const bool isDriven = std::ranges::any_of(next.Tracks, [&](const AnimationTrack& track) {
      return track.Property == binding.Property && track.Path == m_Current->Tracks[i].Path;
    });
    if (!isDriven && binding.Target) WriteAnimated(*binding.Target, binding.Property, binding.Rest);
  }
}

void Animator::Bind() {
  m_Bindings.clear();
  for (const AnimationTrack& track : m_Current->Tracks) {
    const Handle<SceneObject> target = track.Path.empty() ? Handle<SceneObject>(Object()) : Object().Find(track.Path);
    // A property touched before keeps its first rest value: reading it again would take whatever a
    // clip has left there. A missing target still gets a binding, to keep the indices in step with
    // Tracks.
    const auto known = std::ranges::find_if(
        m_RestPose, [&](const Binding& rest) { return rest.Target == target && rest.Property == track.Property; });
    if (known != m_RestPose.end()) {
      m_Bindings.push_back(*known);
      continue;
    }
    m_Bindings.push_back({target, track.Property, target ? ReadAnimated(*target, track.Property) : Vector4()});
    m_RestPose.push_back(m_Bindings.back());
  }
}

void Animator::ShowPose(bool activeOnly) {
  m_PoseOwed = activeOnly;
  // An Active track wakes behaviours, and those may start another clip.
  const int run = m_Run;
  for (size_t i = 0; i < m_Bindings.size() && run == m_Run; ++i) {
    Binding& binding = m_Bindings[i];
    SceneObject* target = binding.Target.Get();
    if (!target || (activeOnly && binding.Property != AnimatedProperty::Active)) continue;
    const Vector4 value = m_Current->Tracks[i].Sample(m_Time);
    binding.Writer.Write(*target, binding.Property == AnimatedProperty::Offset ? binding.Rest + value : value);
  }
}

void Animator::FollowTransitions() {
  if (m_Transitions.empty()) return;
  const std::string_view current = m_Current ? std::string_view(m_Current->Name) : std::string_view();
  for (const AnimatorTransition& transition : m_Transitions) {
    const bool applies = transition.From.empty() || transition.From == current;
    if (!applies || GetInteger(transition.Parameter) != transition.Value) continue;
    // The first that holds decides, even when it points at the clip that is playing.
    if (transition.To != current) Play(transition.To);
    return;
  }
}

void Animator::Advance(float seconds) {
  const auto clip = m_Current;
  const int run = m_Run;
  m_Time += seconds;
  if (clip->Loops && m_Time >= clip->Length) {
    // With Length 2, a step from 1.9 to 2.2 first sends the events up to 2, then goes on from 0.2
    // with the events counted from the start. A zero length skips fmod, which would give NaN.
    if (!SendEventsUpTo(clip->Length)) return;
    m_Time = clip->Length > 0 ? std::fmod(m_Time, clip->Length) : 0;
    m_NextEvent = 0;
  }
  m_Time = std::clamp(m_Time, 0.0f, clip->Length);
  // A clip's last pose is shown even while it rests: those who hear of its end may look at it.
  ShowPose(m_Resting && (clip->Loops || m_Time < clip->Length));
  if (run != m_Run || !SendEventsUpTo(m_Time) || clip->Loops || m_Time < clip->Length) return;

  // Cleared before the signal, so that a receiver finds the animator no longer playing. If the
  // receiver plays or stops a clip itself, m_Run differs and Next is left out.
  m_Playing = false;
  OnClipFinished.Invoke(clip->Name);
  if (run == m_Run && !clip->Next.empty()) Play(clip->Next);
}

// False when a receiver has stopped or replaced the clip.
bool Animator::SendEventsUpTo(float time) {
  const auto clip = m_Current;
  const int run = m_Run;
  while (run == m_Run && m_NextEvent < clip->Events.size() && clip->Events[m_NextEvent].Time <= time) {
    // The index moves on before the calls, so a receiver that plays a clip leaves m_NextEvent as
    // Enter set it. The remaining components still get this event.
    const AnimationEvent& event = clip->Events[m_NextEvent++];
    for (const auto& component : Object().GetComponents<Component>()) {
      if (component) CallGuarded([&] { component->OnAnimationEvent(event.Name); });
    }
  }
  return run == m_Run;
}

VELMORA_DEFINE_COMPONENT(Animator);

}  // namespace velmora
