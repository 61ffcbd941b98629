#pragma once

#include <vector>

#include "core/world/events/SceneEvents.h"
#include "panels/queues/QueueTemplate.h"
#include "views/panels/QueuePanel.h"

namespace velmora {

// The cells of the player's marches.
class IArmyQueueListView : public Trackable {
 public:
  virtual void Init() = 0;
  virtual void AddQueue(const Handle<SceneObject>& go) = 0;
  virtual void ClickArmyQueue1ForGuide() = 0;
  virtual void Destroy() = 0;
};

// The queue panel of the main screen: training, research and cure in the city, the marches at sea.
class QueueMgr : public Trackable {
 public:
  // The cells belong to the features, which say here how they are made. One without a maker stays hidden.
  struct CellMakers {
    using Maker = Ref<QueueTemplate> (*)(const Handle<SceneObject>& go);

    Maker Soldier = nullptr;
    Maker Technology = nullptr;
    Maker Cure = nullptr;
    Ref<IArmyQueueListView> (*ArmyList)() = nullptr;
  };
  static CellMakers& Makers();
  template <class Cell>
  static Ref<QueueTemplate> Make(const Handle<SceneObject>& go) {
    return MakeRef<Cell>(go);
  }

  explicit QueueMgr(const Handle<SceneObject>& go);

  void OpenPanel();
  void ClosePanel() { m_WhileOpen.End(); }
  void Destroy();
  void ClickArmyQueue1ForGuide();

 private:
  void AddCityCell(CellMakers::Maker make, const Handle<SceneObject>& go);
  void AddArmyCells();
  void ShowPartFor(GameSceneType scene);

  std::vector<Ref<QueueTemplate>> m_CityCells;
  Ref<IArmyQueueListView> m_ArmyQueueListView;
  Scope m_WhileOpen;
  QueuePanelView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
