#pragma once

#include <vector>

#include "core/world/model/UserArmyQueue.h"
#include "panels/queues/QueueMgr.h"
#include "panels/queues/QueueTemplate.h"

namespace velmora {

// The main screen's cell of one march slot. It shows while the slot's fleet is out.
class ArmyQueueView final : public QueueTemplate {
 public:
  ArmyQueueView(const Handle<SceneObject>& go, int queueIndex);

  void Refresh();
  void RefreshState(const UserArmyQueue::Army& army);
  void RefreshTimer();
  // Takes the camera to the fleet.
  void OnClick() override;
  void ClickItem() { OnClick(); }

 private:
  Ptr<UserArmyQueue::Army> Army() const;

  int m_QueueIndex;
};

class ArmyQueueListView final : public IArmyQueueListView {
 public:
  void Init() override;
  void Destroy() override;
  // The cell's place in the list is its slot.
  void AddQueue(const Handle<SceneObject>& go) override;
  void ClickArmyQueue1ForGuide() override { ClickItemWithIndex(0); }
  void ClickItemWithIndex(int index);
  void Refresh();

 private:
  // The player's data has arrived.
  void OnEvtInit() { Refresh(); }
  void OnEvtQueueStateChange(const UserArmyQueue::EAQueueStateChange& event);
  void OnEvtQueueSpeedUp(const UserArmyQueue::EAQueueSpeedUp& event);
  bool CheckIndex(int index) const;

  std::vector<Ref<ArmyQueueView>> m_Queues;
  Scope m_Subscriptions;
};

}  // namespace velmora
