/*
 * These tests follow what the core runs each frame: modules, components, timers, procedures and
 * task pools. Most of the code under test calls back into small types that append letters or
 * numbers to one shared trace, so a string comparison checks order and count together. Step drives
 * a frame by hand, and several cases change a list from inside its own callback to show whether
 * the change counts in this pass or the next. The last test checks that the core does not start
 * unprepared.
 */
#include <stdexcept>

#include "base/AppStatic.h"
#include "core/framework/BaseComponent.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/framework/Procedure.h"
#include "core/framework/RoutineRunner.h"
#include "core/framework/TaskPool.h"
#include "core/framework/TimerComponent.h"
#include "core/support/CoreFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

std::string& Trace() { return AppStatic<std::string>(); }
// Empties the trace as it reads it, so each expectation covers only what ran since the last one.
std::string TakeTrace() { return std::exchange(Trace(), ""); }

// Every pair of letter and priority is a class of its own, and so a separate module to the
// manager.
template <char kLetter, int kPriority>
struct Module : ClientCoreModule {
  int Priority() const override { return kPriority; }
  void Update(float, float) override { Trace() += kLetter; }
  void Shutdown() override { Trace() += kLetter; }
};

struct SchedulingTest : CoreFixture {
  void A() { Trace() += 'a'; }
  void B() { Trace() += 'b'; }
  void Mark(char letter) { Trace() += letter; }

  TimerComponent& m_Timer = GameCore::Timer();
};

TEST_F(SchedulingTest, ModulesRunByPriorityAndShutDownInReverse) {
  GameModuleManager::GetModule<Module<'b', 60>>();
  GameComponentManager::AddComponent<ModuleComponent<Module<'c', 60>>>();
  GameModuleManager::GetModule<Module<'a', 70>>();
  // The component above has already created this module, so the call finds it and adds no second
  // 'c' to the trace.
  GameModuleManager::GetModule<Module<'c', 60>>();
  Step();
  // The higher priority runs first; b and c are equal and keep the order of their creation.
  EXPECT_EQ(TakeTrace(), "abc");
  EXPECT_EQ(GameComponentManager::GetComponent("ClientCore.TimerComponent").Get(), &m_Timer);

  GameComponentManager::Shutdown(ShutdownType::None);
  EXPECT_EQ(TakeTrace(), "cba");
  EXPECT_THROW(GameCore::Timer(), ClientCoreException);
  EXPECT_NO_THROW(GameCore::OnApplicationFocus(true));
}

// Created in its first update, so it joins the next pass.
struct Spawning : ClientCoreModule {
  void Update(float, float) override {
    Trace() += 's';
    if (!std::exchange(m_Spawned, true)) GameModuleManager::GetModule<Module<'n', 90>>();
  }
  bool m_Spawned = false;
};

TEST_F(SchedulingTest, AModuleJoinsThePassAfterTheOneItWasCreatedInAndLeavesItWhenDestroyed) {
  Step();
  m_AfterCoreUpdate = [] { Trace() += '|'; };
  GameModuleManager::GetModule<Spawning>();
  GameComponentManager::AddComponent<ModuleComponent<Module<'m', 80>>>();
  StepFrames(2);
  GameComponentManager::RemoveComponent<ModuleComponent<Module<'m', 80>>>();
  Step();
  // In the first frame n exists but does not run, despite its priority of 90; from the second on
  // it leads. Removing the component takes module m out as well.
  EXPECT_EQ(TakeTrace(), "ms|nms|ns|");
}

// Updates through a class between it and the core's component.
struct Ticking : ClientCoreComponent {
  void Update() override { Trace() += 't'; }
};
struct Ticker : Ticking {};
struct Quiet : ClientCoreComponent {};
// Registered as a quiet one.
struct Loud : Quiet {
  void Update() override { Trace() += 'l'; }
};
// Removes itself in its update, and is held until that ends.
struct Leaving : ClientCoreComponent {
  void Update() override {
    GameComponentManager::RemoveComponent<Leaving>();
    // Reads a member after the removal, which works only because the component is held until its
    // update returns.
    Trace() += m_Letter;
  }
  char m_Letter = 'r';
};

TEST_F(SchedulingTest, AComponentIsUpdatedIfItsClassOrAClassBetweenHasAnUpdate) {
  static_assert(HasOwnUpdate<Ticker>() && HasOwnUpdate<TimerComponent>());
  static_assert(!HasOwnUpdate<Quiet>() && !HasOwnUpdate<ObjectPoolComponent>());
  GameComponentManager::AddComponent<Ticker>();
  GameComponentManager::AddComponent<Quiet>();
  GameComponentManager::RemoveComponent<Quiet>();
  // The Loud handed in decides whether there are updates, not the Quiet it is registered as, hence
  // the 'l' in the trace.
  GameComponentManager::RegisterComponent<Quiet>(MakeRef<Loud>());
  GameComponentManager::AddComponent<Leaving>();
  m_AfterCoreUpdate = [] { Trace() += '|'; };
  StepFrames(2);
  EXPECT_EQ(TakeTrace(), "tlr|tl|");
}

