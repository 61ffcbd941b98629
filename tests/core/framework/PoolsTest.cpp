/*
 * These tests cover two kinds of reuse: reference pools, which hand out cleared objects by class,
 * and object pools, which spawn named objects and release them by capacity, age or priority. A
 * reference released while somebody holds it is cleared at once but handed out again only after
 * the last holder lets go. For object pools, boats write their names into one string as they are
 * released, so its text gives the order, with "!" marking a release at shutdown.
 */
#include "core/framework/BaseComponent.h"
#include "core/framework/ModelEntity.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/support/CoreFixture.h"
#include "engine/app/Application.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

struct Cargo : ModelComponent {
  void OnClear() override { Tons = 0; }
  int Tons = 0;
};

TEST(ReferencePoolTest, AnObjectNeverHasTwoOwners) {
  Ref<Cargo> held = ReferencePool::Acquire<Cargo>();
  const Cargo* address = held.Get();
  held->Tons = 3;
  ReferencePool::Release(held);
  ReferencePool::Release(held);
  // Release clears the object immediately, even for those who still hold it.
  EXPECT_EQ(held->Tons, 0);
  // The second Release adds no second entry, and the object is still held, so the pool has to make
  // a new one.
  EXPECT_NE(ReferencePool::Acquire<Cargo>().Get(), address);

  held = nullptr;
  const Ref<Cargo> reused = ReferencePool::Acquire<Cargo>();
  EXPECT_EQ(reused.Get(), address);
  // Had the double release been stored twice, this would return the object that reused owns.
  EXPECT_NE(ReferencePool::Acquire<Cargo>().Get(), address);
  EXPECT_EQ(ReferencePool::Info<Cargo>().ReleaseReferenceCount, 1);
  EXPECT_THROW(ReferencePool::Release(nullptr), ClientCoreException);
}

// Every kind of holder tells the pool as it lets go: a Ref of the class, of a base, of the interface, a cast, a lock of
// a WeakRef, even one made after the others had let go. Among the free objects the one released first is handed out
// first, however long the others were held.
TEST(ReferencePoolTest, AnObjectReleasedWhileHeldIsHandedOutOnlyOnceItsLastHolderLetsGo) {
  Ref<Cargo> cargo = ReferencePool::Acquire<Cargo>();
  const Cargo* address = cargo.Get();
  Ref<ModelComponent> asBase = cargo;
  Ref<IReference> asInterface = cargo;
  Ref<Cargo> cast = asInterface.As<Cargo>();
  const WeakRef<Cargo> weak = cargo;
  ReferencePool::Release(cargo);
  Ref<Cargo> later = ReferencePool::Acquire<Cargo>();
  const Cargo* laterAddress = later.Get();
  // Moving the only holder in leaves nobody outside the pool holding it, so this object is free at
  // once while the first is still waiting.
  ReferencePool::Release(std::move(later));

  cargo = nullptr;
  asBase.Reset();
  cast = Ref<Cargo>();
  {
    const Ref<Cargo> locked = weak.Lock();
    asInterface = nullptr;
    // The count takes in the object that locked still holds, though only the other one can be
    // handed out.
    EXPECT_EQ(ReferencePool::Info<Cargo>().UnusedReferenceCount, 2);
    EXPECT_EQ(ReferencePool::Acquire<Cargo>().Get(), laterAddress);
  }
  {
    // The object is free by now, yet the weak reference can still lock it, which withholds it from
    // the pool again.
    const Ref<Cargo> relocked = weak.Lock();
    EXPECT_NE(ReferencePool::Acquire<Cargo>().Get(), address);
  }
  EXPECT_EQ(ReferencePool::Acquire<Cargo>().Get(), address);
  EXPECT_EQ(ReferencePool::Info<Cargo>().UnusedReferenceCount, 0);
  // Three were made: cargo, later, and the one acquired while relocked held the first. The other
  // acquisitions reused objects.
  EXPECT_EQ(ReferencePool::Info<Cargo>().AddReferenceCount, 3);
}

