#pragma once

#include "core/widgets/CommonButton.h"

namespace velmora {

class ScrollView;

// A button that swallows the drags that start on it, and clicks only when tapped.
class HeroImgButton : public CommonButton, public IDragHandler {
 public:
  VELMORA_COMPONENT(HeroImgButton)

  void OnBeginDrag(const PointerEventData&) override { CancelLongPress(); }
  void OnPointerClick(const PointerEventData& event) override;
};

// The same, but its drags move a list. Unlike an ordinary button in a list it stays pressed until the finger lifts.
class PveBattleButton : public HeroImgButton {
 public:
  VELMORA_COMPONENT(PveBattleButton)

  // Without one, the nearest around the button.
  Handle<ScrollView> ScrollRect;

  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void Remap(const CloneMap& map) override;
  void OnDisable() override;

 private:
  Handle<ScrollView> List() const;

  Handle<ScrollView> m_Dragged;
};

}  // namespace velmora