TEST_F(SchedulingTest, ATimerRunsAfterStrictlyMoreThanItsDelayAndOnceAFrame) {
  m_Timer.AddTask(0.5f, true, {this, &SchedulingTest::A});
  m_Timer.AddTask(0.01f, true, {this, &SchedulingTest::B});
  for (int frame = 0; frame < 5; ++frame) Step(0.25f);
  // A's time is 0.25, then 0.5, which is not yet more than its delay, then 0.75, when it runs. The
  // extra 0.25 is carried over, so it runs again two frames later. B runs once in each of the five
  // frames, however many of its delays fit into one.
  EXPECT_EQ(TakeTrace(), "bbabbab");
}

TEST_F(SchedulingTest, PausingStopsGameTime) {
  BaseComponent& base = GameCore::Base();
  base.SetGameSpeed(2);
  base.PauseGame();
  // A second pause must not store the paused speed as the one to return to: a single resume brings
  // back 2.
  base.PauseGame();
  // Even a delay of 0 needs some game time to pass, so this does not run during the pause.
  m_Timer.AddTask(0, false, {this, &SchedulingTest::A});
  RoutineRunner::Instance().DoSomethingInSecnods(0.1f, {this, &SchedulingTest::B});
  Advance(1);
  EXPECT_EQ(Trace(), "");
  base.ResumeGame();
  Advance(1);
  EXPECT_EQ(Trace(), "ab");
  EXPECT_EQ(base.GameSpeed(), 2);
}

TEST_F(SchedulingTest, TimerCallbacksMayChangeTheList) {
  // Declared before it is assigned, because the lambda adds the same action again.
  Action again;
  again = {this, [&] {
             Mark('x');
             m_Timer.RemoveTask({this, &SchedulingTest::A});
             m_Timer.AddTask(0, false, again);
             throw std::runtime_error("aground");
           }};
  m_Timer.AddTask(0, false, again);
  m_Timer.AddTask(0, false, {this, &SchedulingTest::A});
  m_Timer.AddTask(0, false, {this, &SchedulingTest::Mark}, '1');
  // The callback is the one of the line above, and a different argument does not make it another
  // task, so this one takes its place and '1' never appears.
  m_Timer.AddTask(0, false, {this, &SchedulingTest::Mark}, '2');
  StepFrames(2);
  // In the first frame x removes a, and its exception is logged without stopping '2'. The x added
  // during that frame waits for the next.
  EXPECT_EQ(TakeTrace(), "x2x");
  EXPECT_TRUE(m_Log.Contains("RunTask Error! aground"));

  // Drops the x that is still waiting, so that only b can show up below.
  m_Timer.Destroy();
  m_Timer.AddTask(m_Scope, 0, true, {this, &SchedulingTest::B});
  Step();
  m_Scope.End();
  Step();
  EXPECT_EQ(TakeTrace(), "b");
}

template <char kLetter>
struct Stage : ProcedureBase {
  void OnInit(ProcedureOwner&) override { Note("init"); }
  void OnEnter(ProcedureOwner& fsm) override {
    ProcedureBase::OnEnter(fsm);
    // The base's OnEnter has to run first to open the scope that this belongs to. Its end is noted
    // when the base's OnLeave runs, so "leave" comes before "end".
    WhileCurrent().Defer([this] { Note("end"); });
    Note("enter");
  }
  void OnUpdate(ProcedureOwner& fsm, float, float) override {
    // RemoveData tells whether the entry was there and takes it away, so one "go" causes one
    // change.
    if (fsm.RemoveData("go")) ChangeState<Stage<'b'>>(fsm);
  }
  void OnLeave(ProcedureOwner& fsm, bool isShutdown) override {
    Note(isShutdown ? "shutdown" : "leave");
    ProcedureBase::OnLeave(fsm, isShutdown);
  }
  void OnDestroy(ProcedureOwner&) override { Note("destroy"); }
  void Note(const char* what) { Trace() += Format("{0}:{1} ", std::string(1, kLetter), what); }
};

TEST_F(SchedulingTest, ProceduresChangeAtOnceAndANewSetTakesOver) {
  auto& procedures = GameModuleManager::GetModule<ProcedureManager>();
  EXPECT_THROW(procedures.CurrentProcedure(), ClientCoreException);
  procedures.Initialize<Stage<'a'>, Stage<'b'>>(GameCore::Fsm());
  procedures.StartProcedure<Stage<'a'>>();
  EXPECT_THROW(procedures.StartProcedure<Stage<'b'>>(), ClientCoreException);
  for (int frame = 0; frame < 9; ++frame) Step(0.25f);
  GameCore::Fsm().GetFsm<ProcedureManager>()->SetData<VarString>("go", std::string("now"));
  Step(0.25f);
  EXPECT_EQ(TakeTrace(), "a:init b:init a:enter a:leave a:end b:enter ");
  EXPECT_EQ(procedures.CurrentProcedureTime(), 0);
  // Nine frames and the one that makes the change give ten times 0.25 seconds. The new stage
  // starts at 0 and is not updated in that frame.
  EXPECT_TRUE(m_Log.Contains(", Duration: 2.5 sec."));

  procedures.Initialize<Stage<'c'>>(GameCore::Fsm());
  // The running stage is shut down before its set is destroyed, and only then is the new set
  // initialized.
  EXPECT_EQ(TakeTrace(), "b:shutdown b:end a:destroy b:destroy c:init ");

  procedures.StartProcedure<Stage<'c'>>();
  GameCore::Fsm().GetFsm<ProcedureManager>()->SetData<VarInt>("go", 1);
  // Stage b is not in the new set, so the change fails and c stays the current one.
  EXPECT_THROW(Step(), ClientCoreException);
  EXPECT_TRUE(procedures.CurrentProcedure().As<Stage<'c'>>());
}

