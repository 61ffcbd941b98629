/*
 * Hangs two widgets over the cell where a fleet works, a countdown and a flag. The countdown's
 * timer comes with the template, so Refresh does nothing until OnLoadResComplete has found it and
 * calls Refresh itself. When the time is up, the widget takes itself off the fleet's view and then
 * starts or stops an effect according to the fleet's state.
 */
#include "core/world/view/VcArmyWork.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/services/objects/PrefabPool.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/view/ArmyView.h"
#include "engine/prefab/ReferenceCollector.h"

namespace velmora {
namespace {

constexpr Vector3 kBeforeTheCell{0, 0, -0.5f};

}  // namespace

bool VcArmyWork::Init(ArmyView& view, std::string_view name) {
  m_View = view;
  LoadWidget(name);
  return true;
}

void VcArmyWork::OnLoadResComplete() {
  m_Widget.Bind(RC());
  Place(m_View->WorkPos(), kBeforeTheCell);
  m_PrefabInstance->SetAsFirstSibling();
  m_Timer = m_Widget.Timer.Get<CommonTimer>();
  Refresh();
}

void VcArmyWork::OnClear() {
  if (m_Timer) m_Timer->StopTimer();
  m_Timer = nullptr;
}

void VcArmyWork::Refresh() {
  if (!m_Timer || !m_View->McArmy) return;
  m_Timer->StartTimer(m_View->McArmy->TimeLeft(), m_View->McArmy->TotalTime(), 1);
  m_Timer->OnFinish = Action(this, &VcArmyWork::OnTimerFinish);
}

void VcArmyWork::OnTimerFinish() {
  // RemoveComponent releases this very component to its pool, so the rest works through the local
  // handle and touches no member.
  const Handle<ArmyView> view = m_View;
  view->RemoveComponent<VcArmyWork>();
  if (!view->McArmy) return;
  if (view->McArmy->ArmyState == ClientCoreEAoiArmyState::AasOccupy) {
    view->PlayWorkPosEffect(ArmyEffectView::EffectType::OccupySuccess);
  } else if (view->McArmy->ArmyState == ClientCoreEAoiArmyState::AasDefend) {
    view->StopEffect(ArmyEffectView::EffectType::Explore);
  }
}

bool VcArmyFlag::Init(ArmyView& view) {
  m_View = view;
  // Decided once, by the view's Id, which must therefore be set before Init.
  const bool isOwn = static_cast<bool>(CLientCoreModelManager::Get<UserArmyQueue>()->GetArmyById(view.Id));
  LoadWidget(isOwn ? "WLArmyFlagFriend" : "WLArmyFlagHostile");
  return true;
}

void VcArmyFlag::OnLoadResComplete() { Place(m_View->WorkPos(), kBeforeTheCell); }

}  // namespace velmora
