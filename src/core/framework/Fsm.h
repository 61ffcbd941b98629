/*
 * Runs a state machine over a set of state objects given at construction. FsmBase holds what needs
 * no owner class, so one list can hold machines of different owners; Fsm adds the typed owner and
 * the states. Construction calls OnInit on each state, and Start makes one current, which then
 * gets the updates and fired events. A state switches through its protected ChangeState, which
 * runs OnLeave on the old state and OnEnter on the new one. Shutdown leaves the current state and
 * calls OnDestroy on all of them.
 */
#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/Signal.h"
#include "core/framework/Variable.h"

namespace velmora {

// What a state machine is, whatever owns it: a name and named data.
class FsmBase : public Trackable {
 public:
  const std::string& Name() const { return m_Name; }
  const std::type_info& OwnerType() const { return m_OwnerType; }
  std::string FullName() const;
  bool IsDestroyed() const { return m_IsDestroyed; }
  // In game time.
  float CurrentStateTime() const { return m_CurrentStateTime; }

  virtual int FsmStateCount() const = 0;
  virtual bool IsRunning() const = 0;
  virtual std::string CurrentStateName() const = 0;

  bool HasData(std::string_view name) const { return static_cast<bool>(GetData(name)); }
  Ptr<Variable> GetData(std::string_view name) const;
  // `GetData<VarString>(name)`; empty when the name is absent or holds another type.
  template <class V>
  Ptr<V> GetData(std::string_view name) const {
    return GetData(name).template As<V>();
  }
  // `SetData<VarString>(name, token)`
  template <class V>
  void SetData(std::string_view name, V data) {
    Store(name, MakeRef<V>(std::move(data)));
  }
  bool RemoveData(std::string_view name);

 protected:
  // Update and Shutdown are not public; the manager calls them through this base.
  friend class FsmManager;

  FsmBase(std::string name, const std::type_info& ownerType) : m_Name(std::move(name)), m_OwnerType(ownerType) {}

  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown();
  // The pattern takes the machine's name and the state's.
  [[noreturn]] void ThrowAboutState(std::string_view pattern, const std::type_info& state) const;

  // Enter sets it to zero, and Update adds the first of its two times, not the real one.
  float m_CurrentStateTime = 0;

 private:
  void Store(std::string_view name, Ref<Variable> data);

  std::string m_Name;
  // A reference is enough, since type_info objects live until the program ends.
  const std::type_info& m_OwnerType;
  std::map<std::string, Ref<Variable>, std::less<>> m_Datas;
  bool m_IsDestroyed = false;
};

template <class Owner>
class Fsm;

template <class Owner>
class FsmState : public Trackable {
 public:
  using EventHandler = Delegate<void(Fsm<Owner>&, const UserData&)>;

  virtual void OnInit(Fsm<Owner>&) {}
  virtual void OnEnter(Fsm<Owner>&) {}
  virtual void OnUpdate(Fsm<Owner>&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // The flag is true when the machine shuts down and false when another state follows.
  virtual void OnLeave(Fsm<Owner>&, bool /*isShutdown*/) {}
  // An override that does not call this one keeps the handlers for as long as the state object
  // lives.
  virtual void OnDestroy(Fsm<Owner>&) { m_EventHandlers.clear(); }

 protected:
  // At once: this state has been left, and the next entered, when the call returns.
  template <class State>
  void ChangeState(Fsm<Owner>& fsm) {
    fsm.ChangeState(typeid(State));
  }
  void ChangeState(Fsm<Owner>& fsm, const std::type_info& state) { fsm.ChangeState(state); }

  // For the events that are fired on the machine while this state is current.
  void SubscribeEvent(int eventId, const EventHandler& handler) { m_EventHandlers[eventId].Add(Checked(handler)); }
  void UnsubscribeEvent(int eventId, const EventHandler& handler) { m_EventHandlers[eventId].Remove(Checked(handler)); }

 private:
  friend class Fsm<Owner>;

  // A handler whose scope has ended tests false as well, so it is refused here even when
  // unsubscribing, unlike in EventPool.
  static const EventHandler& Checked(const EventHandler& handler) {
    if (!handler) throw ClientCoreException("Event handler is invalid.");
    return handler;
  }

  // Leaving the state does not clear these; they are there again when it is next entered.
  std::map<int, Signal<Fsm<Owner>&, const UserData&>> m_EventHandlers;
};

// One state object for each state class, at most one of them current. FsmManager creates and updates it.
template <class OwnerClass>
class Fsm final : public FsmBase {
 public:
  using State = FsmState<OwnerClass>;
  using States = std::vector<Ref<State>>;

