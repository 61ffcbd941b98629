// The kinds of item by which the hold and the shops sort what they list, each on a tab of its own.
#pragma once

#include "base/OrderedMap.h"
#include "base/Trackable.h"

namespace velmora {

class CommonTab;

enum class EItemTypeTab { Resource = 0, SpeedUP = 1, Battle = 2, Hero = 3, Other = 4, Num = 5 };

// A form's five tabs, and the same by kind in the order in which the form registers them with its tab group.
struct ItemTabs {
  Handle<CommonTab> Resource;
  Handle<CommonTab> Speedup;
  Handle<CommonTab> Battle;
  Handle<CommonTab> Hero;
  Handle<CommonTab> Other;
  OrderedMap<EItemTypeTab, Handle<CommonTab>> ByKind;

  // Names each tab by the kind of item it lists, as the hold does.
  void NameByKindOfItem() const;

  // Of a form whose template holds the five.
  template <class View>
  static ItemTabs Of(const View& view) {
    ItemTabs tabs{view.Resource, view.Speedup, view.Battle, view.Hero, view.Other, {}};
    tabs.ByKind.insert({EItemTypeTab::Battle, tabs.Battle});
    tabs.ByKind.insert({EItemTypeTab::Hero, tabs.Hero});
    tabs.ByKind.insert({EItemTypeTab::Other, tabs.Other});
    tabs.ByKind.insert({EItemTypeTab::Resource, tabs.Resource});
    tabs.ByKind.insert({EItemTypeTab::SpeedUP, tabs.Speedup});
    return tabs;
  }
};

}  // namespace velmora
