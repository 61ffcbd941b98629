#include "ui/effects/TimedEffects.h"

#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

namespace velmora {

void DestroyByTime::Update() {
  lifetime -= Time::Delta();
  if (lifetime <= 0) Object().Destroy();
}

void UIEffectDuration::OnEnable() {
  m_PlayTime = 0;
  m_IsFinish = false;
}

void UIEffectDuration::Update() {
  m_PlayTime += Time::Delta();
  if (m_IsFinish || m_PlayTime < duration) return;
  m_IsFinish = true;
  onFinish();
  if (IsDestroyed()) return;
  if (destroyOnFinish) {
    Object().Destroy();
  } else if (hideOnFinish) {
    Object().SetActive(false);
  }
}

void Delay::OnEnable() { velmora::StartRoutine(WhileEnabled(), HoldBack()); }

Routine Delay::HoldBack() {
  SetRunning(false);
  co_await Seconds(delayTime);
  SetRunning(true);
}

void Delay::SetRunning(bool running) const {
  for (const auto& child : Object().Children()) {
    if (child) child->SetActive(running);
  }
  if (const auto animator = GetComponent<Animator>()) animator->SetEnabled(running);
}

void RippleClickEvent::Start() {
  effectObj->SetActive(false);
  while (m_Ripples.size() < Count) m_Ripples.push_back(effectObj->Clone(InstanceObj));
}

void RippleClickEvent::Update() {
  if (!Input::PointerDown() || m_Ripples.empty()) return;
  const Handle<SceneObject> ripple = m_Ripples[m_Index];
  if (ripple->ActiveSelf()) return;
  m_Index = (m_Index + 1) % m_Ripples.size();

  Vector3 point(Input::PointerPosition(), 0);
  if (const Camera* camera = Canvas::CameraOf(*InstanceObj)) {
    point.z = camera->WorldToScreenPoint(InstanceObj->Position()).z;
    point = camera->ScreenToWorldPoint(point);
  }
  ripple->SetPosition(point);
  ripple->SetActive(true);
}

VELMORA_DEFINE_COMPONENT(DestroyByTime);
VELMORA_DEFINE_COMPONENT(UIEffectDuration);
VELMORA_DEFINE_COMPONENT(Delay);
VELMORA_DEFINE_COMPONENT(RippleClickEvent);

}  // namespace velmora
