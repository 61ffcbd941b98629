#pragma once

#include "base/Scope.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class RectTransform;

// The page of the tree that turns when a research group is done. The page action runs after a second, when the page
// covers the tree; the end action, and the end of the effect, two seconds later.
class CollegePageTurnFormController : public Trackable {
 public:
  static constexpr float PageSeconds = 1;
  static constexpr float EndSeconds = 3;

  // The tasks end with `scope` as well.
  CollegePageTurnFormController(Scope& scope, const Handle<SceneObject>& effect, const Handle<RectTransform>& area,
                                Action pageAction, Action endAction);
  CollegePageTurnFormController(const CollegePageTurnFormController&) = delete;
  CollegePageTurnFormController& operator=(const CollegePageTurnFormController&) = delete;
  ~CollegePageTurnFormController() override;

 private:
  using Self = CollegePageTurnFormController;

  void OnPage();
  void OnEnd();

  Handle<SceneObject> m_Effect;
  Handle<RectTransform> m_Area;
  Action m_PageAction;
  Action m_EndAction;
  Scope m_WhileTurning;
};

}  // namespace velmora
