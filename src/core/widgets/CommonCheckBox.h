/*
 * Declares a check box that works through a button on its own object, enabling and disabling it
 * along with itself.
 */
#pragma once

#include "core/widgets/CommonButton.h"

namespace velmora {

class CommonCheckBox : public UIBehaviour {
 public:
  VELMORA_COMPONENT(CommonCheckBox)

  // Raised by the player's clicks only.
  Signal<bool> OnChange;
  // Optional: without it only the flag changes.
  Handle<SceneObject> CheckImage;

  bool IsChecked() const { return m_bCheck; }
  void SetCheck(bool check);

 protected:
  void OnAttached() override;
  void Remap(const CloneMap& map) override { map(CheckImage, m_Button); }
  void Awake() override;
  void OnEnable() override { m_Button->SetEnabled(true); }
  void OnDisable() override;

 private:
  void Flip();

  // OnAttached has to set this before Awake and OnEnable run, as they use it directly.
  Handle<CommonButton> m_Button;
  bool m_bCheck = false;
};

}  // namespace velmora
