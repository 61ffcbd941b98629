/*
 * Covers what is drawn among the UI: pooled particle effects, pooled spine figures, and small
 * behaviours for sorting, timing, picture sequences and ripples. Effects and figures load over
 * several frames, so tests request one, step until it arrives, recycle it, and request again to
 * see whether the same object returns and what state it carries. The behaviours are built from a
 * line of markup with Show and then driven by stepping time or tapping. Callbacks are heard
 * through the fixture's notes, so an empty record shows that none ran.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Sprite.h"
#include "engine/motion/Animatable.h"
#include "engine/render/Figure.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "ui/effects/PictureEffects.h"
#include "ui/effects/SpineHelper.h"
#include "ui/support/WidgetFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class EffectsTest : public WidgetFixture {
 protected:
  EffectsTest() {
    ProvideAssets({{"Assets/Res/Prefabs/Effects/Spark.prefab", "<Particles/>"},
                   {"Assets/Res/Prefabs/Effects/Ember.prefab", "<Node><Particles/><Sprite/></Node>"},
                   {"Assets/Res/SpineData/SpinePrefab/CityHeroSpine/Anne.prefab", "<Figure/>"}});
    Step();
  }

  Ref<EffSceneObject> CreateSpark() {
    Ref<EffSceneObject> spark;
    EffGameObjectHelper::Create("Spark", {this, [&](const Ref<EffSceneObject>& effect) { spark = effect; }});
    // The callback writes to a local of this function, so the wait has to come before the return.
    EXPECT_TRUE(StepUntil([&] { return static_cast<bool>(spark); }));
    return spark;
  }
};

TEST_F(EffectsTest, AnEffectReturnsToThePoolOnceAndAnOldDelayDoesNotTakeItFromItsNextUser) {
  const auto spark = CreateSpark();
  EffGameObjectHelper::Recycle(spark, 0.5f);
  // The immediate recycling overtakes the delayed one, and a repeated one is ignored without
  // complaint.
  EffGameObjectHelper::Recycle(spark);
  EffGameObjectHelper::Recycle(spark);
  EXPECT_EQ(CreateSpark(), spark);
  spark->Target->SetActive(true);
  // Runs past the old 0.5 delay, which must not hide the effect in its new user's hands.
  Advance(1);
  EXPECT_TRUE(spark->Target->ActiveSelf());

  EffGameObjectHelper::Recycle(spark, 0.5f);
  // The new delay counts from its own call: 0.4 is short of 0.5, and 0.6 is past it.
  Advance(0.4f);
  EXPECT_TRUE(spark->Target->ActiveSelf());
  Advance(0.2f);
  EXPECT_FALSE(spark->Target->ActiveSelf());
}

TEST_F(EffectsTest, AnEffectKeepsItsOrderInThePoolSoThatItsNextUserCanSortItBack) {
  const auto spark = CreateSpark();
  const auto particles = spark->Target->GetComponent<Renderer>();
  spark->SetSortingOrder(30);
  EffGameObjectHelper::Recycle(spark);
  ASSERT_EQ(CreateSpark(), spark);
  spark->Target->SetLocalScale(Vector3(1));
  // Setting the order, even to 0, also puts the scale back to the canvas scale, which the line
  // before had changed.
  spark->SetSortingOrder(0);
  EXPECT_EQ(particles->SortingOrder(), 0);
  EXPECT_EQ(spark->Target->LocalScale(), Vector3(EffSceneObject::kCanvasScale));
}

// Each camera draws only the layers that it sees: an effect on a form's layer is drawn with the form, and one left on
// the world's layer is drawn under it, out of sight.
TEST_F(EffectsTest, AnEffectPlacedOnAFormTakesTheFormsLayerForItselfAndItsParts) {
  const auto view = Show(R"(<Box><Box key="Slot"/></Box>)");
  view->SetLayerRecursively(Layers::kUI);
  Ref<EffSceneObject> ember;
  EffGameObjectHelper::Create("Ember", {this, [&](const Ref<EffSceneObject>& effect) { ember = effect; }});
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(ember); }));
  // The parent comes first: the layer is taken from where the effect stands when its order is set.
  ember->Target->SetParent(Get("Slot"), false);
  ember->SetSortingOrder(5220);
  const auto renderers = ember->Target->GetComponentsInChildren<Renderer>(true);
  ASSERT_EQ(renderers.size(), 2u);
  for (const auto& renderer : renderers) EXPECT_EQ(renderer->Object().Layer(), Layers::kUI);
}

TEST_F(EffectsTest, AnEffectWhoseOwnerOrObjectHasGoneIsNeverHandedOut) {
  EffGameObjectHelper::Create("Spark", {&m_Scope, Note("too late")});
  m_Scope.End();
  const auto spark = CreateSpark();
  // The request whose owner ended has not left a second effect behind.
  EXPECT_EQ(EffGameObjectHelper::EffectPool().Count(), 1);

  spark->Target->Destroy();
  // The pool is handed an effect whose object is destroyed; the next request must get one with a
  // living object.
  EffGameObjectHelper::Recycle(spark);
  EXPECT_TRUE(CreateSpark()->Target);
  EXPECT_EQ(Heard(), "");
}

TEST_F(EffectsTest, AFigureRecycledWhileLoadingIsNotAttachedAndServesTheNextUser) {
  Show(R"(<Box><Box key="Frame" size="200" clip="true"/></Box>)");
  const SpineEntity::SpineEntityParam anne{
      .AssetName = "Anne", .ParentObj = Get("Frame"), .LoadSuccessCallback = {this, Note("ready")}};
  const auto figure = SpineHelper::LoadSpine(anne);
  SpineHelper::RecycleSpine(figure);
  StepFrames(10);
  // The recycling came before the figure had loaded, so the late arrival must not be put under the
  // frame.
  EXPECT_EQ(Get("Frame")->ChildCount(), 0);

  EXPECT_EQ(SpineHelper::LoadSpine(anne, true), figure);
  StepFrames(10);
  // The frame is 200 wide and high around (540, 960), so its corner lies at 540 - 100 = 440 and
  // 960 - 100 = 860.
  EXPECT_EQ(figure->Target->GetComponent<Figure>()->Clip(), (Rect{440, 860, 200, 200}));
  figure->Recycle();
  SpineHelper::LoadSpine(anne);
  // Two calls for three requests: the one recycled while loading stays silent, and the last is
  // served without a step.
  EXPECT_EQ(Heard(), "ready ready");
  // Loaded without the clip flag, so the rectangle of the former user must be gone.
  EXPECT_EQ(figure->Target->GetComponent<Figure>()->Clip(), std::nullopt);

  figure->Recycle();
  // Unlike an effect, a figure recycled twice is reported in the log.
  figure->Recycle();
  EXPECT_TRUE(m_Log.Contains("repeated recycling"));
  m_Log.Clear();
}

// A banner that fades out at its end fades the figure standing in it; the next screen to take that figure must see it.
TEST_F(EffectsTest, AFigureFadedOutByItsHolderComesBackFromThePoolVisible) {
  Show(R"(<Box><Box key="Banner" size="200"/><Box key="Card" size="200"/></Box>)");
  const auto figure = SpineHelper::LoadSpine({.AssetName = "Anne", .ParentObj = Get("Banner")});
  StepFrames(10);
  WriteAnimated(*Get("Banner"), AnimatedProperty::Alpha, Vector4(0));
  ASSERT_EQ(figure->Target->GetComponent<Figure>()->Tint().a, 0);
  SpineHelper::RecycleSpine(figure);

  EXPECT_EQ(SpineHelper::LoadSpine({.AssetName = "Anne", .ParentObj = Get("Card")}), figure);
  // The tint goes back to full white, not just to another alpha.
  EXPECT_EQ(figure->Target->GetComponent<Figure>()->Tint(), Color::White());
  EXPECT_EQ(Heard(), "");
}

TEST_F(EffectsTest, RenderersStayJustOverTheirCanvasWhenItsOrderChanges) {
  const auto view = Show(R"(<Box order="100"><Node with="CommonUIDepth">
                              <Particles order="7"/><Particles order="2"/><Particles order="5"/>
                            </Node></Box>)");
  for (const int order : {100, 5200}) {
    view->GetComponent<Canvas>()->SetSortingOrder(order);
    Step();
    std::vector<int> orders;
    for (const auto& renderer : view->GetComponentsInChildren<Renderer>()) orders.push_back(renderer->SortingOrder());
    // The given orders count by rank and not by value: 7, 2 and 5 rank third, first and second,
    // which gives 103, 101 and 102 over 100, and 5203, 5201 and 5202 over 5200.
    EXPECT_THAT(orders, testing::ElementsAre(order + 3, order + 1, order + 2));
  }
}

// A button's sparkle plays the systems under it by their places: all of them, or those asked for, and a place that
// holds none is passed over.
TEST_F(EffectsTest, AParticlePlayerPlaysTheSystemsAskedForAndPassesOverAPlaceWithNone) {
  Show(R"(<Box><Box key="Sparkle" with="PlayUIParticle">
            <Particles key="Left" play="false" rate="10"/><Particles key="Right" play="false" rate="10"/>
          </Box></Box>)");
  const auto player = Get("Sparkle")->GetComponent<PlayUIParticle>();
  const auto left = Get<ParticleSystem>("Left"), right = Get<ParticleSystem>("Right");
  ASSERT_FALSE(left->IsPlaying() || right->IsPlaying());

  // Places count from 0, so 1 is Right and 2 holds nothing.
  player->Play({1, 2});
  EXPECT_FALSE(left->IsPlaying());
  EXPECT_TRUE(right->IsPlaying());
  player->Play();
  EXPECT_TRUE(left->IsPlaying());
}

TEST_F(EffectsTest, TimedBehavioursStartOverEachTimeTheyAreShown) {
  Show(R"(<Box><Box key="Flash" with="Delay UIEffectDuration" delay="0.5" duration="1"><Box key="Glow"/></Box></Box>)");
  // The second showing meets the same times only if both timers restart: hidden at 0.4, shown at
  // 0.8 past the delay of 0.5, and gone at 1.2 past the duration of 1.
  for (int showing = 0; showing < 2; ++showing) {
    Get("Flash")->SetActive(true);
    Advance(0.4f);
    EXPECT_FALSE(Get("Glow")->ActiveInHierarchy());
    Advance(0.4f);
    EXPECT_TRUE(Get("Glow")->ActiveInHierarchy());
    Advance(0.4f);
    EXPECT_FALSE(Get("Flash")->ActiveSelf());
  }
}

// A sequence shows its pictures in turn, one a frame at four frames a second here, and starts over after the last.
TEST_F(EffectsTest, ASequenceShowsItsPicturesInTurnAtItsRate) {
  std::vector<Ref<Sprite>> waves;
  for (const char* name : {"Wave0", "Wave1", "Wave2"}) {
    waves.push_back(MakeRef<Sprite>(MakeRef<Texture>(1, 1, std::vector<uint8_t>(4, 255))));
    AssetLibrary::Instance().Add(Format("Assets/Res/UI_Textures/{0}.png", name), waves.back());
  }
  Show(R"(<Box><Image key="Wave" with="SequenceFrame" sequence="Wave0 Wave1 Wave2" frame-rate="4"/>
              <Image key="Still" with="SequenceFrame" sequence="Wave0 Wave1 Wave2" frame-rate="0.1"/></Box>)");
  // Gives 3 when the picture shown is none of the three, which the assertion below catches.
  const auto shown = [&] { return std::ranges::find(waves, Get<Image>("Wave")->GetSprite()) - waves.begin(); };
  Step(0.25f);
  const auto first = shown();
  ASSERT_LT(first, 3);
  // Four steps over three pictures pass the end at least once, whichever picture came first.
  for (int frame = 1; frame <= 4; ++frame) {
    Step(0.25f);
    EXPECT_EQ(shown(), (first + frame) % 3) << frame;
  }
  // At a tenth of a frame a second or less it stands still on its first.
  Advance(11);
  EXPECT_EQ(Get<Image>("Still")->GetSprite(), waves[0]);
}

TEST_F(EffectsTest, AtMostTenRipplesShowAtOnce) {
  const auto view = Show(R"(<Box with="RippleClickEvent"><Box name="Ripple" size="50"/></Box>)");
  for (int tap = 1; tap <= 11; ++tap) Tap(Vector2(50 * tap, 300));
  const auto shown = view->GetComponentsInChildren<RectTransform>();
  // The view itself and ten ripples, although there were eleven taps.
  ASSERT_EQ(shown.size(), 1u + 10);
  // The first tap's ripple is still in place, so the eleventh tap was dropped and did not replace
  // the oldest.
  EXPECT_EQ(shown[1]->ScreenRect().Center(), Vector2(50, 300));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
