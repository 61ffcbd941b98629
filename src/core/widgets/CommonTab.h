#pragma once

#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "engine/ui/Toggle.h"

namespace velmora {

class CommonTabGroup;

// What a tab shows while it is on.
class CommonPage : public UIBehaviour {
 public:
  VELMORA_COMPONENT(CommonPage)

  bool IsOn() const { return m_IsOn; }
  void SetIsOn(bool on);

 private:
  bool m_IsOn = false;
};

// A toggle that shows a page and can be locked.
class CommonTab : public Toggle {
 public:
  VELMORA_COMPONENT(CommonTab)

  using PointerTabFunc = Delegate<void(CommonTab& tab, const PointerEventData& event)>;

  Handle<CommonPage> page;
  std::string tag;
  // Without one the tab cannot be locked.
  Handle<SceneObject> LockOverlay;
  // A click on the locked tab.
  Signal<CommonTab&> OnLock;

  Handle<CommonTabGroup> tabGroup() const;
  bool IsLocked() const { return m_IsLock; }
  void SetLock(bool lock);
  // Writes every text of the tab.
  void SetTabText(const ShownText& text);
  void AddTabClickEvent(PointerTabFunc handler) { m_OnTabClick.Add(std::move(handler)); }
  void RemoveTabClickEvent(const PointerTabFunc& handler) { m_OnTabClick.Remove(handler); }

  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void ShowState() override;
  void Remap(const CloneMap& map) override;

 private:
  Signal<CommonTab&, const PointerEventData&> m_OnTabClick;
  bool m_IsLock = false;
};

// Its tabs are those below it, shown or not, and those that were registered.
class CommonTabGroup : public ToggleGroup {
 public:
  VELMORA_COMPONENT(CommonTabGroup)

  using TurnOnCallback = Delegate<void(Handle<CommonTab> tab)>;

  Handle<CommonTab> curTab() const { return ActiveToggle().As<CommonTab>(); }
  std::vector<Handle<CommonTab>> Tabs() const;
  void RegisterTab(CommonTab& tab) { tab.SetGroup(this); }
  void UnregisterTab(CommonTab& tab) { tab.SetGroup(nullptr); }

  // These two ignore an absent tab.
  void AddSingleTabClickEvent(const Handle<CommonTab>& tab, const CommonTab::PointerTabFunc& handler);
  void RemoveSingleTabClickEvent(const Handle<CommonTab>& tab, const CommonTab::PointerTabFunc& handler);
  void AddTabsClickEvent(const CommonTab::PointerTabFunc& handler);
  void RemoveTabsClickEvent(const CommonTab::PointerTabFunc& handler);

  // An absent or locked tab is not turned on, but `onTurnOn` gets it all the same.
  void TurnTabOn(const Handle<CommonTab>& tab, const TurnOnCallback& onTurnOn = {});
  void TurnTabOn(std::string_view tag, const TurnOnCallback& onTurnOn = {});
  void SetTabTag(std::string tag, CommonTab& tab) { tab.tag = std::move(tag); }
};

}  // namespace velmora