struct Agent : ITaskAgent<ITask> {
  Ref<ITask> Task() const override { return Current; }
  void Start(const Ref<ITask>& task) override {
    Current = task;
    Trace() += std::to_string(task->SerialId);
    // A task of priority 5 is done as it starts, so its agent can take another in the same update.
    task->Done = task->Priority == 5;
  }
  void Update(float, float) override { OnUpdate(); }
  void Reset() override { Current = nullptr; }

  Ref<ITask> Current;
  std::function<void()> OnUpdate = [] {};
};

TEST(TaskPoolTest, StartsByPriorityAndSurvivesRemovalFromInsideAnAgent) {
  TaskPool<ITask> pool;
  const auto first = MakeRef<Agent>();
  pool.AddAgent(MakeRef<Agent>());
  pool.AddAgent(first);
  for (int serialId = 0; const int priority : {0, 5, 5, 1, 0}) {
    const auto task = MakeRef<ITask>();
    task->SerialId = serialId++;
    task->Priority = priority;
    pool.AddTask(task);
  }
  pool.Update(0, 0);
  // Tasks 1 and 2 finish at once, then 3 and 0 keep both agents busy, so 4 has to wait.
  EXPECT_EQ(TakeTrace(), "1230");

  first->OnUpdate = [&] { EXPECT_EQ(pool.RemoveTask(0)->SerialId, 0); };
  pool.Update(0, 0);
  // Removing task 0 during the agents' update frees an agent, and 4 starts within that same
  // update.
  EXPECT_EQ(TakeTrace(), "4");
  EXPECT_FALSE(pool.RemoveTask(0));
  pool.RemoveAllTasks();
  EXPECT_EQ(pool.FreeAgentCount(), 2);
}

// Finishes each task as it starts.
struct Recorder : ITaskAgent<ITask> {
  Ref<ITask> Task() const override { return nullptr; }
  void Start(const Ref<ITask>& task) override {
    task->Done = true;
    Started->push_back(task->SerialId);
  }
  void Update(float, float) override {}
  void Reset() override {}

  std::vector<int>* Started = nullptr;
};

// Asset loads of equal priority complete in request order, however many are queued at once.
TEST(TaskPoolTest, ABulkLoadStartsByPriorityAndInOrderAmongEquals) {
  std::vector<int> started;
  TaskPool<ITask> pool;
  const auto agent = MakeRef<Recorder>();
  agent->Started = &started;
  pool.AddAgent(agent);
  constexpr int kCount = 3000;
  constexpr int kRemoved = 1500;
  std::vector<std::pair<int, int>> expected;
  for (int serialId = 0; serialId < kCount; ++serialId) {
    const auto task = MakeRef<ITask>();
    task->SerialId = serialId;
    // Priorities cycle through -1, 0 and 1: serial 0 gets -1, 1 gets 0 and 2 gets 1.
    task->Priority = serialId * 7 % 3 - 1;
    // With the priority negated, an ascending sort puts the highest first and equals by serial: 2,
    // 5, 8 and so on, then 1, 4, 7, then 0, 3, 6.
    if (serialId != kRemoved) expected.emplace_back(-task->Priority, serialId);
    pool.AddTask(task);
  }
  EXPECT_EQ(pool.RemoveTask(kRemoved)->SerialId, kRemoved);
  EXPECT_EQ(pool.WaitingTaskCount(), kCount - 1);
  // One agent gets through all 2999 tasks in a single update, because each is done as it starts.
  pool.Update(0, 0);
  std::ranges::sort(expected);
  std::vector<int> order;
  for (const auto& [priority, serialId] : expected) order.push_back(serialId);
  EXPECT_EQ(started, order);
  EXPECT_EQ(pool.WaitingTaskCount(), 0);
}

// The framework cannot know the components: started before the launch hands them in, it adds none and says why.
TEST(CoreStartTest, TheCoreRefusesToStartWithoutItsComposition) {
  EXPECT_THROW(GameCore::InitBuiltinComponents(), std::logic_error);
  EXPECT_THROW(GameCore::Init(), std::logic_error);
  // This lookup returns an empty result for an absent component, where GameCore's accessors throw.
  EXPECT_FALSE(GameComponentManager::GetComponent<BaseComponent>());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
