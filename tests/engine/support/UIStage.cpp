/*
 * Puts one template at a time on a fresh canvas and plays gestures as posted events, stepping
 * frames until the input is no longer busy. Show must run before any lookup by key, since those go
 * through the view it keeps.
 */
#include "engine/support/UIStage.h"

#include "base/Numeric.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"

namespace velmora {

Handle<SceneObject> UIStage::Show(std::string_view xml) {
  if (m_Canvas) m_Canvas->Destroy();
  Screen::SetSize(Screen::kReferenceSize);
  m_Canvas = SceneObject::Create("Stage");
  m_Canvas->AddComponent<CanvasScaler>();
  m_Canvas->AddComponent<Canvas>()->FitToScreen();
  m_View = Prefab::FromText(xml)->Instantiate(m_Canvas);
  return m_View;
}

Handle<SceneObject> UIStage::Get(std::string_view key) const {
  return m_View->GetComponent<ReferenceCollector>()->Get(key);
}

std::string UIStage::Bounds(std::string_view key) const {
  const Rect rect = Get<RectTransform>(key)->ScreenRect();
  // Screen rects grow upwards, so the top is the height less the upper edge: 1920 - 1900 gives 20.
  return Format("{0} {1} {2} {3}", RoundToInt(rect.x), RoundToInt(Screen::Height() - rect.Max().y),
                RoundToInt(rect.width), RoundToInt(rect.height));
}

void UIStage::Send(InputEvent event) {
  Input::Post(std::move(event));
  while (Input::IsBusy()) FrameLoop::Step(kFrame);
}

void UIStage::Tap(Vector2 point) {
  Press(point);
  Lift(point);
}

void UIStage::Drag(Vector2 from, Vector2 by) {
  constexpr int kSteps = 4;
  Press(from);
  // A drag by 100 moves to 25, 50, 75 and 100; without the cast, whole-number division would give
  // 0 until the last step.
  for (int step = 1; step <= kSteps; ++step) MoveTo(from + by * (static_cast<float>(step) / kSteps));
  FrameLoop::Advance(0.25f);
  Lift(from + by);
}

}  // namespace velmora
