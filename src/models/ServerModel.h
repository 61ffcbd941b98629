#pragma once

#include "base/Log.h"
#include "core/framework/GameModel.h"
#include "game/HotfixGameEventArgs.h"
#include "game/HotfixMain.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"
#include "messages/Nested.h"

namespace velmora {

// Whether a message holds a record that it should. Logs when it does not.
template <class Record>
bool HasRecord(const Msg::Packet& message, const Msg::Nested<Record>& record) {
  if (!record) Log::Error("{0} lacks its {1}.", message.Class().Name(), TypeName<Record>());
  return static_cast<bool>(record);
}

// Base of a model that the server keeps current. `Self` lists its messages in `Handles` and has an `On` for each.
// Its OnClear forgets everything about the player, most simply with `*this = {}`.
template <class Self>
class ServerModel : public GameModel {
 protected:
  void OnInit() override { HotfixMain::Dispatcher().AddHandler(WhileAlive(), static_cast<Self*>(this)); }
};

}  // namespace velmora
