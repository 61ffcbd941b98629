/*
 * These tests drive the game's event pool and its main-thread queue, reading results from one
 * shared string to which each receiver adds its letter. Handlers subscribe by receiver, by scope
 * or as plain functions. An event is delivered at once by FireNow or waits for the next Step after
 * Fire, so the order of letters shows both timing and who was still subscribed.
 */
#include <thread>

#include "core/framework/CustomComponent.h"
#include "core/framework/EventComponent.h"
#include "core/support/CoreFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::IsEmpty;

struct EASighted : GameEventArgs<EASighted> {
  int Id = 0;
  std::string Name;
};
struct EAOther : GameEventArgs<EAOther> {};

struct Lookout : Trackable {
  Lookout(std::string& calls, char letter) : Calls(calls), Letter(letter) {}
  void OnSighted() {
    Calls += Letter;
    Then();
  }
  void Watch() { EASighted::Subscribe(this, &Lookout::OnSighted); }
  void Stop() { EASighted::Unsubscribe(this, &Lookout::OnSighted); }

  std::string& Calls;
  char Letter;
  // Runs after the letter is recorded, so a test can change subscriptions or throw in the middle
  // of a delivery.
  std::function<void()> Then = [] {};
};

class EventTest : public CoreFixture {
 protected:
  std::string m_Calls;
  // They hold references to m_Calls, which is therefore declared above them and outlives them.
  Lookout a{m_Calls, 'a'}, b{m_Calls, 'b'}, c{m_Calls, 'c'};
};

TEST_F(EventTest, QueuedEventsArriveInTheNextFrameWithThoseTheyCause) {
  std::vector<int> ids;
  m_Scope.Subscribe<EASighted>(this, [&](const EASighted& event) {
    ids.push_back(event.Id);
    if (event.Name == "sail") EASighted::Fire(3);
  });
  EASighted::Fire(1, "sail");
  EASighted::Fire({.Id = 2});
  EASighted::FireNow();
  EXPECT_THAT(ids, ElementsAre(0));
  Step();
  // FireNow overtakes the queue with the default Id 0. Event 1 then queues 3 from its handler,
  // which arrives behind 2 but still in the same Step.
  EXPECT_THAT(ids, ElementsAre(0, 1, 2, 3));
}

TEST_F(EventTest, HandlersMayChangeTheListDuringADelivery) {
  for (Lookout* lookout : {&a, &b, &c}) lookout->Watch();
  a.Then = [&] {
    a.Stop();
    b.Stop();
  };
  c.Then = [&] {
    c.Stop();
    c.Watch();
  };
  EASighted::FireNow();
  EASighted::FireNow();
  // The first delivery calls a and c, as b was dropped before its turn and c's new subscription
  // waits. The second finds only c.
  EXPECT_EQ(m_Calls, "acc");
}

TEST_F(EventTest, AnEndedScopeOrReceiverIsNeverCalled) {
  auto doomed = std::make_unique<Lookout>(m_Calls, 'x');
  Scope opening;
  a.Watch();
  doomed->Watch();
  opening.Subscribe<EASighted>(&b, &Lookout::OnSighted);
  a.Then = [&] {
    doomed.reset();
    opening.End();
  };
  EASighted::FireNow();
  EXPECT_EQ(GameCore::Event().Count(EASighted::EventId()), 1);

  a.Then = [] {};
  // A scope that has ended can take new subscriptions.
  opening.Subscribe<EASighted>(&b, &Lookout::OnSighted);
  EASighted::FireNow();
  EXPECT_EQ(m_Calls, "aab");
  EXPECT_THAT(m_Log.Errors(), IsEmpty());
}

TEST_F(EventTest, MisuseIsRefused) {
  EXPECT_NO_THROW(a.Stop());
  a.Watch();
  EXPECT_THROW(a.Watch(), ClientCoreException);
  // Now that a is subscribed, removing an absent handler throws; with no handlers at all, the same
  // call passed above.
  EXPECT_THROW(b.Stop(), ClientCoreException);
  EXPECT_THROW(EASighted::Subscribe(), ClientCoreException);

  // Whatever the callback: a lambda of an owner, or a function.
  const auto listen = [this] { EASighted::Subscribe(&a, [this] { a.OnSighted(); }); };
  listen();
  EXPECT_THROW(listen(), ClientCoreException);
  // Each lambda expression has its own type, so this equal-looking one counts as another handler,
  // while listen repeats the same one.
  EXPECT_NO_THROW(EASighted::Subscribe(&a, [this] { a.OnSighted(); }));
  const auto listenFree = [] { EAOther::Subscribe(+[] {}); };
  listenFree();
  EXPECT_THROW(listenFree(), ClientCoreException);

  // With empty options a pool takes one handler per event and refuses to fire an event without
  // any.
  EventPool strict({});
  strict.Subscribe<EASighted>({&a, &Lookout::OnSighted});
  EXPECT_THROW(strict.Subscribe<EASighted>({&b, &Lookout::OnSighted}), ClientCoreException);
  EXPECT_THROW(strict.FireNow(EAOther()), ClientCoreException);
}

TEST_F(EventTest, AThrowingHandlerCostsOnlyItsOwnEvent) {
  const auto& others = Record<EAOther>();
  a.Watch();
  a.Then = [] { throw std::runtime_error("aground"); };
  EASighted::Fire();
  EAOther::Fire();
  EXPECT_THROW(Step(), std::runtime_error);
  // The failed event is gone, and the one queued behind it arrives now.
  Step();
  EXPECT_EQ(m_Calls, "a");
  EXPECT_EQ(others.size(), 1u);
}

TEST_F(EventTest, TheDefaultHandlerGetsWhatNobodyHandles) {
  std::vector<int> ids;
  GameCore::Event().SetDefaultHandler(
      {this, [&](const BaseEventArgs& event) { ids.push_back(event.As<EASighted>()->Id); }});
  a.Watch();
  EASighted::FireNow(1);
  a.Stop();
  EASighted::FireNow(2);
  EXPECT_THAT(ids, ElementsAre(2));
}

TEST_F(EventTest, OtherThreadsHandOverEventsAndActions) {
  const auto& events = Record<EASighted>();
  DispatchMain& dispatch = GameCore::Custom().DispatchMain();
  std::jthread([&] {
    EASighted::Fire(7);
    dispatch.Enqueue([] { throw std::runtime_error("aground"); });
    for (const char letter : {'1', '2'}) dispatch.Enqueue([this, letter] { m_Calls += letter; });
  }).join();
  // From the main thread '0' does not wait behind the worker's actions, the first of which makes
  // the next Step throw.
  dispatch.Enqueue([&] { m_Calls += '0'; });

  EXPECT_THROW(Step(), std::runtime_error);
  EXPECT_EQ(m_Calls, "0");
  Step();
  EXPECT_EQ(m_Calls, "012");
  EXPECT_EQ(events.at(0).Id, 7);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
