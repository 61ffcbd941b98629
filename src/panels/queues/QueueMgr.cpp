/*
 * Fills the queue panel with cells from the registered makers and shows either its city part or
 * its world part. The constructor reads the makers once, so they must be registered before a panel
 * is built. While the panel is open, scene events switch the parts; Destroy closes it and then
 * destroys the cells.
 */
#include "panels/queues/QueueMgr.h"

#include "base/AppStatic.h"
#include "base/Format.h"
#include "core/world/scene/SceneManager.h"
#include "engine/prefab/ReferenceCollector.h"

namespace velmora {
namespace {

constexpr int kArmyCellCount = 4;

}  // namespace

QueueMgr::CellMakers& QueueMgr::Makers() { return AppStatic<CellMakers>(); }

QueueMgr::QueueMgr(const Handle<SceneObject>& go) {
  const auto rc = go->GetComponent<ReferenceCollector>();
  m_View.Bind(*rc);
  AddCityCell(Makers().Soldier, m_View.SoldierQueue.Object());
  AddCityCell(Makers().Technology, m_View.TechnologyQueue.Object());
  AddCityCell(Makers().Cure, m_View.CureQueue.Object());
  AddArmyCells();
  ShowPartFor(SceneManager::SceneType());
}

void QueueMgr::AddCityCell(CellMakers::Maker make, const Handle<SceneObject>& go) {
  go->SetActive(make != nullptr);
  if (make) m_CityCells.push_back(make(go));
}

void QueueMgr::AddArmyCells() {
  // Without this maker m_ArmyQueueListView stays null, which the later calls check for.
  if (!Makers().ArmyList) return;
  m_ArmyQueueListView = Makers().ArmyList();
  m_ArmyQueueListView->Init();
  for (int number = 1; number <= kArmyCellCount; ++number) {
    m_ArmyQueueListView->AddQueue(m_View.World->Find(Format("ArmyQueue{0}", number)));
  }
}

void QueueMgr::OpenPanel() {
  // The scene may have changed while the panel was closed and not subscribed.
  ShowPartFor(SceneManager::SceneType());
  // Opening twice in a row must not leave two subscriptions.
  m_WhileOpen.End();
  m_WhileOpen.Subscribe<EAEnterCity>(this, [this](const EAEnterCity& event) { ShowPartFor(event.SceneType); });
}

void QueueMgr::Destroy() {
  ClosePanel();
  // The members are emptied before the cells are destroyed, so a second Destroy finds nothing.
  for (const auto& cell : std::exchange(m_CityCells, {})) cell->Destroy();
  if (const auto armies = std::exchange(m_ArmyQueueListView, nullptr)) armies->Destroy();
}

void QueueMgr::ClickArmyQueue1ForGuide() {
  if (m_ArmyQueueListView) m_ArmyQueueListView->ClickArmyQueue1ForGuide();
}

// A scene other than City and World hides both parts.
void QueueMgr::ShowPartFor(GameSceneType scene) {
  m_View.City->SetActive(scene == GameSceneType::City);
  m_View.World->SetActive(scene == GameSceneType::World);
}

}  // namespace velmora
