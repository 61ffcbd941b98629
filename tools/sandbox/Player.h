#pragma once

#include <cstdint>

#include "messages/Session.h"
#include "messages/Snapshot.h"
#include "sandbox/SavedStates.h"

namespace velmora::sandbox {

class Realm;
class Session;

// One character, online or not.
class Player {
 public:
  // What the next login's snapshot says. Features keep their part current.
  Msg::PbUserInfo Info;
  Msg::PbBuildings Buildings;
  // Indexed by EMoneyType - 1. Change them through Economy.h, which tells the client.
  std::vector<int64_t> Moneys;
  // Starts with everything unlocked.
  bool IsVeteran = false;

  int64_t Id() const { return Info.UserId; }
  Realm& GetRealm() const { return *m_Realm; }
  int64_t Now() const;

  // What a feature keeps for this player beyond Info: a struct with VELMORA_SAVED.
  template <class T>
  T& State() {
    return m_States.Get<T>();
  }

  bool IsOnline() const { return m_Session != nullptr; }
  // Does nothing while the player is offline.
  void Push(const Msg::Packet& message);
  // The head of the request that is being handled.
  const Msg::Context& RequestHead() const { return m_RequestHead; }

  VELMORA_SAVED(Info, Buildings, Moneys, IsVeteran, m_States)

 private:
  friend class Realm;
  friend class Session;

  Realm* m_Realm = nullptr;
  Session* m_Session = nullptr;
  Msg::Context m_RequestHead;
  SavedStates m_States;
};

}  // namespace velmora::sandbox
