#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class TweenTest : public testing::Test {
 protected:
  Action Mark(char mark) {
    return {kUnowned, [this, mark] { m_Trace += mark; }};
  }
  Tween SlideTo(float x) { return Tweens::LocalMoveX(m_Object, x, 1).SetEase(Ease::Linear); }
  float X() const { return m_Object->LocalPosition().x; }

  Handle<SceneObject> m_Object = SceneObject::Create("card");
  std::string m_Trace;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  const Tween tween = Tweens::LocalMoveX(m_Object, 10, 1).SetDelay(1).OnStart(Mark('s')).OnComplete(Mark('c'));
  FrameLoop::Advance(0.5f);
  m_Object->SetLocalPosition({2, 0, 0});
  FrameLoop::Advance(1);
  EXPECT_NEAR(X(), 8, 1e-3f);
  FrameLoop::Advance(0.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(m_Trace, "sc");
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetOrItsScope) {
  Scope scope;
  SlideTo(10).In(scope).OnComplete(Mark('a'));
  const auto other = SceneObject::Create("other");
  Tweens::Scale(other, 2, 1).OnComplete(Mark('b'));
  FrameLoop::Advance(0.5f);
  scope.End();
  other->Destroy();
  FrameLoop::Advance(1);
  EXPECT_NEAR(X(), 5, 1e-3f);
  EXPECT_EQ(m_Trace, "");
  EXPECT_EQ(Tweens::Count(), 0u);
}

// What a finished tween held is let go of after the frame's list is closed up, and may start tweens then: they play
// from that frame on, beside those that were there.
TEST_F(TweenTest, WhatAFinishedTweenLetsGoOfMayStartTweens) {
  const auto other = SceneObject::Create("other");
  const auto startsWhenLetGo = [other](void*) { Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear); };
  Tweens::DelayedCall(*m_Object, 0.1f, {kUnowned, [held = std::shared_ptr<void>(nullptr, startsWhenLetGo)] {}});
  SlideTo(10);
  FrameLoop::Advance(0.1f);
  ASSERT_EQ(Tweens::Count(), 1u);
  FrameLoop::Step(0.25f);
  EXPECT_EQ(Tweens::Count(), 2u);
  EXPECT_NEAR(other->LocalPosition().x, 2.5f, 1e-3f);
  EXPECT_NEAR(X(), 3.5f, 1e-3f);
  FrameLoop::Advance(1);
  EXPECT_EQ(other->LocalPosition().x, 10);
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, CompletingASequenceRunsEveryStepOnceInOrder) {
  const Tween sequence = Tweens::Sequence(*m_Object)
                             .AppendCallback(Mark('a'))
                             .Append(SlideTo(10).OnComplete(Mark('b')))
                             .Join(Tweens::Scale(m_Object, 3, 0.5f))
                             .AppendInterval(1)
                             .Append(SlideTo(4))
                             .AppendCallback(Mark('c'))
                             .OnComplete(Mark('d'));
  EXPECT_EQ(sequence.Duration(), 3);
  FrameLoop::Advance(0.5f);
  EXPECT_EQ(m_Object->LocalScale().x, 3);
  EXPECT_EQ(m_Trace, "a");
  sequence.Complete();
  sequence.Complete();
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(m_Trace, "abcd");
}

// Nought loops is one pass, as one is; only a count below nought plays for ever.
TEST_F(TweenTest, NoughtLoopsPlayOnePass) {
  SlideTo(10).SetLoops(0);
  FrameLoop::Advance(1.5f);
  EXPECT_EQ(X(), 10);
}

// A paused tween stands where it was, and goes on from there when played again.
TEST_F(TweenTest, APausedTweenStandsUntilPlayed) {
  const Tween slide = SlideTo(10);
  FrameLoop::Advance(0.25f);
  slide.Pause();
  FrameLoop::Advance(0.5f);
  EXPECT_FLOAT_EQ(X(), 2.5f);
  slide.Play();
  FrameLoop::Advance(0.25f);
  EXPECT_FLOAT_EQ(X(), 5);
}

