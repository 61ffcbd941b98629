#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace velmora {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  VELMORA_COMPONENT(Toggle)

  // Raised at once by every change, whether the player or the code makes it.
  Signal<bool> OnValueChanged;
  // Shown while on, and while off.
  Handle<SceneObject> CheckMark;
  Handle<SceneObject> UncheckedMark;

  bool IsOn() const { return m_IsOn; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  // The group it was given, else the nearest one above it.
  Handle<ToggleGroup> Group() const;
  void SetGroup(Handle<ToggleGroup> group);

  void OnPointerClick(const PointerEventData& event) override;

 protected:
  // Brings the marks in line with the state.
  virtual void ShowState();

  void Remap(const CloneMap& map) override;
  void OnEnable() override;

 private:
  void Set(bool on, bool notify);

  bool m_IsOn = false;
  Handle<ToggleGroup> m_Group;
};

// Keeps at most one of its toggles on.
class ToggleGroup : public UIBehaviour {
 public:
  VELMORA_COMPONENT(ToggleGroup)

  // Whether a tap on the toggle that is on switches it off.
  bool AllowSwitchOff = false;

  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Switches the others off.
  void NotifyToggleOn(const Toggle& toggle, bool notify = true);
  void SetAllTogglesOff();
  Handle<Toggle> ActiveToggle() const;

  std::vector<Handle<Toggle>> Members() const;

 private:
  NotCloned<std::vector<Handle<Toggle>>> m_Registered;
};

}  // namespace velmora
