#pragma once

#include <map>

#include "base/Scope.h"
#include "game/Singleton.h"
#include "models/player/RedDotModel.h"

namespace velmora {

class RedDotView;
class SceneObject;

// Keeps the badges on screen in step with the red-dot model. An id has at most one badge.
class RedDotController : public SingletonBase<RedDotController> {
 public:
  using RARefreshRedDotView = RedDotModel::RARefreshRedDotView;

  struct RedDotParam {
    Msg::ERedDotId eId{};
    Handle<SceneObject> MountPoint;
    bool isShowNum = false;
  };

  void OnEnter() override;
  void OnLeave() override { m_WhileInGame.End(); }

  // Centres the id's badge on the mount point, taking it away from wherever it was.
  void BindUI(Msg::ERedDotId id, const Handle<SceneObject>& mountPoint);
  // The same until the scope ends, unless the id has been bound anew by then.
  void BindUI(Scope& scope, Msg::ERedDotId id, const Handle<SceneObject>& mountPoint);
  void UnBindUI(Msg::ERedDotId id);
  void RefreshRedDotView(Msg::ERedDotId id);

  void RedDotClose(Msg::ERedDotId id);
  void SetRedDotNumLocal(Msg::ERedDotId id, int num);
  void AddRedDotNumLocal(Msg::ERedDotId id, int num);
  void SubRedDotNumLocal(Msg::ERedDotId id, int num);

 private:
  // It begins before its view has loaded, so that unbinding also catches a badge that is still on its way.
  struct Binding {
    Ref<RedDotView> View;
    Scope WhileBound;
  };

  std::map<Msg::ERedDotId, Binding> m_RedDotViewDic;
  Scope m_WhileInGame;
};

}  // namespace velmora
