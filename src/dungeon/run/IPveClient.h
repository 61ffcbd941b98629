#pragma once

#include <string>

#include "base/Trackable.h"
#include "dungeon/run/EventManager.h"

namespace velmora::pve {

class Pve;

// The run's only way out: the battle screen, or a test. The run does not own it.
class IPveClient : public Trackable {
 public:
  // Set by the run when it binds the client.
  Handle<Pve> pve;

  // Called once, when the client is bound: the moment to subscribe to the events of ClientEvents.h.
  virtual void InitBattleEvent() = 0;
  // Delivers the queued client events. Every Pve::Update starts with it.
  virtual void UpdateEvent() = 0;
  virtual void FireEvent(BaseEvent event) = 0;
  virtual void FireEventNow(const BaseEvent& event) = 0;
  // The last step of a restore.
  virtual void RestorePveClient(Pve& restored) = 0;
  // An accepted input, as the line of JSON that the server is sent.
  virtual void Record(std::string input) = 0;
};

}  // namespace velmora::pve