// A held object that its store removes, lets go of with the rest, or outlives, is the holder's alone from then on.
TEST(ReferencePoolTest, AHeldObjectThatItsStoreDropsStaysWithItsHolder) {
  for (const std::string_view drop : {"remove", "clear", "end"}) {
    SCOPED_TRACE(drop);
    // An optional lets the store end while held lives on.
    std::optional<ReferenceStore> store;
    store.emplace();
    Ref<Cargo> held = MakeRef<Cargo>();
    store->Release(held);
    if (drop == "remove") store->Remove(typeid(Cargo), 1);
    if (drop == "clear") store->ClearAll();
    if (drop == "end") store.reset();
    held->Tons = 4;
    held = nullptr;
    if (store) {
      EXPECT_EQ(store->Info(typeid(Cargo)).UnusedReferenceCount, 0);
      // Letting go of held, with its 4 tons, must not put it back into the store, so the factory
      // makes a fresh one with 0.
      EXPECT_EQ(store->Acquire(typeid(Cargo), [] { return Ref<IReference>(MakeRef<Cargo>()); }).As<Cargo>()->Tons, 0);
    }
  }
}

TEST(ReferencePoolTest, AReleasedEntityGivesItsComponentsBackAndEmptiesHandles) {
  const auto entity = ReferencePool::Acquire<ModelEntity>();
  const Handle<Cargo> cargo = entity->AddComponent<Cargo>();
  // Components are found by their exact class, not by a base.
  EXPECT_FALSE(entity->GetComponent<ModelComponent>());
  EXPECT_TRUE(cargo);
  ReferencePool::Release(entity);
  // The handle empties although its component lives on in the pool.
  EXPECT_FALSE(cargo);
  EXPECT_EQ(ReferencePool::Info<Cargo>().UnusedReferenceCount, 1);
  ReferencePool::Remove<Cargo>(5);
  // Five were asked for but one was there, and the count tells what was really removed.
  EXPECT_EQ(ReferencePool::Info<Cargo>().RemoveReferenceCount, 1);
}

// The address of Hull is the pool's target for the boat, so a boat can be given back either by
// itself or by &boat->Hull.
struct Boat : ObjectBase {
  Boat(std::string name, int priority, std::string& released)
      : ObjectBase(name, &Hull, false, priority), Released(released) {}
  void OnUnspawn() override { ++Returns; }
  void Release(bool isShutdown) override {
    Released += Name + (isShutdown ? "!" : "");
    OnRelease();
  }

  int Hull = 0;
  int Returns = 0;
  std::string& Released;
  std::function<void()> OnRelease = [] {};
};

struct ObjectPoolTest : CoreFixture {
  // Boats still in the pool write to m_Released as they go, so the pool has to be destroyed here,
  // before the members are.
  ~ObjectPoolTest() override { GameCore::ObjectPool().DestroyObjectPool<Boat>(); }

  Ref<Boat> Add(const char* name, int priority = 0, bool spawned = false) {
    const auto boat = MakeRef<Boat>(name, priority, m_Released);
    m_Pool->Register(boat, spawned);
    // Lets a frame pass between registrations, so that boats added in turn differ in age.
    Step();
    return boat;
  }

  std::string m_Released;
  Handle<ObjectPool<Boat>> m_Pool = GameCore::ObjectPool().CreateSingleSpawnObjectPool<Boat>();
};

TEST_F(ObjectPoolTest, ASecondUnspawnRunsItsHookAndFailsWithoutFreeingTheObjectTwice) {
  const auto boat = Add("a", 0, true);
  EXPECT_FALSE(m_Pool->Spawn("a"));
  m_Pool->Unspawn(&boat->Hull);
  const DateTime firstReturn = boat->LastUseTime;
  Advance(1);
  EXPECT_THROW(m_Pool->Unspawn(boat), ClientCoreException);
  EXPECT_EQ(boat->Returns, 2);
  EXPECT_GT(boat->LastUseTime, firstReturn);
  // The boat is free, but a spawn without its name does not find it.
  EXPECT_FALSE(m_Pool->Spawn());
  EXPECT_EQ(m_Pool->Spawn("a"), boat);
  // A single spawn is all that two returns allow, so the failed one did not free the boat again.
  EXPECT_FALSE(m_Pool->Spawn("a"));
  EXPECT_THROW(m_Pool->Unspawn(&m_Released), ClientCoreException);
  EXPECT_THROW(GameCore::ObjectPool().CreateMultiSpawnObjectPool<Boat>(), ClientCoreException);
}

