/*
 * Runs one page-turn effect from construction to destruction. The constructor fits the sparks to
 * the screen and starts two timers, one for the caller's page action and one that removes the
 * effect and calls the end action. Destroying the object early stops both timers and removes the
 * effect.
 */
#include "heroes/college/CollegePageTurnFormController.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Screen.h"
#include "views/prefabs/heroes/Effects/EFF_keji_fanye_01.h"

namespace velmora {
namespace {

constexpr float kReferenceHeight = 1920;

}  // namespace

CollegePageTurnFormController::CollegePageTurnFormController(Scope& scope, const Handle<SceneObject>& effect,
                                                             const Handle<RectTransform>& area, Action pageAction,
                                                             Action endAction)
    : m_Effect(effect), m_Area(area), m_PageAction(std::move(pageAction)), m_EndAction(std::move(endAction)) {
  // On a screen taller than the reference the sparks keep their size on the page.
  const float scale = Screen::Height() > kReferenceHeight ? kReferenceHeight / static_cast<float>(Screen::Height()) : 1;
  // A screen 2400 high gives 1920 / 2400 = 0.8, so each spark part shrinks to 0.8 of its own
  // scale. At 1920 or below the factor is 1.
  if (const auto rc = m_Effect ? m_Effect->GetComponent<ReferenceCollector>() : Handle<ReferenceCollector>()) {
    EFFKejiFanye01View sparks;  // the page-turn effect's own keys
    sparks.Bind(*rc);
    for (const Handle<SceneObject>& part : {sparks.lizi.Object(), sparks.lizi01.Object(), sparks.lizi01_2.Object(),
                                            sparks.xuanzhuanliuguang.Object(), sparks.xuanzhuanliuguang_2.Object()}) {
      if (part) part->SetLocalScale(part->LocalScale() * scale);
    }
  }
  auto& timer = GameCore::Timer();
  const Action page = scope.Bind(Action(this, &Self::OnPage));
  const Action end = scope.Bind(Action(this, &Self::OnEnd));
  timer.AddTask(m_WhileTurning, PageSeconds, false, page);
  timer.AddTask(m_WhileTurning, EndSeconds, false, end);
}

CollegePageTurnFormController::~CollegePageTurnFormController() {
  // The timers end first, so neither action can run once the effect is gone.
  m_WhileTurning.End();
  if (m_Effect) m_Effect->Destroy();
}

void CollegePageTurnFormController::OnPage() {
  if (m_PageAction) m_PageAction();
}

void CollegePageTurnFormController::OnEnd() {
  if (m_Effect) m_Effect->Destroy();
  // This stays the last step: the tree's end action destroys this object, so no member may be
  // touched afterwards.
  if (m_EndAction) m_EndAction();
}

}  // namespace velmora
