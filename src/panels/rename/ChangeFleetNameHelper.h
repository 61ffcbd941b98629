#pragma once

#include <string>

#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"

namespace velmora {

// Renames the admiral, whose name is the player's.
class ChangeFleetNameHelper {
 public:
  // At each entry into the game, so that the random names follow the language.
  static void Init();
  // Empty when the tables have no names in this language.
  static std::string RandomName();
  // A player who has never chosen a name cannot dismiss the dialog, unless he cannot pay for the name and would be
  // held in it. `isGuide` adds the tutorial's highlight.
  static void OpenChangeName(bool isGuide);

  using Handles = Messages<Msg::NsChangeName>;
  static void On(const Msg::NsChangeName&);

 private:
  static void InitRandomName();
  static void OnChangeNameConfirm(const std::string& name);
};

}  // namespace velmora
