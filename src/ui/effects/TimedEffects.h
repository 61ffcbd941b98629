// Behaviours that show and end an effect by themselves.
#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velmora {

class DestroyByTime : public Behaviour {
 public:
  VELMORA_COMPONENT(DestroyByTime)

  // The seconds left.
  float lifetime = 0;

 protected:
  void Update() override;
};

// Ends its object a while after each time it is shown.
class UIEffectDuration : public Behaviour {
 public:
  VELMORA_COMPONENT(UIEffectDuration)

  float duration = 0;
  bool destroyOnFinish = false;
  bool hideOnFinish = true;
  NotCloned<Action> onFinish;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  float m_PlayTime = 0;
  bool m_IsFinish = false;
};

// Holds back the children and the animator of its object for a while after each time it is shown.
class Delay : public Behaviour {
 public:
  VELMORA_COMPONENT(Delay)

  float delayTime = 0;

 protected:
  void OnEnable() override;

 private:
  Routine HoldBack();
  void SetRunning(bool running) const;
};

// Shows a ripple wherever the screen is pressed. A ripple must hide itself when it is over.
class RippleClickEvent : public Behaviour {
 public:
  VELMORA_COMPONENT(RippleClickEvent)

  static constexpr int Count = 10;

  Handle<SceneObject> effectObj;
  // The parent of the copies. The camera is that of its canvas.
  Handle<SceneObject> InstanceObj;

 protected:
  void Remap(const CloneMap& map) override { map(effectObj, InstanceObj, m_Ripples); }
  void Start() override;
  void Update() override;

 private:
  std::vector<Handle<SceneObject>> m_Ripples;
  size_t m_Index = 0;
};

}  // namespace velmora