  Fsm(std::string name, OwnerClass& owner, const States& states)
      : FsmBase(std::move(name), typeid(OwnerClass)), m_Owner(owner) {
    if (states.empty()) throw ClientCoreException("FSM states is invalid.");
    for (const Ref<State>& state : states) {
      if (!state) throw ClientCoreException("FSM states is invalid.");
      if (GetState(ClassOf(*state))) ThrowAboutState("FSM '{0}' state '{1}' is already exist.", ClassOf(*state));
      // Stored before OnInit, so a state can find itself and the earlier ones there, but not the
      // later: with states A and B, the OnInit of A does not find B.
      m_States.push_back(state);
      state->OnInit(*this);
    }
  }

  OwnerClass& Owner() const { return m_Owner; }
  int FsmStateCount() const override { return static_cast<int>(m_States.size()); }
  bool IsRunning() const override { return static_cast<bool>(m_CurrentState); }
  Ptr<State> CurrentState() const { return m_CurrentState; }
  std::string CurrentStateName() const override { return IsRunning() ? TypeName(ClassOf(*m_CurrentState)) : ""; }
  const States& GetAllStates() const { return m_States; }

  // Matches the exact class of the object, so asking for a base class of a state finds nothing.
  Ref<State> GetState(const std::type_info& type) const {
    const auto found = std::ranges::find_if(m_States, [&](const Ref<State>& state) { return ClassOf(*state) == type; });
    return found == m_States.end() ? nullptr : *found;
  }
  template <class S>
  Ptr<S> GetState() const {
    return static_cast<S*>(GetState(typeid(S)).Get());
  }
  template <class S>
  bool HasState() const {
    return static_cast<bool>(GetState(typeid(S)));
  }

  // Also throws after Shutdown, which leaves no states to start.
  void Start(const std::type_info& type) {
    if (IsRunning()) throw ClientCoreException("FSM is running, can not start again.");
    const Ref<State> state = GetState(type);
    if (!state) ThrowAboutState("FSM '{0}' can not start state '{1}' which is not exist.", type);
    Enter(state);
  }
  template <class S>
  void Start() {
    Start(typeid(S));
  }

  // Goes to the state that is current when the call begins, even if a handler changes the state.
  // Without a running state it throws; without a handler for the id it does nothing.
  void FireEvent(int eventId, const UserData& userData = {}) {
    const Ref<State> state = RunningState();
    const auto handlers = state->m_EventHandlers.find(eventId);
    if (handlers != state->m_EventHandlers.end()) handlers->second.Invoke(*this, userData);
  }

 private:
  friend State;

  static const std::type_info& ClassOf(const State& state) { return typeid(state); }

  Ref<State> RunningState() const {
    if (!IsRunning()) throw ClientCoreException("Current state is invalid.");
    return m_CurrentState;
  }

  // The state is current and its time is zero before OnEnter runs, so OnEnter may itself change to
  // another state.
  void Enter(const Ref<State>& state) {
    m_CurrentState = state;
    m_CurrentStateTime = 0;
    state->OnEnter(*this);
  }

  void ChangeState(const std::type_info& type) {
    const Ref<State> current = RunningState();
    const Ref<State> next = GetState(type);
    // Checked before OnLeave, so an unknown target leaves the machine as it was. The current state
    // is a valid target: it is left and entered again, and its time restarts.
    if (!next) ThrowAboutState("FSM '{0}' can not change state to '{1}' which is not exist.", type);
    current->OnLeave(*this, false);
    Enter(next);
  }

  void Update(float elapseSeconds, float realElapseSeconds) override {
    if (!IsRunning()) return;
    // Added before the call: after entry, updates of 0.5 and 0.25 seconds show OnUpdate a time of
    // 0.5 and then 0.75.
    m_CurrentStateTime += elapseSeconds;
    // The returned Ref lasts until the call ends, so the state object survives even if its
    // OnUpdate has the machine destroyed.
    RunningState()->OnUpdate(*this, elapseSeconds, realElapseSeconds);
  }

  // OnLeave still sees its state as current. During OnDestroy none is, so a ChangeState from there
  // throws, but the states can still be looked up. The named data goes last, so both hooks can
  // read it.
  void Shutdown() override {
    if (IsRunning()) RunningState()->OnLeave(*this, true);
    m_CurrentState = nullptr;
    for (const Ref<State>& state : m_States) state->OnDestroy(*this);
    m_States.clear();
    FsmBase::Shutdown();
  }

  OwnerClass& m_Owner;
  States m_States;
  // Empty before Start and after Shutdown, which is what IsRunning tests.
  Ref<State> m_CurrentState;
};

}  // namespace velmora
