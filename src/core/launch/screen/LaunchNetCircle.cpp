/*
 * Shows the spinner's box and keeps its circle turning with an endless tween, which lasts until
 * `HideCircle` kills it.
 */
#include "core/launch/screen/LaunchNetCircle.h"

#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

constexpr float kSecondsPerTurn = 2;

}  // namespace

LaunchNetCircle::LaunchNetCircle(Handle<SceneObject> root, Handle<SceneObject> circle)
    : m_Root(std::move(root)), m_LoadingCicle(std::move(circle)) {}

void LaunchNetCircle::ShowCircle() {
  m_Root->SetActive(true);
  // Repeated calls keep the running turn, so the circle neither jumps nor gets a second tween.
  if (m_Turn.IsActive()) return;
  // Linear easing keeps the speed even where one turn of two seconds meets the next.
  m_Turn = Tweens::LocalRotateBy(m_LoadingCicle, {0, 0, -360}, kSecondsPerTurn)
               .SetEase(Ease::Linear)
               .SetLoops(Tween::kForever);
}

void LaunchNetCircle::HideCircle() {
  m_Root->SetActive(false);
  m_Turn.Kill();
}

}  // namespace velmora
