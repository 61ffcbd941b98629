/*
 * Passes the realm's clock on to the player, and the player's messages to its session.
 */
#include "sandbox/Player.h"

#include "sandbox/Realm.h"
#include "sandbox/Session.h"

namespace velmora::sandbox {

int64_t Player::Now() const { return m_Realm->Now(); }

void Player::Push(const Msg::Packet& message) {
  if (m_Session) m_Session->Send(message);
}

}  // namespace velmora::sandbox
