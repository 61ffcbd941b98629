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

}  // namespace velmora
