/*
 * Keeps a toggle's state, its two marks and its group in step. Clicks and setters all end in Set,
 * which updates the state and marks, then has the group switch the other members off, then raises
 * the toggle's own signal. The group asks Members afresh each time, which joins the toggles below
 * it with those registered from elsewhere.
 */
#include "engine/ui/Toggle.h"

#include "base/Containers.h"

namespace velmora {

Handle<ToggleGroup> Toggle::Group() const { return m_Group ? m_Group : GetComponentInParent<ToggleGroup>(); }

void Toggle::SetGroup(Handle<ToggleGroup> group) {
  if (m_Group) m_Group->UnregisterToggle(*this);
  m_Group = group;
  if (!group) return;
  group->RegisterToggle(*this);
  if (m_IsOn) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  const auto group = Group();
  if (IsUsable() && !(m_IsOn && group && !group->AllowSwitchOff)) SetIsOn(!m_IsOn);
}

// The state is stored before the group is told. With A on and B clicked, A goes off and raises
// false first, then B raises true. Switching off does not call the group, so this cannot go round
// in circles.
void Toggle::Set(bool on, bool notify) {
  const bool changed = std::exchange(m_IsOn, on) != on;
  // Runs even without a change, so marks that disagree with the state are corrected.
  ShowState();
  if (!changed) return;
  if (const auto group = Group(); group && on) group->NotifyToggleOn(*this, notify);
  if (notify) OnValueChanged.Invoke(on);
}

void Toggle::ShowState() {
  if (CheckMark) CheckMark->SetActive(m_IsOn);
  if (UncheckedMark) UncheckedMark->SetActive(!m_IsOn);
}

void Toggle::Remap(const CloneMap& map) { map(CheckMark, UncheckedMark, m_Group); }

void Toggle::OnEnable() {
  // A cloned group starts without the registered list, so a toggle with an explicit group must
  // enter itself again.
  if (m_Group) m_Group->RegisterToggle(*this);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase(m_Registered, nullptr);
  if (!Contains(m_Registered, &toggle)) m_Registered.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) { std::erase(m_Registered, &toggle); }

// Hidden toggles count too: forms often choose a tab before they are shown.
std::vector<Handle<Toggle>> ToggleGroup::Members() const {
  auto members = Object().GetComponentsInChildren<Toggle>(true);
  // A child that was given to another group, or has a nearer group above it, is not a member here.
  std::erase_if(members, [this](const Handle<Toggle>& toggle) { return toggle->Group() != this; });
  for (const auto& toggle : m_Registered) {
    if (toggle && !Contains(members, toggle)) members.push_back(toggle);
  }
  return members;
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
  for (const auto& other : Members()) {
    // Members returned a copy, so handlers may register toggles during the loop, but a handle can
    // turn null meanwhile.
    if (!other || other == &toggle) continue;
    if (notify) {
      other->SetIsOn(false);
    } else {
      other->SetIsOnWithoutNotify(false);
    }
  }
}

void ToggleGroup::SetAllTogglesOff() {
  for (const auto& toggle : Members()) {
    if (toggle) toggle->SetIsOn(false);
  }
}

Handle<Toggle> ToggleGroup::ActiveToggle() const {
  for (const auto& toggle : Members()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

VELMORA_DEFINE_COMPONENT(Toggle);
VELMORA_DEFINE_COMPONENT(ToggleGroup);

}  // namespace velmora
