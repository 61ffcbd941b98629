#pragma once

#include <map>

#include "base/Signal.h"
#include "engine/motion/AnimationClip.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

// Plays one clip at a time on its object, by name or through transitions on parameters. Disabling it pauses; when its
// object comes back from being inactive it starts over with the default clip.
class Animator : public Behaviour {
 public:
  VELMORA_COMPONENT(Animator)

  // The first clip added is the default.
  void AddClip(AnimationClip clip);
  void AddTransition(AnimatorTransition transition) { m_Transitions.push_back(std::move(transition)); }
  Ptr<const AnimationClip> FindClip(NameId name) const;
  const std::vector<Ref<const AnimationClip>>& Clips() const { return m_Clips; }
  Ptr<const AnimationClip> DefaultClip() const { return m_Default; }
  void SetDefaultClip(NameId name);

  // Starts the clip from its beginning and shows its first pose. False when there is no such clip.
  bool Play(NameId name);
  bool Play();
  // Leaves the pose as it is.
  void Stop();
  bool IsPlaying() const { return m_Playing; }
  bool IsPlaying(NameId name) const { return m_Playing && NameId(m_Current->Name) == name; }
  // The clip that is playing, or that played last.
  Ptr<const AnimationClip> CurrentClip() const { return m_Current; }
  float CurrentTime() const;

  void SetBool(NameId parameter, bool value) { SetInteger(parameter, value ? 1 : 0); }
  bool GetBool(NameId parameter) const { return GetInteger(parameter) != 0; }
  void SetInteger(NameId parameter, int value);
  int GetInteger(NameId parameter) const;

  // Far from every view, an animator rests: its clock, its transitions and its events go on, but it writes no pose
  // but its Active tracks, and so marks nothing. Waking shows the pose of the moment, so that what comes into view
  // stands as it would have had it never rested. Only a running animator rests, and enabling it or its object
  // going inactive wakes it, so that a template's copy goes back to its pool awake.
  //
  // A resting animator that plays a loop without events or Active tracks has nothing to do until it wakes, and holds
  // its updates: it catches its clock up as it wakes, or as it is asked anything that the time decides (its time,
  // a clip to play or stop, a parameter). A change of Speed meanwhile counts from when it began to hold.
  void SetResting(bool resting);
  bool IsResting() const { return m_Resting; }

  bool PlaysAutomatically = true;
  bool IsUnscaled = false;
  float Speed = 1;

 private:
  // A track's object, and the value that the track found there.
  struct Binding {
    Handle<SceneObject> Target;
    AnimatedProperty Property;
    Vector4 Rest;
    AnimatedWriter Writer{Property};
  };

  // What every frame asks of an animator comes first, beside the options above that it asks too, so that it is read
  // in as few lines of memory as can be.
  Ref<const AnimationClip> m_Current;
  // One for each track of the current clip.
  std::vector<Binding> m_Bindings;
  std::vector<AnimatorTransition> m_Transitions;
  float m_Time = 0;
  size_t m_NextEvent = 0;
  // Rises with every Play and Stop, so that code after a callback can tell that it has been overtaken.
  int m_Run = 0;
  bool m_Playing = false;
  bool m_StartsOver = true;
  bool m_Resting = false;
  // A pose that resting left unwritten.
  bool m_PoseOwed = false;
  // Since when it has held its updates, as Behaviour::UpdatedUntil gave it then.
  double m_HeldSince = 0;

 public:
  // A clip that does not loop has reached its end.
  Signal<const std::string&> OnClipFinished;
  // Another clip has taken its place, at its end or before.
  Signal<const std::string&> OnClipLeft;

 protected:
  void Remap(const CloneMap& map) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Ref<const AnimationClip> Lookup(NameId name) const;
  void Enter(Ref<const AnimationClip> clip);
  void RestoreWhatIsNotDrivenBy(const AnimationClip& next);
  void Bind();
  // `activeOnly`: only the Active tracks, which behaviours follow; the rest is owed.
  void ShowPose(bool activeOnly = false);
  void FollowTransitions();
  void Advance(float seconds);
  // Whether the updates it would get, resting, would change nothing but its clock.
  bool HasNothingToDo() const;
  void CatchUp();
  bool SendEventsUpTo(float time);

  std::vector<Ref<const AnimationClip>> m_Clips;
  std::map<NameId, int> m_Parameters;
  Ref<const AnimationClip> m_Default;
  // One for each property that any clip has touched.
  std::vector<Binding> m_RestPose;
};

}  // namespace velmora
