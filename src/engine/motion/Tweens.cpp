/*
 * Builds tweens and hands them to the TweenPlayer, which steps them in the Motion phase. A value
 * tween carries a begin function that reads the starting value and returns an applier, and the
 * player's steps then call that applier with eased progress. The calls that kill, complete,
 * restart or query tweens share one filter over the player's snapshot, so they miss tweens nested
 * in a sequence.
 */
#include "engine/motion/Tween.h"
#include "engine/motion/TweenState.h"

namespace velmora {
namespace {

template <class Handle>
Handle Launch(const std::shared_ptr<TweenState>& state) {
  // The player takes its count before stepping, so a tween launched from a callback first moves in
  // the next frame.
  TweenPlayer::Instance().Add(state);
  return Handle(state);
}

Tween MoveAlongAxis(SceneObject& object, int axis, float end, float duration) {
  const auto set = [&object, axis](float value) {
    // The position is read afresh in each step, so tweens on other axes can run at the same time.
    Vector3 position = object.LocalPosition();
    position[axis] = value;
    object.SetLocalPosition(position);
  };
  return Tweens::To(
      object, [&object, axis] { return object.LocalPosition()[axis]; }, set, end, duration);
}

Tweens::Applier Turn(SceneObject& object, Vector3 start, Vector3 turn) {
  return [&object, start, turn](float t) { object.SetLocalEulerAngles(start + turn * t); };
}

// The curve through the knots as a polyline. Each end is continued by mirroring its neighbour.
std::vector<Vector3> SampleCatmullRom(const std::vector<Vector3>& knots, int steps) {
  std::vector<Vector3> samples;
  for (size_t i = 0; i + 1 < knots.size(); ++i) {
    const Vector3 b = knots[i];
    const Vector3 c = knots[i + 1];
    // For knots 0 and 10 the mirrored neighbours are -10 and 20, which makes the curve a straight
    // line.
    const Vector3 a = i > 0 ? knots[i - 1] : 2.0f * b - c;
    const Vector3 d = i + 2 < knots.size() ? knots[i + 2] : 2.0f * c - b;
    // A segment leaves out its end, which the next one begins with. Three knots at 10 steps give
    // 21 samples.
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      const Vector3 square = 2.0f * a - 5.0f * b + 4.0f * c - d;
      const Vector3 cube = 3.0f * (b - c) + d - a;
      samples.push_back(b + 0.5f * t * (c - a + t * (square + t * cube)));
    }
  }
  samples.push_back(knots.back());
  return samples;
}

// Goes by length, not by point count, so uneven segments pass at even speed. On 0, 10, 40 a share
// of 0.5 leaves 20, then 10 after the first segment, and lands a third into the second, at 20.
Vector3 PointAlong(const std::vector<Vector3>& line, float share) {
  float length = 0;
  for (size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
  float left = length * share;
  for (size_t i = 1; i < line.size() && share < 1; ++i) {
    const float segment = glm::distance(line[i - 1], line[i]);
    if (left < segment) return Lerp(line[i - 1], line[i], left / segment);
    left -= segment;
  }
  return line.back();
}

template <class Act>
int ForEachOf(const Trackable& target, std::string_view id, Act act) {
  int count = 0;
  // The snapshot holds its own references, so act may kill or launch tweens without upsetting the
  // walk.
  for (const auto& state : TweenPlayer::Instance().Snapshot()) {
    if (!state->HasTarget(target) || (!id.empty() && state->Id != id)) continue;
    act(Tween(state));
    ++count;
  }
  return count;
}

}  // namespace

// The begin function runs when the tween first shows a value, after its delay, and not here. Its
// applier is kept, so a replay uses the same starting value.
Tween Tweens::Custom(const Trackable& target, float duration, std::function<Applier()> begin) {
  return Launch<Tween>(std::make_shared<ValueTween>(target, duration, std::move(begin)));
}

Tween Tweens::DelayedCall(const Trackable& target, float seconds, Action action) {
  // Without a begin function nothing is shown and only the time line runs. If the target dies
  // first, the action is not called.
  return Custom(target, seconds, nullptr).OnComplete(std::move(action));
}

Sequence Tweens::Sequence(const Trackable& target) {
  // An empty sequence has no length and completes in its first step, so entries belong in before
  // that. The qualified name is needed because Sequence alone means this function here.
  return Launch<velmora::Sequence>(std::make_shared<SequenceTween>(target));
}

// The lambdas below hold the object by reference, which is safe because a tween never outlives its target.

Tween Tweens::Move(Object object, Vector3 end, float duration) {
  SceneObject& it = *object;
  return To(
      it, [&it] { return it.Position(); }, [&it](Vector3 value) { it.SetPosition(value); }, end, duration);
}

Tween Tweens::LocalMove(Object object, Vector3 end, float duration) {
  SceneObject& it = *object;
  return To(
      it, [&it] { return it.LocalPosition(); }, [&it](Vector3 value) { it.SetLocalPosition(value); }, end, duration);
}

Tween Tweens::LocalMoveX(Object object, float end, float duration) { return MoveAlongAxis(*object, 0, end, duration); }

Tween Tweens::LocalMoveY(Object object, float end, float duration) { return MoveAlongAxis(*object, 1, end, duration); }

Tween Tweens::Scale(Object object, Vector3 end, float duration) {
  return Property(object, AnimatedProperty::Scale, Vector4(end, 0), duration);
}

Tween Tweens::LocalRotate(Object object, Vector3 endDegrees, float duration) {
  return Custom(*object, duration, [&it = *object, end = endDegrees] {
    const Vector3 start = it.LocalEulerAngles();
    return Turn(it, start, {DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)});
  });
}

