#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "game/HotfixGameEventArgs.h"
#include "game/network/MessageDispatcher.h"
#include "messages/LeagueServices.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/social/LeagueGiftBoxList.h"

namespace velmora {

// Every level of the alliance's chest, from the one the player has reached.
class LeagueGiftBoxListFormController : public UGuiFormController {
 public:
  using Self = LeagueGiftBoxListFormController;
  using Parameters = int;
  static Parameters Sample() { return 2; }
  // The chests are the table's; the player's own only scrolls the list to it.
  static constexpr bool kOpensEmpty = true;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  // Built at the first opening, one for each chest level.
  std::vector<Handle<SceneObject>> m_Items;
  LeagueGiftBoxListView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
