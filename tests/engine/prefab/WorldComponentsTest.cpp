/*
 * Builds models, animations, particles and a laid-out row from template text, then moves time on
 * by hand with FrameLoop::Advance and checks where things stand. Positions and colours are thus
 * compared at exact moments, without waiting. The last test checks that mistakes in these
 * components are refused while the text is read, before anything is instantiated.
 */
#include <gmock/gmock.h>

#include "engine/motion/Animator.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/TemplateNode.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/FrameLoop.h"
#include "engine/ui/RectTransform.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(WorldComponentsTest, ATemplateDescribesAModelAndHowItMoves) {
  const auto ship = Prefab::FromText(R"(
    <Node>
      <Model name="Hull" pos="0 1 0"><Faces mirror="true">0 0 0, 1 0 0, 1 0 1, 0 0 1</Faces></Model>
      <Clip name="Idle" loop="true" length="1"/>
      <Clip name="Dead">Hull Offset: 0 = 0 0 0, 1 = 0 -2 0; Hull Alpha: 0 = 1, 1 = 0 InQuad</Clip>
      <Transition to="Dead" when="dead"/>
      <Tween id="hit" to="2" duration="0.2"/>
    </Node>)")
                        ->Instantiate();
  const auto hull = ship->Find("Hull")->GetComponent<MeshRenderer>();
  // Four corners make two triangles, six indices, and the mirrored face doubles them to twelve.
  EXPECT_EQ(hull->Shape()->Triangles.size(), 12u);
  // The clips, the transition and the tween become components of the root; the model is its one
  // child.
  EXPECT_EQ(ship->ChildCount(), 1);
  EXPECT_TRUE(ship->GetComponent<Animator>()->IsPlaying("Idle"));

  ship->GetComponent<Animator>()->SetBool("dead", true);
  TweenAnimation::RestartById(*ship, "hit");
  // Half way through "Dead" the offset is -1, added to the hull's own height of 1, which gives 0.
  // InQuad has covered 0.5 * 0.5 = 0.25 of the fade, leaving an alpha of 0.75. The tween of 0.2
  // seconds is already over.
  FrameLoop::Advance(0.5f);
  EXPECT_NEAR(hull->Object().LocalPosition().y, 0, 1e-3f);
  EXPECT_NEAR(hull->Tint().a, 0.75f, 1e-3f);
  EXPECT_EQ(ship->LocalScale(), Vector3(2));
}

TEST(WorldComponentsTest, ParticlesTakeEachRangeFromItsOwnAttribute) {
  const auto sparks =
      Prefab::FromText(R"(<Node><Particles speed="1 2" life="3 4" size="5 6" angle="7 8" spin="9 10"/></Node>)")
          ->Instantiate()
          ->GetComponentInChildren<ParticleSystem>();
  const ParticleSettings& settings = sparks->Settings;
  // All the numbers differ, so a range read from another's attribute shows up.
  const std::pair<ParticleSettings::Range, float> ranges[] = {
      {settings.Speed, 1}, {settings.Lifetime, 3}, {settings.Size, 5}, {settings.Angle, 7}, {settings.Spin, 9}};
  for (const auto& [range, least] : ranges) {
    EXPECT_EQ(range.Min, least);
    EXPECT_EQ(range.Max, least + 1);
  }
}

TEST(WorldComponentsTest, AWidgetSlidesToWhereTheLayoutPutsIt) {
  const auto row = Prefab::FromText(R"(
    <Row size="400 100">
      <Box size="100"/>
      <Box name="Card" size="100"><Clip>Offset: 0 = 0 -50, 1 = 0 0</Clip></Box>
    </Row>)")
                       ->Instantiate();
  // The layout runs again before each measurement and must keep the clip's offset. Measuring from
  // the first box cancels out where the row itself begins, leaving one box's width, 100, and the
  // offset.
  const auto place = [&] {
    RectTransform::Of(*row)->UpdateLayout();
    return row->Find("Card")->LocalPosition() - row->Child(0)->LocalPosition();
  };
  EXPECT_EQ(place(), Vector3(100, -50, 0));
  // Slightly more than the clip's one second, so that it rests on its last key.
  FrameLoop::Advance(1.1f);
  EXPECT_EQ(place(), Vector3(100, 0, 0));
}

TEST(WorldComponentsTest, MistakesNameTheirFileAndLine) {
  for (const char* mistake :
       {"<Clip>Mast Scale: 0 = 1</Clip>", "<Clip>Girth: 0 = 1</Clip>", "<Clip>Scale: 0 = big</Clip>",
        "<Clip>Scale: 0 = Linear</Clip>", "<Clip events='soon'/>", "<Transition to='Nowhere'/>",
        "<Clip name='Idle'/><Transition from='Nowhere' to='Idle'/>", "<Tween/>", "<Faces>0 0 0, 1 1</Faces>",
        "<Sprite shader='None'/>", "<Camera sees='99'/>"}) {
    EXPECT_THAT([&] { Prefab::FromText(std::string("<Node>\n") + mistake + "</Node>", "Ship.prefab"); },
                testing::ThrowsMessage<TemplateError>(testing::StartsWith("Ship.prefab:2")))
        << mistake;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
