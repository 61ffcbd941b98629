#pragma once

#include <functional>
#include <optional>
#include <string>

#include "messages/Forward.h"
#include "sandbox/features/Accounts.h"

namespace velmora::sandbox {

class Player;
class Realm;

// One client's conversation with the gate: the login handshake, then requests passed on to the realm.
class Session {
 public:
  using Sender = std::function<void(const Msg::Packet&)>;

  Session(Realm& realm, Sender send) : m_Realm(realm), m_Send(std::move(send)) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() { Close(); }

  void Receive(const Msg::Context& head, const Msg::Packet& request);
  void Send(const Msg::Packet& message);

  // Freezes the account. False when nobody has logged in here yet.
  bool Block();
  void Close();
  bool IsClosed() const { return m_IsClosed; }
  // The encoding of the latest user-info request, empty before the first; tests read the device's description in it.
  const std::string& UserInfoRequest() const { return m_UserInfoRequest; }

 private:
  void LogIn(const Msg::NcLogin& request);
  void RequestUserInfo(const Msg::NcRequestUserInfo& request);
  void CreateCharacter(const std::string& name);
  void SendSnapshot(Player& player, bool isNewPlayer);

  Realm& m_Realm;
  Sender m_Send;
  std::optional<Accounts::Ticket> m_Ticket;
  Player* m_Player = nullptr;  // From the snapshot on.
  bool m_IsClosed = false;
  std::string m_UserInfoRequest;
};

}  // namespace velmora::sandbox
