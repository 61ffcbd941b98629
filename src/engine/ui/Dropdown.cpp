/*
 * Holds the options with one chosen index, and fills the open list afresh by copying the template
 * item for each option. A tap on a copy closes the list and then goes through SetValue, which
 * updates the caption and raises the event. Hide destroys the copies, whether a click, the back
 * key, lost focus or a disable has called for it.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace velmora {
namespace {

// Above every form.
constexpr int kListSortingOrder = 30'000;

}  // namespace

void Dropdown::SetOptions(std::vector<Markup> options) {
  Hide();
  m_Options = std::move(options);
  m_Value = 0;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  // With three options 7 becomes 2 and -1 becomes 0. Without options the upper bound is -1, and
  // the outer max brings it back to 0.
  index = std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1));
  if (std::exchange(m_Value, index) == index) return;
  ShowCaption();
  OnValueChanged.Invoke(index);
}

void Dropdown::Show() {
  Hide();
  for (int index = 0; index < std::ssize(m_Options); ++index) AddItem(index);
  const auto around = GetComponentInParent<Canvas>();
  const auto canvas = List->GetOrAddComponent<Canvas>();
  if (around) canvas->SetSortingLayer(around->SortingLayer());
  canvas->SortAt(kListSortingOrder);
  List->SetActive(true);
}

void Dropdown::Hide() {
  if (List) List->SetActive(false);
  for (const auto& item : std::exchange(m_Items, {})) {
    if (item) item->Destroy();
  }
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (List->ActiveSelf()) {
    Hide();
  } else if (IsUsable()) {
    Show();
  }
}

void Dropdown::OnKey(const KeyEvent& event) {
  if (event.Code != Key::Back || !List || !List->ActiveSelf()) return;
  Input::ConsumeKey(Key::Back);
  Hide();
}

void Dropdown::Remap(const CloneMap& map) { map(Caption, List, Item, m_Items); }

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

void Dropdown::AddItem(int index) {
  const auto item = Item->Object().Clone(Item->Object().Parent());
  m_Items.push_back(item);
  item->SetActive(true);
  if (const auto label = item->GetComponentInChildren<Text>()) label->SetText(m_Options[index]);
  const auto toggle = item->GetComponent<Toggle>();
  toggle->SetIsOnWithoutNotify(index == m_Value);
  // The toggle's new state does not matter: a tap on the option already chosen closes the list
  // too, and SetValue then raises nothing.
  toggle->OnValueChanged.Add(this, [this, index](bool) {
    Hide();
    SetValue(index);
  });
}

void Dropdown::ShowCaption() {
  if (Caption) Caption->SetText(m_Options.empty() ? Markup() : m_Options[m_Value]);
}

VELMORA_DEFINE_COMPONENT(Dropdown);

}  // namespace velmora
