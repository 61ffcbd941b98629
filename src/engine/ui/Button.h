/*
 * Passes a pointer click on to the OnClick signal while IsUsable() holds; at other times the click
 * is dropped.
 */
#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace velmora {

class Button : public Selectable {
 public:
  VELMORA_COMPONENT(Button)

  static constexpr float kDefaultPressScale = 0.96f;

  Button() { SetPressScale(kDefaultPressScale); }

  Signal<> OnClick;

  void OnPointerClick(const PointerEventData&) override {
    if (IsUsable()) OnClick.Invoke();
  }
};

}  // namespace velmora
