#pragma once

#include <optional>
#include <string>

#include "base/Signal.h"
#include "engine/scene/Behaviour.h"

namespace velmora {

// Reveals a text in the Text of its object, one character at a time.
class Typewriter : public Behaviour {
 public:
  VELMORA_COMPONENT(Typewriter)

  static constexpr float kDefaultTypeSpeed = 0.2f;

  // Seconds for each character.
  float TypeSpeed = kDefaultTypeSpeed;
  Signal<> OnComplete;

  void SetContent(std::string_view text);

 protected:
  void Start() override;
  void Update() override;

 private:
  // Set while typing.
  std::optional<std::u32string> m_Words;
  float m_Timer = 0;
};

}  // namespace velmora
