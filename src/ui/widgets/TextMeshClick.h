#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

namespace velmora {

// Reports the id of the link that was tapped in a rich text.
class TextMeshClick : public Behaviour, public IPointerHandler {
 public:
  VELMORA_COMPONENT(TextMeshClick)

  Handle<Text> LinkedText;
  Signal<const std::string&> OnClick;

  void OnPointerClick(const PointerEventData& event) override {
    if (const auto link = LinkedText ? LinkedText->LinkAt(event.Position) : std::nullopt) OnClick.Invoke(*link);
  }

 protected:
  void Remap(const CloneMap& map) override { map(LinkedText); }
};

}  // namespace velmora
