/*
 * Tests the helpers that put sprites on images, pool prefab instances and convert positions
 * between rectangles. The fixture registers loaders that build small textures and a prefab, and a
 * request is answered only as frames are stepped. Several tests therefore free or overtake a
 * request before stepping, then check what survived. Callbacks append to m_Calls, which records
 * both which requests were served and in what order.
 */
#include "core/resources/ResourceComponent.h"
#include "core/resources/loading/ResourceLoader.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/Pool.h"
#include "core/services/objects/PrefabPool.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/support/CoreFixture.h"
#include "core/support/ProvideAssets.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/Sprite.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::IsEmpty;

struct ObjectHelpersTest : CoreFixture {
  ObjectHelpersTest() {
    // The text of a .tex is its height over a fixed width of 8, so "129" gives an 8 by 129
    // texture. The prefab loader ignores its source.
    AssetKinds::Register(
        ".tex", [](const auto& source) -> Ref<Asset> { return MakeRef<Texture>(8, std::stoi(source.Text())); });
    AssetKinds::Register(
        ".prefab", [](const auto&) -> Ref<Asset> { return MakeRef<Prefab>(SceneObject::CreateTemplate("buoy")); });
    ProvideAssets({{"tall.tex", "129"}, {"flat.tex", "2"}, {"Assets/Res/buoy.prefab", ""}});
    Step();
  }

  static Handle<RectTransform> NewRect(const Handle<SceneObject>& parent = nullptr) {
    return SceneObject::Create("rect", parent)->AddComponent<RectTransform>();
  }
  static Handle<Image> NewImage() { return NewRect()->Object().AddComponent<Image>(); }

  // The callback holds the caller's Ref by reference, so that variable must stay in place until
  // the load ends or the request is freed. A '?' in m_Calls means that the callback ran before the
  // instance was valid.
  void NewBuoy(Ref<PrefabInstance>& instance, char letter) {
    PrefabPool::NewInstance("buoy", {this, [this, &instance, letter] { m_Calls += instance->Valid() ? letter : '?'; }},
                            instance);
  }

  std::string m_Calls;
};

TEST_F(ObjectHelpersTest, OnlyThePictureThatWasAskedForLastIsEverShown) {
  const Handle<Image> image = NewImage();
  Utility::SetSprite(image, "flat.tex");
  // The later request fails, yet it still overrides the earlier one: flat.tex must not appear
  // merely because it did load.
  Utility::SetSprite(image, "absent.tex");
  StepFrames(10);
  EXPECT_FALSE(image->Enabled());
  EXPECT_FALSE(image->GetSprite());

  Utility::SetSprite(image, "flat.tex", false);
  Utility::SetSpriteWithBorder(image, "tall.tex", true, true);
  StepFrames(10);
  EXPECT_TRUE(image->IsActiveAndEnabled());
  // Halving 129 in whole numbers gives 64 for each end and leaves one row between them.
  EXPECT_EQ(image->GetSprite()->Border, Vector4(0, 64, 0, 64));
  EXPECT_EQ(image->GetComponent<RectTransform>()->Size(), Vector2(8, 129));

  // Drops what the absent sprite may have logged, so that only the load whose image is destroyed
  // is judged.
  m_Log.Clear();
  Utility::SetSprite(image, "flat.tex");
  image->Object().Destroy();
  StepFrames(10);
  EXPECT_THAT(m_Log.Problems(), IsEmpty());
}

TEST_F(ObjectHelpersTest, WhatIsShownOrPooledOwesTheAssetPoolNothing) {
  const Handle<Image> image = NewImage();
  Utility::SetSprite(image, "flat.tex");
  Ref<PrefabInstance> buoy;
  NewBuoy(buoy, 'a');
  StepFrames(10);
  ASSERT_TRUE(image->GetSprite());
  ASSERT_TRUE(buoy->Valid());

  const auto& pool = GameCore::Resource().Loader().AssetPool();
  // Every pooled asset counts as releasable while the picture and the buoy are both in use, so
  // neither keeps a hold on its asset.
  EXPECT_EQ(pool.CanReleaseCount(), pool.Count());
  PrefabPool::FreeInstance(buoy);
  PrefabPool::Clear();
}

TEST_F(ObjectHelpersTest, AnInstanceFreedWhileItLoadsNeverAppears) {
  Ref<PrefabInstance> a, b, c;
  NewBuoy(a, 'a');
  NewBuoy(b, 'b');
  NewBuoy(c, 'c');
  a->SetPosition({1, 2, 3});
  PrefabPool::FreeInstance(b);
  StepFrames(10);
  EXPECT_EQ(m_Calls, "ac");
  // The two roots are the objects of a and c; b must not leave a hidden one behind.
  EXPECT_EQ(SceneTree::Instance().Main().Roots().size(), 2u);
}

