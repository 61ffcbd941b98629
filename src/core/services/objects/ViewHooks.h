#pragma once

#include "base/Delegate.h"
#include "engine/scene/Component.h"

namespace velmora {

// Keeps a form's object on its view, so that the two come back from the pool together.
class ControllerHook : public Component {
 public:
  VELMORA_COMPONENT(ControllerHook)

  NotCloned<Ref<Trackable>> controller;
};

// Passes the event "OnFinish" of a clip that plays on this object on to the form.
class CommonEvents : public Component {
 public:
  VELMORA_COMPONENT(CommonEvents)

  void OnFinish() const { OnPlayFinishCallBack(); }
  void OnAnimationEvent(std::string_view name) override {
    if (name == "OnFinish") OnFinish();
  }

  NotCloned<Action> OnPlayFinishCallBack;
};

}  // namespace velmora
