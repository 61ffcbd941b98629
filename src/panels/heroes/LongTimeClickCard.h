#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace velmora {

// Opens a hero's details, read-only, when its card is held for longer than half a second; once for each press.
// The screen that shows the card sets the hero. In a template: `with="LongTimeClickCard"`.
class LongTimeClickCard : public Behaviour, public IPointerHandler {
 public:
  VELMORA_COMPONENT(LongTimeClickCard)

  static constexpr float kDownTime = 0.5f;

  // 0 or less opens nothing.
  int m_HeroId = 0;

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 protected:
  void Update() override;

 private:
  float m_DownTime = kDownTime;
  bool m_IsDown = false;
  float m_LastIsDownTime = 0;
};

}  // namespace velmora
