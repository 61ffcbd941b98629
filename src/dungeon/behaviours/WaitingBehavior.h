#pragma once

#include "dungeon/behaviours/Behavior.h"
#include "dungeon/run/Pve.h"

namespace velmora::pve {

// What a panel is opened with. The behaviour and the screen share the one object.
struct BehaviorParam : RunObject {
  int m_OwnerSerialId = 0;

  // Empty once the owner has left the run.
  Ref<EntityBase> Owner() const;
  void Bind(const IPveEntity& owner);

  PVE_SAVED(RunObject, m_OwnerSerialId);
};

// Asks the player something, and keeps its group waiting until an Answer settles the outcome.
template <class Base, class Answer>
class WaitingBehavior : public Base {
 public:
  BehaviorState Run() override {
    // A question that was open when the run was saved is asked again.
    if (this->eventState == BehaviorState::Running && !m_Listening && !IsAnswered()) Execute();
    return Base::Run();
  }

 protected:
  virtual void Ask() = 0;
  // Returns the outcome so far.
  virtual BehaviorState OnAnswer(const Answer& answer) = 0;
  // For panels in which the player may act several times.
  virtual bool ListensAfter(BehaviorState) const { return false; }
  // For a behaviour that stays Running after its answer.
  virtual bool IsAnswered() const { return false; }
  // The batch that was being handled when the question was asked.
  Ref<PveData::BahaviorGroupInfo> AskingBatch() const { return m_Batch.Lock(); }

 private:
  BehaviorState Execute() final {
    StopListening();
    const auto& batches = this->Data().currentBehaviorGroups;
    const auto batch = batches.empty() ? nullptr : batches.back();
    m_Batch = batch;
    // Opening the bag drops all batches, so the subscription is what keeps these two alive.
    this->pve->Events().template Subscribe<Answer>(this, [self = RefTo(this), batch](Answer& answer) {
      self->eventState = self->OnAnswer(answer);
      if (!self->ListensAfter(self->eventState)) self->StopListening();
    });
    m_Listening = true;
    Ask();
    return BehaviorState::Running;
  }

  void StopListening() {
    if (std::exchange(m_Listening, false)) this->pve->Events().template Unsubscribe<Answer>(this);
  }

  bool m_Listening = false;
  WeakRef<PveData::BahaviorGroupInfo> m_Batch;
};

// A waiting behaviour whose question is a Question event that carries a Param.
template <class Base, class Param, class Question, class Answer>
class PanelBehavior : public WaitingBehavior<Base, Answer> {
 public:
  Ref<Param> param = MakeRef<Param>();

  void Bind(EntityBase& owner) override {
    Base::Bind(owner);
    param->pve = this->pve;
    param->m_OwnerSerialId = this->m_OwnerSerialId;
  }

  PVE_SAVED(Base, param);

 protected:
  // Opens the panel on a record, with or without a behaviour that waits for it.
  static void Show(Pve& pve, const Ref<Param>& record) { pve.FireEvent(Question{record}); }

 private:
  void Ask() override { Show(*this->pve, param); }
};

constexpr BehaviorState SuccessIf(bool success) { return success ? BehaviorState::Success : BehaviorState::Failure; }

}  // namespace velmora::pve