TEST_F(ObjectPoolTest, AboveItsCapacityItReleasesTheLeastImportantThenTheOldest) {
  Add("a", 5);
  const auto usedLately = Add("b", 1, true);
  Add("c", 1);
  Add("d", 0, true);
  m_Pool->SetLocked(Add("e"), true);
  m_Pool->Unspawn(usedLately);
  m_Pool->SetCapacity(3);
  // Two of five must go. d is in use and e is locked, which leaves a at priority 5 and b and c at
  // 1; c goes before b, which was given back later.
  EXPECT_EQ(m_Released, "cb");
  // Low memory releases a, which is free, though the pool is within its capacity; d and e stay
  // until the pool is destroyed.
  Application::Instance().OnLowMemory.Invoke();
  GameCore::ObjectPool().DestroyObjectPool(m_Pool);
  EXPECT_EQ(m_Released, "cbad!e!");
}

// Among equals the first in the pool goes first; at its capacity the pool lets one go for each one it takes in.
TEST_F(ObjectPoolTest, AmongEqualsTheFirstInThePoolGoesFirst) {
  std::vector<Ref<Boat>> boats;
  for (const char* name : {"a", "b", "c", "d"}) boats.push_back(Add(name));
  // Without equal times age would decide, and the tie would not be tested.
  for (const auto& boat : boats) boat->LastUseTime = boats.front()->LastUseTime;
  m_Pool->SetCapacity(2);
  EXPECT_EQ(m_Released, "ab");
  Add("e");
  EXPECT_EQ(m_Released, "abc");
  EXPECT_EQ(m_Pool->Count(), 2);
}

TEST_F(ObjectPoolTest, ObjectsExpireOnRealTime) {
  m_Pool->SetExpireTime(2);
  m_Pool->SetAutoReleaseInterval(1);
  GameCore::Base().PauseGame();
  Add("a");
  Advance(1.5f);
  Add("b");
  Advance(1.2f);
  // With the game paused, a is 2.7 seconds old and past the limit of 2, while b has only 1.2.
  EXPECT_EQ(m_Released, "a");
}

// A pool's wait is kept by its manager; one that leaves in the middle of a frame leaves the others theirs.
TEST_F(ObjectPoolTest, APoolThatIsDestroyedByAnotherOnesReleaseLeavesTheOthersWaitsAsTheyWere) {
  ObjectPoolManager& pools = GameCore::ObjectPool();
  const ObjectPoolOptions soon{.AutoReleaseInterval = 1, .ExpireTime = 0.1f};
  const auto first = pools.CreateSingleSpawnObjectPool<Boat>("first", soon);
  const auto second = pools.CreateSingleSpawnObjectPool<Boat>("second", soon);
  const auto third = pools.CreateSingleSpawnObjectPool<Boat>("third", {.AutoReleaseInterval = 2, .ExpireTime = 0.1f});
  const auto a = MakeRef<Boat>("a", 0, m_Released);
  a->OnRelease = [&] { pools.DestroyObjectPool<Boat>("second"); };
  first->Register(a, false);
  second->Register(MakeRef<Boat>("b", 0, m_Released), false);
  third->Register(MakeRef<Boat>("c", 0, m_Released), false);
  Advance(1.2f);
  EXPECT_EQ(m_Released, "ab!");
  EXPECT_FALSE(second);
  third->SetAutoReleaseInterval(1.5f);
  Advance(0.5f);
  // The third pool had waited 1.2 seconds, and 0.5 more takes it past 1.5. Had its wait been lost
  // with the second pool, c would still be there.
  EXPECT_EQ(m_Released, "ab!c");
  pools.DestroyObjectPool(first);
  pools.DestroyObjectPool(third);
}

TEST_F(ObjectPoolTest, AReleaseMayGiveOtherObjectsBack) {
  const auto dependency = Add("d", 0, true);
  Add("a")->OnRelease = [&] { m_Pool->Unspawn(dependency); };
  Add("b");
  m_Pool->SetCapacity(0);
  // d becomes free only while a is being released, and the same pass still takes it, after b.
  EXPECT_EQ(m_Released, "abd");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