Tween Tweens::LocalRotateBy(Object object, Vector3 degrees, float duration) {
  // The degrees are used as given, so 720 makes two full turns.
  return Custom(*object, duration, [&it = *object, degrees] { return Turn(it, it.LocalEulerAngles(), degrees); });
}

Tween Tweens::Property(Object object, AnimatedProperty property, Vector4 end, float duration) {
  return Custom(*object, duration, [&it = *object, property, end]() -> Applier {
    const Vector4 start = ReadAnimated(it, property);
    // Only an offset is relative: from 5, an end of 20 leads to 25.
    const Vector4 goal = property == AnimatedProperty::Offset ? start + end : end;
    return [&it, writer = AnimatedWriter(property), start, goal](float t) mutable {
      writer.Write(it, glm::mix(start, goal, t));
    };
  });
}

Tween Tweens::Fade(Object object, float alpha, float duration) {
  return Property(object, AnimatedProperty::Alpha, Vector4(alpha), duration);
}

Tween Tweens::Tint(Object object, Color color, float duration) {
  return Property(object, AnimatedProperty::Color, color.ToVector(), duration);
}

Tween Tweens::Fill(Object object, float amount, float duration) {
  return Property(object, AnimatedProperty::Fill, Vector4(amount), duration);
}

Tween Tweens::Path(const Trackable& target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                   std::vector<Vector3> points, float duration, PathType type, int resolution) {
  return Custom(target, duration, [=]() -> Applier {
    std::vector<Vector3> line = points;
    // The path begins where the target is now. A first point equal to that is not doubled, and the
    // line is never empty, which PointAlong relies on.
    if (const Vector3 start = get(); line.empty() || line.front() != start) line.insert(line.begin(), start);
    if (type == PathType::CatmullRom) line = SampleCatmullRom(line, std::max(resolution, 1));
    return [set, line = std::move(line)](float t) { set(PointAlong(line, t)); };
  });
}

int Tweens::Kill(const Trackable& target, std::string_view id) {
  return ForEachOf(target, id, [](const Tween& tween) { tween.Kill(); });
}

int Tweens::Complete(const Trackable& target, std::string_view id) {
  return ForEachOf(target, id, [](const Tween& tween) { tween.Complete(); });
}

int Tweens::Restart(const Trackable& target, std::string_view id) {
  return ForEachOf(target, id, [](const Tween& tween) { tween.Restart(); });
}

bool Tweens::IsTweening(const Trackable& target) {
  bool playing = false;
  // The number of matches would not do, as paused tweens and finished ones that were kept match
  // too.
  ForEachOf(target, {}, [&](const Tween& tween) { playing = playing || tween.IsPlaying(); });
  return playing;
}

size_t Tweens::Count() { return TweenPlayer::Instance().Snapshot().size(); }

}  // namespace velmora
