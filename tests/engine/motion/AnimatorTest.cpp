#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/scene/FrameLoop.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

struct EventLog : Component {
  VELMORA_COMPONENT(EventLog)
  void OnAnimationEvent(std::string_view name) override { Trace.append(name); }
  std::string Trace;
};
VELMORA_DEFINE_COMPONENT(EventLog);

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    const AnimationTrack sink{"Hull", AnimatedProperty::Offset, {{0, {}}, {1, {0, -2, 0, 0}}}};
    m_Animator->AddClip({.Name = "Idle", .Length = 1, .Loops = true, .Events = {{0.5f, "i"}}});
    m_Animator->AddClip({.Name = "Dead", .Next = "Idle", .Tracks = {sink}, .Events = {{0, "<"}, {1, ">"}}});
    m_Hull->SetLocalPosition({0, 5, 0});
  }

  Handle<SceneObject> m_Ship = SceneObject::Create("Ship");
  Handle<SceneObject> m_Hull = SceneObject::Create("Hull", m_Ship);
  Handle<Animator> m_Animator = m_Ship->AddComponent<Animator>();
  Handle<EventLog> m_Log = m_Ship->AddComponent<EventLog>();
};

TEST_F(AnimatorTest, EventsFireOnceEachPassEvenAcrossLongFrames) {
  EXPECT_FALSE(m_Animator->Play("Unknown"));
  m_Animator->Play("Dead");
  m_Animator->Speed = 10;
  FrameLoop::Step(0.3f);
  EXPECT_EQ(m_Hull->LocalPosition().y, 3);
  m_Animator->Speed = 1;
  FrameLoop::Advance(2);
  EXPECT_EQ(m_Log->Trace, "<>ii");
}

TEST_F(AnimatorTest, AParameterEntersAStateAndLeavingItRestoresThePose) {
  m_Animator->AddTransition({"", "Dead", "dead", 1});
  m_Animator->OnClipLeft.Add(kUnowned, [this](const std::string& clip) {
    if (clip == "Dead") m_Animator->SetBool("dead", false);
  });
  m_Animator->Play();
  m_Animator->SetBool("dead", true);
  FrameLoop::Advance(0.5f);
  EXPECT_NEAR(m_Hull->LocalPosition().y, 4, 1e-3f);
  FrameLoop::Advance(0.7f);
  EXPECT_TRUE(m_Animator->IsPlaying("Idle"));
  EXPECT_EQ(m_Hull->LocalPosition().y, 5);
}

TEST_F(AnimatorTest, ACloneAnimatesItsOwnChildren) {
  m_Animator->Play("Dead");
  const auto copy = m_Ship->Clone();
  m_Animator->Stop();
  FrameLoop::Advance(0.5f);
  EXPECT_NEAR(copy->Find("Hull")->LocalPosition().y, 4, 1e-3f);
  EXPECT_EQ(m_Hull->LocalPosition().y, 5);
}

// A looping clip starts over on the very frame that reaches its end.
TEST_F(AnimatorTest, ALoopStartsOverOnTheFrameThatReachesItsEnd) {
  const AnimationTrack sink{"Hull", AnimatedProperty::Offset, {{0, {}}, {1, {0, -2, 0, 0}}}};
  m_Animator->AddClip({.Name = "Rock", .Length = 1, .Loops = true, .Tracks = {sink}});
  m_Animator->Play("Rock");
  for (int step = 0; step < 3; ++step) FrameLoop::Step(0.25f);
  EXPECT_FLOAT_EQ(m_Hull->LocalPosition().y, 3.5f);
  FrameLoop::Step(0.25f);
  EXPECT_FLOAT_EQ(m_Hull->LocalPosition().y, 5);
}

// A resting animator writes no pose, but its clock and its events go on: waking shows the pose of the moment, and
// a clip that ended meanwhile hands on the pose it ended in.
TEST_F(AnimatorTest, ARestingAnimatorKeepsTimeAndShowsThePoseOfTheMomentAsItWakes) {
  m_Animator->Play("Dead");
  m_Animator->SetResting(true);
  FrameLoop::Step(0.25f);
  FrameLoop::Step(0.25f);
  EXPECT_EQ(m_Hull->LocalPosition().y, 5);
  EXPECT_EQ(m_Log->Trace, "<");
  m_Animator->SetResting(false);
  EXPECT_FLOAT_EQ(m_Hull->LocalPosition().y, 4);

  m_Animator->SetResting(true);
  FrameLoop::Advance(1.2f);
  EXPECT_TRUE(m_Animator->IsPlaying("Idle"));
  EXPECT_EQ(m_Log->Trace, "<>i");
  EXPECT_FLOAT_EQ(m_Hull->LocalPosition().y, 3);
}

// A resting animator that plays a loop without events holds its updates; its clock goes on all the same: its time
// agrees with a twin's that never rested, a parameter that it follows takes it on from the moment of the change, and
// waking shows the pose of the moment.
TEST_F(AnimatorTest, ARestingLoopHoldsItsUpdatesAndKeepsTime) {
  const AnimationTrack sink{"Hull", AnimatedProperty::Offset, {{0, {}}, {1, {0, -2, 0, 0}}}};
  const auto twin = m_Ship->Clone();
  const auto twinAnimator = twin->GetComponent<Animator>();
  for (const auto& animator : {m_Animator, twinAnimator}) {
    animator->AddClip({.Name = "Rock", .Length = 1, .Loops = true, .Tracks = {sink}});
    animator->AddTransition({"Rock", "Dead", "dead", 1});
    animator->Play("Rock");
  }
  m_Animator->SetResting(true);
  for (int frame = 0; frame < 7; ++frame) FrameLoop::Step(0.13f);
  EXPECT_TRUE(m_Animator->UpdatesHeld());
  EXPECT_EQ(m_Hull->LocalPosition().y, 5);
  EXPECT_NEAR(m_Animator->CurrentTime(), twinAnimator->CurrentTime(), 1e-5f);

  for (const auto& animator : {m_Animator, twinAnimator}) animator->SetBool("dead", true);
  FrameLoop::Step(0.13f);
  EXPECT_TRUE(m_Animator->IsPlaying("Dead"));
  EXPECT_NEAR(m_Animator->CurrentTime(), twinAnimator->CurrentTime(), 1e-5f);

  for (const auto& animator : {m_Animator, twinAnimator}) {
    animator->SetBool("dead", false);
    animator->Play("Rock");
  }
  for (int frame = 0; frame < 5; ++frame) FrameLoop::Step(0.13f);
  m_Animator->SetResting(false);
  EXPECT_FALSE(m_Animator->UpdatesHeld());
  EXPECT_NEAR(m_Hull->LocalPosition().y, twin->Find("Hull")->LocalPosition().y, 1e-5f);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