// A step of a sequence moves by the sequence's clock alone, and an unscaled tween by the clock that nothing slows.
TEST_F(TweenTest, ATweenMovesByItsOwnClockOnce) {
  Tweens::Sequence(*m_Object).Append(SlideTo(10));
  FrameLoop::Advance(0.25f);
  EXPECT_FLOAT_EQ(X(), 2.5f);

  const auto other = SceneObject::Create("other");
  Tweens::LocalMoveX(other, 10, 1).SetEase(Ease::Linear).Unscaled();
  Time::SetScale(0);
  FrameLoop::Advance(0.5f);
  Time::SetScale(1);
  EXPECT_FLOAT_EQ(other->LocalPosition().x, 5);
  EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(TweenTest, SequencesLoop) {
  const Tween yoyo = Tweens::Sequence(*m_Object).Append(SlideTo(10)).SetLoops(Tween::kForever, LoopType::Yoyo);
  for (const float expected : {7.5f, 5.0f, 2.5f, 10.0f}) {
    FrameLoop::Advance(0.75f);
    EXPECT_NEAR(X(), expected, 1e-2f);
  }
  yoyo.Kill();
  Tweens::Sequence(*m_Object).AppendCallback(Mark('a')).AppendInterval(1).AppendCallback(Mark('b')).SetLoops(3);
  FrameLoop::Advance(5);
  EXPECT_EQ(m_Trace, "ababab");
}

TEST_F(TweenTest, ACallbackMayKillItsOwnSequence) {
  const Sequence sequence = Tweens::Sequence(*m_Object);
  sequence.AppendCallback({kUnowned, [sequence] { sequence.Kill(); }}).AppendCallback(Mark('a')).OnComplete(Mark('b'));
  FrameLoop::Advance(1);
  EXPECT_EQ(m_Trace, "");
}

TEST_F(TweenTest, ACurvedPathPassesThroughItsPoints) {
  Vector3 at;
  Tweens::Path(
      *m_Object, [&] { return at; }, [&](Vector3 point) { at = point; }, {{5, 5, 0}, {10, 0, 0}}, 2,
      PathType::CatmullRom)
      .SetEase(Ease::Linear);
  FrameLoop::Advance(0.7f);
  EXPECT_GT(at.y, at.x + 0.2f);
  FrameLoop::Advance(0.3f);
  EXPECT_LT(glm::distance(at, Vector3(5, 5, 0)), 0.01f);
  FrameLoop::Advance(1);
  EXPECT_EQ(at, Vector3(10, 0, 0));
}

// A health bar drains through the share it is told, and rests on it, not full and not empty.
TEST_F(TweenTest, AFillTweenDrainsABarToItsAmount) {
  const auto bar = m_Object->AddComponent<Image>();
  bar->SetFill(Image::FillMethod::Left);
  Tweens::Fill(m_Object, 0.25f, 1).SetEase(Ease::Linear);
  FrameLoop::Advance(0.5f);
  EXPECT_NEAR(bar->FillAmount(), 0.625f, 1e-3f);
  FrameLoop::Advance(1);
  EXPECT_EQ(bar->FillAmount(), 0.25f);
}

TEST_F(TweenTest, ATemplateTweenRestartsByIdWithoutDrifting) {
  m_Object->SetActive(false);
  const auto shake = m_Object->AddComponent<TweenAnimation>();
  shake->Id = "defend";
  shake->Property = AnimatedProperty::Offset;
  shake->To = {4, 0, 0, 0};
  shake->Loops = 2;
  shake->Looping = LoopType::Yoyo;
  shake->PlaysAutomatically = false;
  m_Object->SetLocalPosition({100, 0, 0});
  m_Object->SetActive(true);

  TweenAnimation::RestartById(*m_Object, "attack");
  FrameLoop::Advance(1);
  EXPECT_EQ(X(), 100);
  for (int hit = 0; hit < 2; ++hit) {
    TweenAnimation::RestartById(*m_Object, "defend");
    FrameLoop::Advance(1);
    EXPECT_NEAR(X(), 104, 1e-3f);
  }
  FrameLoop::Advance(2);
  EXPECT_EQ(X(), 100);
}

}  // namespace VELMORA_UNITY_ID
// The curves by their usual formulas, each read where a break of it shows: every arc of the bounce, the overshoot of
// the back, the elastic's swing, an in, an out and an in-out of each family, and the ends, which every curve meets.
TEST(EaseTest, EachCurveFollowsItsFormula) {
  struct Case {
    Ease Curve;
    float Progress;
    float Eased;
  };
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::Step, 0.99f, 0},
      {Ease::InSine, 0.5f, 1 - std::cos(std::numbers::pi_v<float> / 4)},
      {Ease::InOutSine, 0.25f, (1 - std::cos(std::numbers::pi_v<float> / 4)) / 2},
      {Ease::OutQuad, 0.25f, 1 - 0.75f * 0.75f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InExpo, 0.5f, 1.0f / 32},
      {Ease::OutExpo, 0.5f, 1 - 1.0f / 32},
      // t² ((s + 1) t − s), s = 1.70158: dips below nought before it rises, and an out goes past one.
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBack, 0.5f, 1 - 0.25f * (2.70158f * 0.5f - 1.70158f)},
      // −2^(10 (t − 1)) sin((10 t − 10.75) 2π / 3): at a half, −(1/32) sin(−11.5π / 3) = −1/64.
      {Ease::InElastic, 0.5f, -1.0f / 64},
      // 7.5625 (t − c / 2.75)² + top, on arcs that meet at 1, 2 and 2.5 of 2.75.
      {Ease::OutBounce, 0.2f, 7.5625f * 0.2f * 0.2f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 7.5625f * (0.8f - 2.25f / 2.75f) * (0.8f - 2.25f / 2.75f) + 0.9375f},
      {Ease::OutBounce, 0.95f, 7.5625f * (0.95f - 2.625f / 2.75f) * (0.95f - 2.625f / 2.75f) + 0.984375f},
      {Ease::InBounce, 0.5f, 1 - 0.765625f},
      {Ease::InExpo, 0, 0},
      {Ease::OutExpo, 1, 1},
      {Ease::InBack, -0.5f, 0},
      {Ease::InElastic, 1.5f, 1},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Evaluate(c.Curve, c.Progress), c.Eased, 1e-5f) << EnumName(c.Curve) << " at " << c.Progress;
  }
}

}  // namespace velmora
