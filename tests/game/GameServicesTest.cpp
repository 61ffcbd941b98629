/*
 * Checks the pools, the settings kept for each user and the configuration loader through the
 * running game that the fixture provides. The pool tests hold a view by a handle, which turns
 * false once the view is destroyed, and so see what the pool did with it. The configuration test
 * asks for its files and steps the game until the outcome events have arrived, and only then reads
 * values.
 */
#include "core/support/ProvideAssets.h"
#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"
#include "game/GameSetting.h"
#include "game/HotfixObjectPool.h"
#include "game/PlayerIdentity.h"
#include "game/config/ConfigComponent.h"
#include "game/support/GameFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using GameServicesTest = GameFixture;

struct Card : HotfixObjectBase {
  using HotfixObjectBase::HotfixObjectBase;
};

TEST_F(GameServicesTest, PoolSettingsOverruleTheCreatorAndAReleaseDestroysTheView) {
  HotfixObjectPoolComponent& pools = HotfixMain::HotfixObjectPool();
  pools.SetPoolSetting({});
  EXPECT_EQ(pools.CreateSingleSpawnObjectPool<Card>("plain")->Capacity(), HotfixObjectPoolManager::DefaultCapacity);
  pools.SetPoolSetting(PoolSetting::FromJson(R"({"PoolList": [
      {"PoolName": "TaskItem", "Capacity": 0, "ExpireTime": 60}, {"PoolName": "Default", "Capacity": 9}]})"));
  // No entry names this pool, so the Default entry applies and its 9 beats the 50 asked for here.
  EXPECT_EQ(pools.CreateSingleSpawnObjectPool<Card>("other", {.Capacity = 50})->Capacity(), 9);

  const auto pool = pools.GetOrCreateSingleSpawnObjectPool<Card>("TaskItem");
  EXPECT_EQ(pools.GetOrCreateSingleSpawnObjectPool<Card>("TaskItem"), pool);
  EXPECT_EQ(pool->AutoReleaseInterval(), 60);
  const Handle<SceneObject> view = pool->SpawnOr([] { return MakeRef<Card>(SceneObject::Create("card")); })->Target;
  pool->Unspawn(view);
  // TaskItem has capacity 0, so the returned view is not kept as a spare but destroyed.
  EXPECT_FALSE(view);
}

// Spare views hold whole trees with their pictures, and a device short of memory gets them back.
TEST_F(GameServicesTest, LowMemoryReleasesThePoolsSpareViews) {
  const auto pool = HotfixMain::HotfixObjectPool().CreateSingleSpawnObjectPool<Card>("spare");
  const Handle<SceneObject> view = pool->SpawnOr([] { return MakeRef<Card>(SceneObject::Create("card")); })->Target;
  pool->Unspawn(view);
  // The pool must still hold the spare here, or the last check would pass without the low memory
  // event.
  ASSERT_TRUE(view);
  Application::Instance().OnLowMemory.Invoke();
  EXPECT_FALSE(view);
}

// A captain's own settings are kept under his id before their name, where the settings that a device kept before
// hold them: a notice read and a fleet named stay so after an update.
TEST_F(GameServicesTest, ACaptainsOwnSettingsAreKeptUnderHisIdFirst) {
  GameSetting::SetString("42_FleetName1", "Gull");
  // The stored key carries the prefix 42_, which is tried only once an identity supplies that id.
  EXPECT_EQ(GameSetting::GetUserString("FleetName1", "Fleet 1"), "Fleet 1") << "nobody has logged in";
  PlayerIdentity::SetSource({this, [] { return std::optional(PlayerIdentity{.UserId = 42}); }});
  EXPECT_EQ(GameSetting::GetUserString("FleetName1", "Fleet 1"), "Gull");
  GameSetting::SetUserBool("Notice7", true);
  EXPECT_TRUE(GameSetting::GetBool("42_Notice7"));
}

TEST_F(GameServicesTest, ConfigurationLoadsUpToItsFirstBadLine) {
  ProvideAssets({{"Assets/Res/Configs/good.txt", "# a\tb\r\n\n\tSpeed\t\t2.5\r\n\tOn\t\ttrue\n"},
                 {"Assets/Res/Configs/bad.txt", "\tKept\t\t1\n\tSpeed\t\t9\n\tLost\t\t1\n"}});
  Step();
  auto& config = GameComponentManager::StartComponent<ConfigComponent>();
  const auto& loaded = Record<LoadConfigSuccessEventArgs>();
  const auto& failed = Record<LoadConfigFailureEventArgs>();
  // The good file goes first, so that Speed is already set when the bad one repeats it; that line
  // fails the file.
  for (const char* name : {"good", "bad", "absent"}) config.LoadConfig(name);
  ASSERT_TRUE(StepUntil([&] { return loaded.size() == 1 && failed.size() == 2; }));

  EXPECT_EQ(config.GetFloat("Speed"), 2.5f);
  // Speed exists, so the default 7 is not used, and 2.5 read as a whole number gives 0.
  EXPECT_EQ(config.GetInt("Speed", 7), 0);
  EXPECT_TRUE(config.GetBool("On"));
  EXPECT_FALSE(config.GetBool("Kept"));
  // Lost stands after the failing line and was never added, so the default comes back, and without
  // one the call throws.
  EXPECT_EQ(config.GetInt("Lost", 7), 7);
  EXPECT_THROW(config.GetString("Lost"), ClientCoreException);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
