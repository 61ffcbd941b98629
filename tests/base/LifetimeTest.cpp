/*
 * Checks how objects, callbacks and bindings end: a handle empties with its object, a delegate
 * skips a receiver that is gone, a signal passes over removed listeners, and a scope undoes what
 * it bound. The pointer, delegate, signal and scope tests share one small counter as receiver,
 * whose total tells which callbacks ran and with what amounts. The remaining tests cover typed
 * values, creation by name, statics that can be reset and the numbering of log lines.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/Registry.h"
#include "base/Scope.h"
#include "base/UserData.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::EndsWith;

struct Lookout : Trackable {
  void Count() { ++total; }
  void Add(int amount) { total += amount; }
  int total = 0;
};

TEST(Pointers, ThrowWhenEmptyAndNoticeTheEnd) {
  auto lookout = MakeRef<Lookout>();
  const Handle<Lookout> handle = lookout;
  EXPECT_TRUE(handle == lookout.Get());
  // The Ref made here ends with the statement, so lookout is again the only owner when it is
  // cleared below.
  EXPECT_TRUE(RefTo(handle.Get()) == lookout);
  lookout = nullptr;
  EXPECT_TRUE(handle == nullptr);
  EXPECT_THROW(handle->Count(), NullReferenceError);
  EXPECT_THROW(lookout->Count(), NullReferenceError);

  OrderedMap<int, int> map{{1, 10}};
  *FindValue(map, 1) += 1;
  EXPECT_EQ(ValueOr(map, 1), 11);
  EXPECT_THROW(*FindValue(map, 2), NullReferenceError);
}

// More objects than a chunk of flags holds, ended in turns and their handles let go on two threads, then as many
// again: each handle tells of its own object alone.
TEST(Pointers, EachObjectEndsAlone) {
  constexpr size_t kObjects = 3000;
  std::vector<Ref<Lookout>> lookouts;
  std::vector<Handle<Lookout>> handles;
  const auto make = [&] {
    for (size_t i = 0; i < kObjects; ++i) handles.emplace_back(lookouts.emplace_back(MakeRef<Lookout>()));
  };
  make();
  for (size_t i = 0; i < kObjects; i += 2) lookouts[i] = nullptr;
  for (size_t i = 0; i < kObjects; ++i) ASSERT_EQ(static_cast<bool>(handles[i]), i % 2 == 1) << i;

  std::vector<Handle<Lookout>> elsewhere;
  // The ended objects are the even ones: 2, 6, 10 and so on are let go on the other thread, 0, 4,
  // 8 and so on here. The exchange empties the slot, so the moved handle is the only one left for
  // its object.
  for (size_t i = 2; i < kObjects; i += 4) elsewhere.push_back(std::exchange(handles[i], nullptr));
  std::thread([gone = std::move(elsewhere)]() mutable { gone.clear(); }).join();
  for (size_t i = 0; i < kObjects; i += 4) handles[i] = nullptr;

  make();
  for (size_t i = 1; i < kObjects; i += 2) lookouts[i] = nullptr;
  // The second batch was made after 1500 handles were let go. If a new object shared a flag with
  // an old odd one, ending the old one would empty the new handle too.
  for (size_t i = kObjects; i < 2 * kObjects; ++i) ASSERT_TRUE(handles[i]) << i;
}

TEST(Delegate, ComparesByReceiverAndMethod) {
  Lookout a, b;
  EXPECT_TRUE(Action(&a, &Lookout::Count) == Action(&a, &Lookout::Count));
  EXPECT_FALSE(Action(&a, &Lookout::Count) == Action(&b, &Lookout::Count));

  const auto lambda = [&] { a.Count(); };
  const Action first(&a, lambda);
  EXPECT_TRUE(first == Action(first));
  // The adapted delegate has another signature and wraps a new lambda, yet it must still be known
  // as first.
  EXPECT_TRUE(first == Delegate<void(int)>::Adapt(first, [first](int) { first(); }));
}

void Sound() {}
void Sound(int) {}

TEST(Delegate, KnowsTheSameLambdaOrFunctionMadeAgain) {
  Lookout a, b;
  // Each call makes the same lambda anew, so only the captured amount can tell two results apart.
  const auto byAmount = [&a](int amount) { return Action(&a, [&a, amount] { a.Add(amount); }); };
  EXPECT_TRUE(byAmount(2) == byAmount(2));
  EXPECT_FALSE(byAmount(2) == byAmount(3));
  EXPECT_FALSE(Action(&a, [] {}) == Action(&b, [] {}));
  const auto unowned = [] { return Action(kUnowned, [] {}); };
  EXPECT_TRUE(unowned() == unowned());
  EXPECT_TRUE(Action(static_cast<void (*)()>(&Sound)) == Action(static_cast<void (*)()>(&Sound)));
  EXPECT_FALSE(Action(static_cast<void (*)()>(&Sound)) == Delegate<void(int)>(static_cast<void (*)(int)>(&Sound)));
  // Two lambdas of one shape from two places are two callbacks.
  EXPECT_FALSE(Action(&a, [&a] { a.Count(); }) == Action(&a, [&a] { a.Count(); }));
  // What cannot be compared byte for byte is known only by its copies.
  const auto named = [&a](std::string name) {
    return Action(&a, [&a, name] { a.Add(static_cast<int>(name.size())); });
  };
  EXPECT_FALSE(named("Anne") == named("Anne"));
}

TEST(Delegate, KeepsItsReceiverThroughTheCallAndNeverCallsADeadOne) {
  auto lookout = MakeRef<Lookout>();
  int calls = 0;
  const Action leave(lookout.Get(), [&, self = lookout.Get()] {
    // The only Ref goes in the middle of the call, so self is still good on the next line only
    // because the delegate holds its receiver until it returns.
    lookout = nullptr;
    calls += ++self->total;
  });
  leave();
  leave();
  // The second call does nothing; had it run, it would have used a dangling self.
  EXPECT_EQ(calls, 1);
}

TEST(Signal, RefusesAListenerThatItHasAlreadyAndSaysSo) {
  Lookout a;
  Signal<int> signal;
  LogCapture log;
  for (int i = 0; i < 2; ++i) {
    signal.Add(&a, &Lookout::Add);
    signal.Add(&a, [&a] { a.Count(); });
  }
  signal.Invoke(5);
  // One Add of 5 and one Count make 6; had the second round been taken, the total would be 12.
  EXPECT_EQ(a.total, 6);
  EXPECT_THAT(log.Errors(), ElementsAre(EndsWith("A listener is added twice to one signal."),
                                        EndsWith("A listener is added twice to one signal.")));
}

TEST(Signal, SkipsRemovedListenersAndSurvivesItsOwnDestruction) {
  Lookout a, b;
  auto signal = std::make_unique<Signal<int>>();
  // Removes a listener that is still waiting its turn in the same Invoke, so a stays at 0.
  signal->Add(&a, [&] { signal->Remove(&a, &Lookout::Add); });
  signal->Add(&a, &Lookout::Add);
  signal->Add(&b, &Lookout::Add);
  // Destroys the signal inside its own Invoke. The Count after it must not run, or b would end at
  // 6 instead of 5.
  signal->Add(&b, [&] { signal.reset(); });
  signal->Add(&b, &Lookout::Count);
  signal->Invoke(5);
  EXPECT_EQ(a.total, 0);
  EXPECT_EQ(b.total, 5);
}

TEST(Scope, EndsWhatWasBoundAndCanBeUsedAgain) {
  Lookout lookout;
  Signal<int> signal;
  // Declared after lookout and signal, so it is destroyed before them while its second binding
  // still stands.
  Scope scope;
  std::vector<int> cleanups;
  scope.Listen(signal, &lookout, &Lookout::Add);
  scope.Defer([&] { cleanups.push_back(1); });
  scope.Defer([&] { cleanups.push_back(2); });
  scope.End();
  signal.Invoke(1);
  scope.Listen(signal, &lookout, &Lookout::Add);
  signal.Invoke(10);
  EXPECT_EQ(lookout.total, 10);
  // Cleanups run in reverse order, the last deferred first.
  EXPECT_THAT(cleanups, ElementsAre(2, 1));
}

TEST(UserData, ChecksTheType) {
  const UserData data = 7;
  EXPECT_EQ(data.Get<int>(), 7);
  // The type must match exactly: an int is not widened to int64_t.
  EXPECT_FALSE(data.As<int64_t>());
  EXPECT_THROW(data.Get<std::string>(), ClientCoreException);
}

TEST(Registry, CreatesOnlyWhatWasListed) {
  Registry<Trackable> registry;
  registry.Add<Lookout>();
  EXPECT_TRUE(registry.Create("Lookout").As<Lookout>());
  EXPECT_FALSE(registry.Create("Stowaway"));
  EXPECT_THROW(registry.Add<Lookout>(), ClientCoreException);
}

TEST(AppStatic, StartsAfreshAfterAReset) {
  AppStatic<Lookout>().Count();
  ResetAppStatics();
  EXPECT_EQ(AppStatic<Lookout>().total, 0);
}

TEST(Log, NumbersLinesWithinASequence) {
  const LogCapture log;
  // Without arguments the text is not read as a pattern, so its braces stay.
  Log::Info("{raw}");
  Log::Info("wind {0}", 5);
  Log::ResetSequence();
  Log::Info("again");
  EXPECT_THAT(log.Lines(), ElementsAre(EndsWith("sequence:1,message:{raw}"), EndsWith("sequence:2,message:wind 5"),
                                       EndsWith("sequence:1,message:again")));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
