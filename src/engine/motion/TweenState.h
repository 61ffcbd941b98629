// The inside of tweens. Use them through Tween.h.
#pragma once

#include "engine/motion/Tween.h"

namespace velmora {

// A time line with a delay, loops and callbacks. Subclasses say what one pass over it shows.
class TweenState {
 public:
  TweenState(const Trackable& target, float duration, Ease ease);
  virtual ~TweenState() = default;

  bool IsAlive() const { return !Killed && m_TargetLife.IsAlive() && OwnerLife.IsAlive(); }
  bool IsComplete() const { return m_Complete; }
  bool HasTarget(const Trackable& target) const { return m_Target == &target; }
  // Infinite when it loops for ever.
  double EndTime() const;

  void Advance(float seconds) { PlayTo(m_Elapsed + seconds); }
  // Moves forward, with callbacks. The time includes the delay.
  void PlayTo(double elapsed);
  // Moves backward, without callbacks; those passed will be called again.
  void RewindTo(double elapsed);

  // What every frame asks of a tween that plays comes first, together, so that it is read in as few lines of memory
  // as can be; what only setting it up and its ends ask comes after.
  float PassDuration;
  float Delay = 0;
  int Loops = 1;
  LoopType Looping = LoopType::Restart;
  Ease Easing;
  bool AutoKill = true;
  bool IsUnscaled = false;
  bool Paused = false;
  bool Killed = false;
  // A sequence drives it, and the frame loop does not.
  bool IsNested = false;
  Lifetime OwnerLife;

 private:
  Lifetime m_TargetLife;
  double m_Elapsed = 0;
  int64_t m_Pass = 0;
  bool m_Started = false;
  bool m_Complete = false;

 public:
  Action OnUpdate;
  Action OnStart, OnComplete;
  std::string Id;

 protected:
  virtual void Show(float easedProgress) = 0;
  // Returns to the start between two passes that both run forward.
  virtual void BeginNextPass() {}

 private:
  struct Position {
    int64_t Pass = 0;
    float Progress = 0;
  };
  Position PositionAt(double elapsed) const;
  void ShowPosition(Position position);

  const Trackable* m_Target;
};

class ValueTween final : public TweenState {
 public:
  ValueTween(const Trackable& target, float duration, std::function<Tweens::Applier()> begin)
      : TweenState(target, duration, Ease::OutQuad), m_Begin(std::move(begin)) {}

 private:
  void Show(float easedProgress) override;

  Tweens::Applier m_Apply;
  std::function<Tweens::Applier()> m_Begin;
};

class SequenceTween final : public TweenState {
 public:
  explicit SequenceTween(const Trackable& target) : TweenState(target, 0, Ease::Linear) {}

  void Insert(float at, std::shared_ptr<TweenState> tween);

  float LastAppendedAt = 0;

 private:
  struct Entry {
    float At = 0;
    std::shared_ptr<TweenState> Tween;
  };

  void Show(float easedProgress) override;
  void BeginNextPass() override { RewindEntries(0); }
  void RewindEntries(double time);

  // By starting time.
  std::vector<Entry> m_Entries;
  double m_Shown = 0;
};

// Owns the tweens and advances them in the Motion phase.
class TweenPlayer : public Trackable {
 public:
  static TweenPlayer& Instance();

  TweenPlayer();
  void Add(std::shared_ptr<TweenState> tween) { m_Tweens.push_back(std::move(tween)); }
  // The living tweens that no sequence has taken over.
  std::vector<std::shared_ptr<TweenState>> Snapshot() const;

 private:
  void Update();

  std::vector<std::shared_ptr<TweenState>> m_Tweens;
};

}  // namespace velmora
