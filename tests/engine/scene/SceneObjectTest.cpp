/*
 * Builds small trees of scene objects, steps FrameLoop by hand and checks what their behaviours
 * were told and where the objects ended up. Witness writes its callbacks to a journal it shares
 * with the fixture, and Take empties that journal, so an expectation covers only what came since
 * the last one. Other behaviours count their calls or serve as kinds to search for. The scene
 * tree, the frame loop and the application are reached as process-wide state, and some tests
 * further down check rotations without any scene.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "base/Random.h"
#include "engine/app/Application.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

// Notes its callbacks as "name event" and then runs the hook that a test has put in On under that
// event. The journal is held by shared pointer, so clones write to the same one, and it outlives a
// destroyed witness.
class Witness : public Behaviour {
 public:
  VELMORA_COMPONENT(Witness)

  explicit Witness(std::shared_ptr<Journal> journal) : m_Journal(std::move(journal)) {}

  Handle<SceneObject> Near, Far;
  std::map<std::string, std::function<void(Witness&)>> On;

 private:
  void Note(const std::string& event) {
    // The entry is written before the hook runs, so it stands even if the hook throws or destroys
    // the object.
    m_Journal->push_back(Object().Name() + " " + event);
    // Without the test for the key, On[event] would insert an empty function, and calling that
    // throws.
    if (On.contains(event)) On[event](*this);
  }
  // Cloning redirects only the references passed to the map here: one to an object inside the
  // cloned tree becomes its twin, one to an object outside is kept.
  void Remap(const CloneMap& map) override { map(Near, Far); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }

  std::shared_ptr<Journal> m_Journal;
};
VELMORA_DEFINE_COMPONENT(Witness);

// Has no tie to Behaviour, so finding a component by it must go by what the object really is.
class Gauge {
 public:
  virtual ~Gauge() = default;
  virtual int Reading() const = 0;
};

// Overrides no frame callback, which is why its frame passes are expected to be 0.
class Meter : public Behaviour, public Gauge {
 public:
  VELMORA_COMPONENT(Meter)
  int Reading() const override { return 7; }
};
VELMORA_DEFINE_COMPONENT(Meter);

// Ticks in every frame, through a class between it and Behaviour.
class Ticking : public Behaviour {
 public:
  int Ticks = 0;

 protected:
  void Update() override { ++Ticks; }
};

class Clock : public Ticking {
 public:
  VELMORA_COMPONENT(Clock)
};
VELMORA_DEFINE_COMPONENT(Clock);

// Not declared a component of its own, so it passes for a clock.
class Chime : public Clock {
 public:
  int Lates = 0;

 private:
  void LateUpdate() override { ++Lates; }
};

// Counts its updates, and holds them after it has had as many as it was asked for.
class Dozer : public Behaviour {
 public:
  VELMORA_COMPONENT(Dozer)
  int Updates = 0;
  // Updates is already 1 at the first comparison, so -1 never matches and means no hold.
  int HoldAfter = -1;
  std::function<void()> OnUpdate;
  void Hold(bool hold) { HoldUpdates(hold); }

 private:
  void Update() override {
    ++Updates;
    if (OnUpdate) OnUpdate();
    if (Updates == HoldAfter) HoldUpdates(true);
  }
};
VELMORA_DEFINE_COMPONENT(Dozer);

class SceneObjectTest : public testing::Test {
 protected:
  // With no parent given, the object stands at the root of the active scene.
  Handle<Witness> Watch(std::string name, Handle<SceneObject> parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<Witness>(m_Journal);
  }
  Journal Take() { return std::exchange(*m_Journal, {}); }

  std::shared_ptr<Journal> m_Journal = std::make_shared<Journal>();
};

TEST_F(SceneObjectTest, RunsTheLifeCycleInOrderAndOnlyWhileActive) {
  const auto parent = SceneObject::Create("parent");
  // Switched off before the child exists, so that the child's waking is put off until the parent
  // is switched on.
  parent->SetActive(false);
  const auto child = Watch("a", parent);
  FrameLoop::Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre());

  parent->SetActive(true);
  FrameLoop::Step(0.1f);
  EXPECT_THAT(Take(), ElementsAre("a awake", "a enable", "a start", "a update", "a late"));

  child->SetEnabled(false);
  FrameLoop::Step(0.1f);
  child->SetEnabled(true);
  FrameLoop::Step(0.1f);
  parent->Destroy();
  // Awake and start come once in a lifetime, so the second enabling leads straight to an update.
  // The step taken while disabled leaves no entry, and destroying the parent disables the child
  // before destroying it.
  EXPECT_THAT(Take(), ElementsAre("a disable", "a enable", "a update", "a late", "a disable", "a destroy"));
  // A handle turns false when its object is destroyed; no further frame is needed for that here.
  EXPECT_FALSE(child);
}

// The window's focus is told only when it changes.
TEST_F(SceneObjectTest, ABehaviourHearsOfEachChangeOfFocusOnce) {
  Watch("a");
  FrameLoop::Step(0.1f);
  Take();
  Application& application = Application::Instance();
  // The first value repeats the present state and two others repeat the one before, so starting
  // from a focused window the calls true, false, false, true, true make just two changes.
  for (const bool focused : {application.IsFocused(), false, false, true, true}) application.SetFocused(focused);
  EXPECT_THAT(Take(), ElementsAre("a blur", "a focus"));
}

// A behaviour is called back in each frame only for the callbacks that its class has.
TEST_F(SceneObjectTest, ABehaviourIsCalledOnlyForTheFrameCallbacksItsClassHas) {
  const auto meter = SceneObject::Create("meter")->AddComponent<Meter>();
  const auto clock = SceneObject::Create("clock")->AddComponent<Clock>();
  const auto chime = SceneObject::Create("chime")->AddComponent<Chime>();
  const auto witness = Watch("a");
  EXPECT_EQ(meter->OwnFramePasses(), 0u);
  // Update is overridden in Ticking and not in Clock itself, so an inherited override must count
  // too.
  EXPECT_EQ(clock->OwnFramePasses(), kUpdatePass);
  EXPECT_EQ(witness->OwnFramePasses(), kEveryFramePass);
  FrameLoop::Step(0.1f);
  FrameLoop::Step(0.1f);
  EXPECT_EQ(clock->Ticks, 2);
  EXPECT_EQ(chime->Ticks, 2);
  // Chime shares Clock's component declaration, yet its own LateUpdate must be called: passes
  // worked out for Clock alone would miss it.
  EXPECT_EQ(chime->Lates, 2);
  EXPECT_THAT(Take(), ElementsAre("a awake", "a enable", "a start", "a update", "a late", "a update", "a late"));
}

TEST_F(SceneObjectTest, ACloneOfATemplateWakesWithItsReferencesRedirected) {
  const auto outside = SceneObject::Create("outside");
  const auto source = SceneObject::CreateTemplate("form");
  const auto witness = Watch("a", source);
  witness->Near = SceneObject::Create("label", source);
  witness->Far = outside;
  // A template is in no scene, so a behaviour added to it stays asleep.
  EXPECT_THAT(Take(), ElementsAre());

  const auto copy = source->Clone();
  // The copy wakes within Clone, without a step of the frame loop; its start is still to come.
  EXPECT_THAT(Take(), ElementsAre("a awake", "a enable"));
  EXPECT_EQ(copy->GetComponentInChildren<Witness>()->Near, copy->Find("label"));
  EXPECT_EQ(copy->GetComponentInChildren<Witness>()->Far, outside);
  EXPECT_FALSE(source->GetScene());
  EXPECT_EQ(copy->GetScene()->Name(), "Main");
}

// Enough objects, spread over the heap by blocks of uneven sizes between them, that entries of the copies collide:
// each reference still finds its own twin.
TEST_F(SceneObjectTest, ALargeCloneRedirectsEachReferenceToItsOwnTwin) {
  constexpr int kRows = 300;
  const auto outside = SceneObject::Create("outside");
  const auto source = SceneObject::CreateTemplate("list");
  std::vector<Handle<Witness>> rows;
  std::vector<std::unique_ptr<char[]>> gaps;
  for (int i = 0; i < kRows; ++i) {
    // The sizes run from 16 to at most 316 bytes: 16, 109, 202, 295, then 87. The blocks are kept
    // in gaps, since freed ones could be used again for the next rows.
    gaps.push_back(std::make_unique<char[]>(16 + (i * 7919) % 301));
    rows.push_back(Watch("row" + std::to_string(i), source));
  }
  for (int i = 0; i < kRows; ++i) {
    // Most references point to a row further on, and the last seven wrap round: row 292 refers to
    // row 299, row 293 to row 0.
    rows[i]->Near = rows[(i + 7) % kRows]->Object();
    if (i % 3 == 0) rows[i]->Far = outside;
  }

  const auto copy = source->Clone();
  const auto copies = copy->GetComponentsInChildren<Witness>();
  // The loop below indexes up to kRows, so a wrong count has to end the test here.
  ASSERT_EQ(copies.size(), size_t{kRows});
  for (int i = 0; i < kRows; ++i) {
    EXPECT_EQ(copies[i]->Near, copy->Find("row" + std::to_string((i + 7) % kRows))) << i;
    EXPECT_EQ(copies[i]->Far, i % 3 == 0 ? outside : nullptr) << i;
  }
}

// Asked in turn for types that the same kinds are and are not, so that no answer stands in for another's.
TEST_F(SceneObjectTest, FindsAComponentByItsKindABaseOrAnInterface) {
  const auto dial = SceneObject::Create("dial");
  const auto witness = dial->AddComponent<Witness>(m_Journal);
  const auto meter = dial->AddComponent<Meter>();
  // The second round asks when every type has been asked for before, so an answer kept from the
  // first is checked as well.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(dial->GetComponent<Meter>(), meter);
    EXPECT_EQ(dial->GetComponent<Witness>(), witness);
    // Both components are behaviours; the one added first is the answer.
    EXPECT_EQ(dial->GetComponent<Behaviour>(), witness);
    EXPECT_EQ(dial->GetComponents<Behaviour>().size(), 2u);
    ASSERT_TRUE(dial->FindComponent<Gauge>());
    EXPECT_EQ(dial->FindComponent<Gauge>()->Reading(), 7);
    EXPECT_EQ(dial->GetComponents<Witness>().size(), 1u);
  }
}

TEST_F(SceneObjectTest, CallbacksMayDestroyThrowAndRescue) {
  LogCapture log;
  const auto pool = SceneObject::Create("pool");
  const auto list = Watch("list");
  const auto cell = Watch("cell", list->Object());
  const auto doomed = Watch("doomed", list->Object());
  const auto broken = Watch("broken");
  // The object is destroyed from inside its own update, and must remain readable until that
  // callback returns.
  list->On["update"] = [](Witness& self) {
    self.Object().Destroy();
    EXPECT_EQ(self.Object().Name(), "list");
  };
  // The parent's OnDestroy comes before its children are destroyed, so a child moved away here
  // survives, while doomed, left behind, does not.
  list->On["destroy"] = [&](Witness&) { cell->Object().SetParent(pool); };
  // Using an empty handle throws. The frame loop must catch that, log it once and still give this
  // behaviour its late update.
  broken->On["update"] = [](Witness&) { Handle<SceneObject>()->Destroy(); };

  FrameLoop::Step(0.1f);
  EXPECT_FALSE(list);
  EXPECT_FALSE(doomed);
  EXPECT_TRUE(cell->IsActiveAndEnabled());
  // List was made before doomed and updates first, so doomed is gone before its turn in the same
  // pass.
  EXPECT_THAT(Take(),
              testing::AllOf(testing::Contains("broken late"), testing::Not(testing::Contains("doomed update"))));
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(SceneObjectTest, ReparentingKeepsEitherTheWorldOrTheLocalTransform) {
  const auto parent = SceneObject::Create("parent");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});
  parent->SetLocalScale(2);
  const auto child = SceneObject::Create("child");
  child->SetLocalPosition({0, 0, 1});

  child->SetParent(parent, false);
  // The local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about Y to (2, 0, 0), and
  // moved by the parent's 10 to (12, 0, 0).
  EXPECT_LT(glm::distance(child->Position(), Vector3(12, 0, 0)), 1e-4f);
  // By default the world transform is kept, so with no parent the local values take over the
  // parent's turn and scale.
  child->SetParent(nullptr);
  EXPECT_LT(glm::distance(child->LocalPosition(), Vector3(12, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(child->Forward(), kRight), 1e-4f);
  EXPECT_EQ(child->LocalScale(), Vector3(2));

  child->SetParent(parent);
  // A parent may not go under its own child, since that would close a loop. The refusal must leave
  // the tree as it was, which the next check relies on.
  EXPECT_THROW(parent->SetParent(child), ClientCoreException);
  parent->SetLocalPosition({});
  // The child went back to local (0, 0, 1), so with the parent at the origin only the scaled and
  // turned offset is left.
  EXPECT_LT(glm::distance(child->Position(), Vector3(2, 0, 0)), 1e-4f);
}

TEST_F(SceneObjectTest, UnloadingASceneTakesOnlyItsOwnObjects) {
  SceneTree& tree = SceneTree::Instance();
  const auto kept = SceneObject::Create("kept");
  // New objects go into the active scene, so lost belongs to Launch and kept, made earlier, does
  // not.
  tree.SetActive(tree.CreateScene("Launch"));
  const auto lost = SceneObject::Create("lost");
  tree.Unload(*tree.FindScene("Launch"));
  EXPECT_FALSE(lost);
  EXPECT_EQ(tree.Find("kept"), kept);
  // Unloading the active scene makes the main one active again.
  EXPECT_EQ(&tree.Active(), &tree.Main());
}

// A behaviour that holds its updates gets none until it lets go, then one a frame again from the next pass; stopping
// lets go, and another's holding or letting go in mid-pass changes nothing for the rest.
TEST_F(SceneObjectTest, ABehaviourThatHoldsItsUpdatesGetsNoneUntilItLetsGo) {
  const auto dozer = SceneObject::Create("dozer")->AddComponent<Dozer>();
  const auto other = SceneObject::Create("other")->AddComponent<Dozer>();
  dozer->HoldAfter = 2;
  for (int frame = 0; frame < 5; ++frame) FrameLoop::Step(0.1f);
  EXPECT_EQ(dozer->Updates, 2);
  EXPECT_EQ(other->Updates, 5);

  // Let go during a pass, it waits for the next.
  other->OnUpdate = [&] { dozer->Hold(false); };
  dozer->HoldAfter = -1;
  FrameLoop::Step(0.1f);
  EXPECT_EQ(dozer->Updates, 2);
  other->OnUpdate = nullptr;
  FrameLoop::Step(0.1f);
  EXPECT_EQ(dozer->Updates, 3);

  dozer->Hold(true);
  dozer->SetEnabled(false);
  EXPECT_FALSE(dozer->UpdatesHeld());
  dozer->SetEnabled(true);
  FrameLoop::Step(0.1f);
  EXPECT_EQ(dozer->Updates, 4);
  // Five frames and three single steps make 8: other missed none, whatever dozer did.
  EXPECT_EQ(other->Updates, 8);
}

// Children that leave a parent leave holes that are swept out later; whatever is read in between, a parent's children
// are the ones it holds, in their order, each at its place.
TEST_F(SceneObjectTest, ChildrenKeepTheirOrderThroughRemovalsMovesAndReorderingInAnyMix) {
  const auto deck = SceneObject::Create("Deck");
  const auto hold = SceneObject::Create("Hold");
  std::vector<std::string> onDeck, inHold;
  // Reads the children by index, by span and by their own sibling index, which must all tell the
  // same order.
  const auto agree = [](const Handle<SceneObject>& parent, const std::vector<std::string>& names) {
    std::vector<std::string> read, spanned;
    for (int i = 0; i < parent->ChildCount(); ++i) read.push_back(parent->Child(i)->Name());
    for (const auto& child : parent->ChildSpan()) spanned.push_back(child->Name());
    EXPECT_EQ(read, names);
    EXPECT_EQ(spanned, names);
    for (int i = 0; i < parent->ChildCount(); ++i) EXPECT_EQ(parent->Child(i)->SiblingIndex(), i);
  };
  // The fixed seed gives the same steps in each run, so a failure can be repeated.
  Random random(7);
  int made = 0;
  for (int step = 0; step < 3'000; ++step) {
    const int choice = random.Next(10);
    const int count = static_cast<int>(onDeck.size());
    // Of ten choices three add, three destroy, two move to the hold and two reorder. An empty deck
    // has no index to draw, so it can only be added to.
    if (choice < 3 || count == 0) {
      onDeck.push_back(Format("crate {0}", made++));
      SceneObject::Create(onDeck.back(), deck);
    } else if (choice < 6) {
      // A handle taken before the removal, so that the holes stand until the next reading.
      const int index = random.Next(count);
      const Handle<SceneObject> crate = deck->Children()[static_cast<size_t>(index)];
      crate->Destroy();
      onDeck.erase(onDeck.begin() + index);
    } else if (choice < 8) {
      const int index = random.Next(count);
      deck->Child(index)->SetParent(hold, false);
      // A child moved to a new parent becomes its last.
      inHold.push_back(onDeck[static_cast<size_t>(index)]);
      onDeck.erase(onDeck.begin() + index);
    } else {
      const int from = random.Next(count);
      const int to = random.Next(count);
      deck->Child(from)->SetSiblingIndex(to);
      const std::string moved = onDeck[static_cast<size_t>(from)];
      // The target index counts after the child has been taken out: moving the first of a, b, c, d
      // to 2 gives b, c, a, d.
      onDeck.erase(onDeck.begin() + from);
      onDeck.insert(onDeck.begin() + to, moved);
    }
    // Checking only now and then lets removals pile up between full readings, which would
    // otherwise sweep the holes at each step.
    if (step % 97 == 0) {
      agree(deck, onDeck);
      agree(hold, inHold);
      agree(deck->Clone(), onDeck);
    }
  }
  agree(deck, onDeck);
  agree(hold, inHold);
  EXPECT_EQ(deck->Find(onDeck.back())->Name(), onDeck.back());
}

TEST(MathTest, EulerAnglesSurviveTheRoundTrip) {
  // At a pitch of 90 the turns about Y and Z fall together, so many triples give the same
  // rotation; the one with no Z is expected back. Likewise (0, 180, 0) must not return as (180, 0,
  // 180).
  for (const Vector3& angles : {Vector3(45, 0, 0), Vector3(10, 200, 30), Vector3(90, 135, 0), Vector3(0, 180, 0)}) {
    EXPECT_LT(glm::distance(EulerAnglesOf(Euler(angles)), angles), 0.05f) << angles.x << " " << angles.y;
  }
  EXPECT_LT(glm::distance(LookRotation({3, 0, 3}) * kForward, Euler(0, 45, 0) * kForward), 1e-5f);
  // Looking straight down runs along the up axis, which then gives no sideways direction to build
  // the rotation from.
  EXPECT_LT(glm::distance(LookRotation(-kUp) * kForward, -kUp), 1e-5f);
}

TEST(MathTest, AFromToRotationTurnsOneDirectionOntoTheOther) {
  const auto near = [](const Vector3& a, const Vector3& b) { return glm::distance(a, b) < 1e-5f; };
  const std::pair<Vector3, Vector3> cases[] = {
      {kRight, {3, 4, 0}}, {kUp, {-2, -5, 0}}, {{1, 2, 3}, {-4, 0.5f, 2}}, {kRight, {0, 0, -7}}};
  for (const auto& [from, to] : cases) {
    EXPECT_TRUE(near(FromToRotation(from, to) * Normalized(from), Normalized(to))) << to.x << " " << to.y;
  }
  // An arrow drawn along X that turns about Z alone stays in the plane of the screen.
  EXPECT_TRUE(near(EulerAnglesOf(FromToRotation(kRight, {0, 5, 0})), {0, 0, 90}));
  // Opposite directions leave the axis open. Up must end as down, which fixes it to Z; a half turn
  // about Y would leave up alone.
  EXPECT_TRUE(near(FromToRotation(kRight, -kRight) * kUp, -kUp));
  EXPECT_TRUE(near(FromToRotation(kForward, -kForward) * kForward, -kForward));
  // A target of no length has no direction to turn to, so the default rotation is expected.
  EXPECT_EQ(FromToRotation(kRight, Vector3(0)), Quaternion());
}

}  // namespace VELMORA_UNITY_ID
// A child asked for past the last one names the object and the place asked for.
TEST(SceneObjectChildTest, AChildPastTheLastIsRefusedByItsPlace) {
  const auto deck = SceneObject::Create("Deck");
  SceneObject::Create("Mast")->SetParent(deck.Get());
  EXPECT_EQ(deck->Child(0)->Name(), "Mast");
  // With one child the valid index is 0, so 1 is just past the end and -1 just before the start.
  for (const int index : {1, -1}) {
    try {
      (void)deck->Child(index);
      // Reached only if Child did not throw; without it a missing exception would pass unnoticed.
      ADD_FAILURE() << index;
    } catch (const ClientCoreException& error) {
      EXPECT_STREQ(error.what(), Format("'Deck' has no child {0}.", index).c_str());
    }
  }
  // Takes Mast along, so that neither object stays in the scene for later tests.
  deck->Destroy();
}

}  // namespace velmora
