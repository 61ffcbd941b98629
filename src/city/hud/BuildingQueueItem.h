#pragma once

#include "models/city/UserCity.h"
#include "panels/queues/QueueTemplate.h"

namespace velmora {

// A queue cell for one of the city's building queues.
class BuildingQueueItem : public QueueTemplate {
 public:
  BuildingQueueItem(const Handle<SceneObject>& go, int queueIdx);

  void OnClick() override;
  // A building queue's cell has no effect of its own to hold.
  void PauseEffect(bool) {}

 private:
  using Self = BuildingQueueItem;

  Ptr<const UserCity::UpGradeBuilding> Queue() const;
  void OnBuildingInQueue();
  void ShowUpgrade(const UserCity::UpGradeBuilding& queue);
  void RefreshTime();
  void OpenSpeedUp();
  void SendImmediatelyUp();
  static void GotoTaskBuild();

  const int m_QueueIdx;
};

}  // namespace velmora
