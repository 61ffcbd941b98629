/*
 * Runs tabs that each switch a page and can be locked, gathered in a group. A click passes the
 * lock check, the toggle's own handling and the click listeners, and then the group turns the tab
 * on. ShowState carries the toggle's state to the page.
 */
#include "core/widgets/CommonTab.h"

#include "base/Containers.h"
#include "engine/ui/Text.h"

namespace velmora {

void CommonPage::SetIsOn(bool on) {
  // Set before the activation, so that code woken by it reads the new state from IsOn.
  m_IsOn = on;
  SetActive(on);
}

Handle<CommonTabGroup> CommonTab::tabGroup() const { return Group().As<CommonTabGroup>(); }

void CommonTab::SetLock(bool lock) {
  if (!LockOverlay || lock == m_IsLock) return;
  m_IsLock = lock;
  LockOverlay->SetActive(lock);
  // A tab locked while it is on stays on and loses only its check mark, which unlocking brings
  // back.
  if (IsOn() && CheckMark) CheckMark->SetActive(!lock);
}

void CommonTab::SetTabText(const ShownText& text) {
  for (const auto& label : Object().GetComponentsInChildren<Text>(true)) label->SetText(text);
}

void CommonTab::OnPointerClick(const PointerEventData& event) {
  // A locked tab tells OnLock alone; neither the toggle nor the click listeners hear of the click.
  if (m_IsLock) return OnLock.Invoke(*this);
  if (!IsUsable()) return;
  Toggle::OnPointerClick(event);
  m_OnTabClick.Invoke(*this, event);
  // A click listener may have destroyed this tab, and the lookup of the group needs a live one.
  if (IsDestroyed()) return;
  // TurnTabOn checks the lock again, so a listener that has just locked the tab keeps it from
  // being turned on.
  if (const auto group = tabGroup()) group->TurnTabOn(this);
}

void CommonTab::ShowState() {
  Toggle::ShowState();
  if (page) page->SetIsOn(IsOn());
}

void CommonTab::Remap(const CloneMap& map) {
  Toggle::Remap(map);
  map(page, LockOverlay);
}

std::vector<Handle<CommonTab>> CommonTabGroup::Tabs() const {
  std::vector<Handle<CommonTab>> tabs;
  for (const auto& toggle : Members()) {
    // The group may also hold plain toggles, which are left out.
    if (auto tab = toggle.As<CommonTab>()) tabs.push_back(std::move(tab));
  }
  return tabs;
}

void CommonTabGroup::AddSingleTabClickEvent(const Handle<CommonTab>& tab, const CommonTab::PointerTabFunc& handler) {
  if (tab) tab->AddTabClickEvent(handler);
}

void CommonTabGroup::RemoveSingleTabClickEvent(const Handle<CommonTab>& tab, const CommonTab::PointerTabFunc& handler) {
  if (tab) tab->RemoveTabClickEvent(handler);
}

void CommonTabGroup::AddTabsClickEvent(const CommonTab::PointerTabFunc& handler) {
  // Reaches the tabs of this moment; one registered later does not get the handler.
  for (const auto& tab : Tabs()) tab->AddTabClickEvent(handler);
}

void CommonTabGroup::RemoveTabsClickEvent(const CommonTab::PointerTabFunc& handler) {
  for (const auto& tab : Tabs()) tab->RemoveTabClickEvent(handler);
}

void CommonTabGroup::TurnTabOn(const Handle<CommonTab>& tab, const TurnOnCallback& onTurnOn) {
  if (tab && !tab->IsLocked()) tab->SetIsOn(true);
  onTurnOn(tab);
}

void CommonTabGroup::TurnTabOn(std::string_view tag, const TurnOnCallback& onTurnOn) {
  const auto tabs = Tabs();
  const auto tagged = FindIf(tabs, [tag](const Handle<CommonTab>& tab) { return tab->tag == tag; });
  // An unknown tag becomes an absent tab, so the callback still runs, with null.
  TurnTabOn(tagged ? *tagged : nullptr, onTurnOn);
}

VELMORA_DEFINE_COMPONENT(CommonPage);
VELMORA_DEFINE_COMPONENT(CommonTab);
VELMORA_DEFINE_COMPONENT(CommonTabGroup);

}  // namespace velmora