// Enough requests during one load that the given-up ones are swept out several times on the way: runs of them at the
// start, in the middle and at the end, and one given up after a sweep has already passed it by.
TEST_F(ObjectHelpersTest, EveryRequestKeptThroughALongLoadIsServedInOrder) {
  // Sized once and never grown, because the callbacks refer to its elements and a reallocation
  // would move them.
  std::vector<Ref<PrefabInstance>> instances(60);
  std::string expected;
  for (int i = 0; i < 60; ++i) {
    const char letter = static_cast<char>('0' + i);
    NewBuoy(instances[i], letter);
    // Gives up 0-4, 20-34, 55-59 and the multiples of 7, which is 30 requests. With number 9,
    // freed after the loop, 29 of the 60 are left to be served.
    const bool givenUp = i < 5 || (i >= 20 && i < 35) || i % 7 == 0 || i >= 55;
    if (givenUp) {
      PrefabPool::FreeInstance(instances[i]);
    } else if (i != 9) {
      expected += letter;
    }
  }
  PrefabPool::FreeInstance(instances[9]);
  StepFrames(10);
  EXPECT_EQ(m_Calls, expected);
  EXPECT_EQ(SceneTree::Instance().Main().Roots().size(), expected.size());
  // Freeing empties the Ref it is given, so one that is not null here must hold a loaded instance.
  for (auto& instance : instances) EXPECT_EQ(instance != nullptr, instance && instance->Valid());
}

TEST_F(ObjectHelpersTest, AFreedObjectIsReusedOnceAndOwesNothingToItsLastUser) {
  Ref<PrefabInstance> first, second, third;
  NewBuoy(first, 'a');
  ASSERT_TRUE(StepUntil([&] { return first->Valid(); }));
  const Handle<SceneObject> object = first->Trans();
  // The move is still under way when the object is freed. Its callback must not fire for the next
  // user, so "moved" is missing from m_Calls below.
  first->SetTweenMove({5, 0, 0}, 0.1f, {this, [this] { m_Calls += "moved"; }});
  // A copy survives the first free, which empties only first. Were the second free to pool the
  // object again, second and third would share it.
  Ref<PrefabInstance> stale = first;
  PrefabPool::FreeInstance(first);
  PrefabPool::FreeInstance(stale);
  EXPECT_FALSE(object->ActiveSelf());

  NewBuoy(second, 'b');
  NewBuoy(third, 'c');
  Advance(1);
  EXPECT_EQ(m_Calls, "abc");
  EXPECT_EQ(second->Trans(), object);
  EXPECT_NE(third->Trans(), object);
  EXPECT_TRUE(object->ActiveSelf());

  PrefabPool::FreeInstance(second);
  // Clear destroys the object that second gave back, but not the one third still uses.
  PrefabPool::Clear();
  EXPECT_FALSE(object);
  EXPECT_TRUE(third->Valid());
}

TEST_F(ObjectHelpersTest, AGridPoolDoublesAndIgnoresASecondReturn) {
  Pool pool("cell", SceneObject::CreateTemplate("cell"), SceneObject::Create("root"), 0, PoolInflationType::DOUBLE);
  EXPECT_EQ(pool.AvailableCount(), 2);
  const auto cell = pool.NextAvailableObject(true)->GetComponent<PoolObject>();
  pool.ReturnObjectToPool(cell);
  pool.ReturnObjectToPool(cell);
  EXPECT_TRUE(m_Log.Contains("cell is already in pool."));
  // The second return added nothing, so these four calls start from two free cells. Four out and
  // four left make eight, the first two doubled twice.
  for (int i = 0; i < 4; ++i) pool.NextAvailableObject(false);
  EXPECT_EQ(pool.AvailableCount(), 4);
}

// The pivots sit at opposite corners and the scales differ, so copying the anchored position would
// not align the centres. The conversion has to allow for both.
TEST_F(ObjectHelpersTest, OneRectangleIsCentredOverAnotherWhateverTheScales) {
  const Handle<SceneObject> canvas = NewRect()->Object();
  canvas->SetLocalScale(0.5f);
  const auto from = NewRect(canvas);
  from->SetPivot({0, 1});
  from->SetAnchoredPosition({200, 300});
  const auto to = NewRect(canvas);
  to->SetPivot({1, 0});
  to->Object().SetLocalScale(2);

  to->SetAnchoredPosition(Utility::UI::SwitchToRectTransform(from, to));
  EXPECT_LT(glm::distance(to->ScreenRect().Center(), from->ScreenRect().Center()), 0.01f);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
