// The pages of the alliance window that are still to come.
#pragma once

#include "ui/widgets/TabBase.h"

namespace velmora {

// The alliance's rallies.
// TODO: the rallies of the alliance with their targets, waits and commanders, and the way to the legion window; until
// then the page says that it opens soon.
class LeagueTabLegion : public TabBase {
 public:
  explicit LeagueTabLegion(Handle<SceneObject> parent) : TabBase("LeagueTabLegion", std::move(parent), 2) {}

 protected:
  void OnInit() override {}
  // TODO: ask for the rallies and list them.
  void OnShow() override {}
  void OnHide() override {}
};

// The members' calls for help.
// TODO: the help requests of the members' queues, help for one or for all, and the bounty against its cap; until then
// the page says that it opens soon.
class LeagueHelpTab : public TabBase {
 public:
  explicit LeagueHelpTab(Handle<SceneObject> parent) : TabBase("LeagueHelpTab", std::move(parent), 3) {}

 protected:
  void OnInit() override {}
  // TODO: ask for the help list and show it.
  void OnShow() override {}
  void OnHide() override {}
};

}  // namespace velmora
