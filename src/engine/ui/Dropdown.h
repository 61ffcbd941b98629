#pragma once

#include <string>
#include <vector>

#include "base/Signal.h"
#include "engine/text/Markup.h"
#include "engine/ui/Selectable.h"

namespace velmora {

class Text;
class Toggle;

// Shows one of several options, and a list of them all while it is open.
class Dropdown : public Selectable, public IFocusHandler {
 public:
  VELMORA_COMPONENT(Dropdown)

  // Raised at once by every change of the chosen index.
  Signal<int> OnValueChanged;

  Handle<Text> Caption;
  Handle<SceneObject> List;
  // Hidden in the list, and copied for each option.
  Handle<Toggle> Item;

  const std::vector<Markup>& Options() const { return m_Options; }
  // Chooses the first, without an event. Plain words go in as Markup::Escaped.
  void SetOptions(std::vector<Markup> options);
  int Value() const { return m_Value; }
  void SetValue(int index);

  void Show();
  void Hide();

  void OnPointerClick(const PointerEventData&) override;
  void OnDeselect() override { Hide(); }
  // Back closes an open list, and goes no further.
  void OnKey(const KeyEvent& event) override;

 protected:
  void Remap(const CloneMap& map) override;
  void OnDisable() override;

 private:
  void AddItem(int index);
  void ShowCaption();

  std::vector<Markup> m_Options;
  int m_Value = 0;
  std::vector<Handle<SceneObject>> m_Items;
};

}  // namespace velmora
