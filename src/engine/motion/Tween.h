// Values that change over time:
//
//   Tweens::LocalMove(card, slot, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Self::Land}).In(WhileOpen());
//   Tweens::Sequence(*this).Append(Tweens::Fade(tip, 1, 0.2f)).AppendInterval(2).Append(Tweens::Fade(tip, 0, 0.2f));
//
// A tween plays from the next Motion phase on and reads its starting value when its delay is over. It dies silently
// with its target.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/motion/Animatable.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

VELMORA_ENUM(LoopType, Restart, Yoyo);
enum class PathType { Linear, CatmullRom };

class TweenState;

// A handle to a tween. Every operation on an empty or dead one does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenState>& state) : m_State(state) {}

  // The default is OutQuad, and Linear for a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  // With false it stays after completing, so that it can be restarted.
  Tween SetAutoKill(bool autoKill) const;
  // Ignores the time scale.
  Tween Unscaled() const;
  // It also dies when `owner`, usually a Scope, ends.
  Tween In(const Trackable& owner) const;
  Tween OnStart(Action action) const;
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  bool IsActive() const;
  bool IsPlaying() const;
  // With all its loops, without its delay.
  float Duration() const;

  Tween Play() const;
  Tween Pause() const;
  // Goes back to the starting value and plays, delay included.
  void Restart() const;
  // Goes back to the starting value and pauses.
  void Rewind() const;
  // Jumps to the end and calls OnComplete, now. A tween that loops for ever has no end and is left alone.
  void Complete() const;
  void Kill(bool complete = false) const;
  // For a routine: `co_await tween.Finished();`.
  Wait Finished() const;

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> Live() const;

 private:
  std::weak_ptr<TweenState> m_State;
};

// Tweens and calls on one time line. It takes over the tweens given to it, so set their options first.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  // Starts together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float at, const Tween& tween) const;
  // A negative length counts as none.
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action action) const;
  Sequence InsertCallback(float at, Action action) const;
};

class Tweens {
 public:
  using Object = Handle<SceneObject>;

  // The general form. `begin` runs once, when the tween starts, and returns what applies the eased progress.
  using Applier = std::function<void(float progress)>;
  static Tween Custom(const Trackable& target, float duration, std::function<Applier()> begin);

  // From whatever `get` returns when the tween starts. T is a float, a vector or a Color.
  template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
  static Tween To(const Trackable& target, Get get, Set set, std::type_identity_t<T> end, float duration) {
    return Custom(target, duration, [=]() -> Applier {
      return [=, start = T(get())](float t) { set(t == 1 ? end : static_cast<T>(start + (end - start) * t)); };
    });
  }
  template <class T, class Set>
  static Tween Value(const Trackable& target, T start, std::type_identity_t<T> end, float duration, Set set) {
    return To(
        target, [start] { return start; }, std::move(set), end, duration);
  }
  static Tween DelayedCall(const Trackable& target, float seconds, Action action);
  static velmora::Sequence Sequence(const Trackable& target);

  static Tween Move(Object object, Vector3 end, float duration);
  static Tween LocalMove(Object object, Vector3 end, float duration);
  static Tween LocalMoveX(Object object, float end, float duration);
  static Tween LocalMoveY(Object object, float end, float duration);
  static Tween Scale(Object object, Vector3 end, float duration);
  static Tween Scale(Object object, float end, float duration) { return Scale(object, Vector3(end), duration); }
  // Each Euler angle turns the short way round.
  static Tween LocalRotate(Object object, Vector3 endDegrees, float duration);
  // Turns by these angles, however large.
  static Tween LocalRotateBy(Object object, Vector3 degrees, float duration);
  // These drive the object's IAnimatable component that has the property: a group, an image, a label, a sprite.
  static Tween Property(Object object, AnimatedProperty property, Vector4 end, float duration);
  static Tween Fade(Object object, float alpha, float duration);
  static Tween Tint(Object object, Color color, float duration);
  static Tween Fill(Object object, float amount, float duration);

  // From `get()` through the points at constant speed. A curve is measured in `resolution` steps for each point.
  static Tween Path(const Trackable& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                    std::vector<Vector3> points, float duration, PathType type, int resolution = 10);

  // These act on the tweens of a target, or on those of them that have the id, and return how many there were.
  static int Kill(const Trackable& target, std::string_view id = {});
  static int Complete(const Trackable& target, std::string_view id = {});
  static int Restart(const Trackable& target, std::string_view id = {});
  static bool IsTweening(const Trackable& target);
  static size_t Count();
};

}  // namespace velmora
