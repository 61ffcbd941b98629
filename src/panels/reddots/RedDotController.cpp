/*
 * Carries the model's counts to the badges in the interface. BindUI records a binding and asks for
 * a view; the count is set once the view is ready, and later through the RARefreshRedDotView
 * events that OnEnter subscribes to. Ending a binding's WhileBound takes its badge away, and local
 * changes of a count go straight to the model.
 */
#include "panels/reddots/RedDotController.h"

#include "base/Log.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "panels/reddots/RedDotView.h"

namespace velmora {
namespace {

RedDotModel& Counts() { return ModelManager::Get<RedDotModel>(); }

}  // namespace

void RedDotController::OnEnter() {
  m_WhileInGame.End();
  m_WhileInGame.Subscribe<RARefreshRedDotView>(
      this, [this](const RARefreshRedDotView& event) { RefreshRedDotView(event.eId); });
}

void RedDotController::BindUI(Msg::ERedDotId id, const Handle<SceneObject>& mountPoint) {
  // A null mount point returns before UnBindUI, so an existing badge stays where it is.
  if (!mountPoint) {
    Log::Error("mountPoint == null !!! eId = {0}", id);
    return;
  }
  UnBindUI(id);
  Binding& binding = m_RedDotViewDic[id];
  // The callback reads the count when the view is ready, so a change during loading is not lost.
  binding.View = UIEntityBase::Pop<RedDotView>(
      binding.WhileBound, RedDotParam{id, mountPoint, Counts().GetRedDotShowNum(id)},
      {&binding.WhileBound, [id](RedDotView& view) { view.SetNum(Counts().GetRedDotNum(id)); }});
}

void RedDotController::BindUI(Scope& scope, Msg::ERedDotId id, const Handle<SceneObject>& mountPoint) {
  BindUI(id, mountPoint);
  if (!mountPoint) return;
  // The action is tied to this binding's scope, not just to the id: once the id is bound anew that
  // scope has ended, and the call leaves the newer badge alone.
  const Action unbind(&m_RedDotViewDic.at(id).WhileBound, [this, id] { UnBindUI(id); });
  scope.Defer([unbind] { unbind(); });
}

void RedDotController::UnBindUI(Msg::ERedDotId id) {
  if (const auto bound = m_RedDotViewDic.extract(id)) bound.mapped().WhileBound.End();
}

void RedDotController::RefreshRedDotView(Msg::ERedDotId id) {
  const auto bound = m_RedDotViewDic.find(id);
  if (bound == m_RedDotViewDic.end() || !bound->second.View->IsInited()) return;
  bound->second.View->SetNum(Counts().GetRedDotNum(id));
}

void RedDotController::RedDotClose(Msg::ERedDotId id) { Counts().RedDotClose(id); }

void RedDotController::SetRedDotNumLocal(Msg::ERedDotId id, int num) { Counts().SetRedDotNumLocal(id, num); }

void RedDotController::AddRedDotNumLocal(Msg::ERedDotId id, int num) { Counts().AddRedDotNumLocal(id, num); }

void RedDotController::SubRedDotNumLocal(Msg::ERedDotId id, int num) { Counts().SubRedDotNumLocal(id, num); }

}  // namespace velmora
