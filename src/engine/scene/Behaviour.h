#pragma once

#include "base/Scope.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

// A component that the engine calls. It runs while it is enabled and its object is active in a scene; on a template
// it never does. An exception from a callback is logged and stops nothing else.
class Behaviour : public Component {
 public:
  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_Running; }

  // Ends at the next OnDisable.
  Scope& WhileEnabled() { return m_WhileEnabled; }
  // Runs the routine up to its first wait. It stops when the object becomes inactive or this is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { m_WhileActive.End(); }

  // See HoldUpdates.
  bool UpdatesHeld() const { return m_UpdatesHeld; }
  // How far the frame's updates have brought time (Time::Now, or Time::UnscaledNow): this frame's once its pass of
  // updates has begun, the last frame's before. What held its updates catches up to it as it lets go.
  static double UpdatedUntil(bool unscaled = false);

 protected:
  // A running behaviour that has nothing to do in its Update for a while (an animator or a particle system that
  // rests far from every view) holds its updates: it leaves the frame's list of updates, and rejoins it when it
  // lets go, so that a frame costs what is awake. Stopping running lets go, after OnDisable.
  void HoldUpdates(bool hold);

  Behaviour() = default;
  Behaviour(const Behaviour& other) : Component(other), m_Enabled(other.m_Enabled) {}

  // Once, when the object is first active, even if this is disabled. For AddComponent on an active object that is
  // before it returns.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first Update.
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only if Awake ran. The object and its other components can still be used.
  virtual void OnDestroy() {}

  // Sent to every running behaviour.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class RunningBehaviours;
  template <class T>
  friend unsigned FramePassesOf(bool exact);
  static constexpr size_t kNoSlot = static_cast<size_t>(-1);

  void SyncState() final;
  void Retire() final;
  void SetRunning(bool running);

  bool m_Enabled = true;
  bool m_Awoken = false;
  bool m_Started = false;
  bool m_Running = false;
  bool m_Retired = false;
  bool m_UpdatesHeld = false;
  size_t m_Slot = kNoSlot;
  size_t m_UpdateSlot = kNoSlot;
  size_t m_LateUpdateSlot = kNoSlot;
  Scope m_WhileEnabled;
  Scope m_WhileActive;
};

// The behaviours that get frame callbacks, in the order in which they were enabled. Only the frame loop uses it. Update
// and LateUpdate go only to those whose class has them (Component::OwnFramePasses), since most behaviours are pictures,
// texts and layouts that have neither, and a pass over all of them in every frame was a good part of an idle one.
class RunningBehaviours {
 public:
  static RunningBehaviours& Instance();

  void Update();
  void LateUpdate();
  void NotifyFocus(bool focused);
  void NotifyQuit();

 private:
  friend class Behaviour;

  // A removal leaves a null, so that indexes hold during a pass; the nulls are closed before the next pass.
  struct List {
    std::vector<Behaviour*> Slots;
    bool HasGaps = false;
  };

  void Add(Behaviour& behaviour);
  void Remove(Behaviour& behaviour);
  void Hold(Behaviour& behaviour);
  void LetGo(Behaviour& behaviour);
  void StartNewcomers();
  void CloseGaps();
  template <class Call>
  static void ForEach(const std::vector<Behaviour*>& slots, Call call);

  List m_All;
  List m_Updating;
  List m_LateUpdating;
  size_t m_FirstNewcomer = 0;
  double m_UpdatedUntil = 0;
  double m_UnscaledUpdatedUntil = 0;
};

}  // namespace velmora
