/*
 * Takes one client from login to play. A token becomes m_Ticket, then a user-info request or a new
 * character leads to the snapshot and sets m_Player, after which Receive hands requests to the
 * realm. Session and player point at each other: SendSnapshot ties them and Close unties them, so
 * both pointers must change together.
 */
#include "sandbox/Session.h"

#include "base/Log.h"
#include "sandbox/Realm.h"

namespace velmora::sandbox {

using namespace Msg;

void Session::Receive(const Context& head, const Packet& request) {
  if (m_IsClosed) return;
  const int32_t id = request.MessageId();
  // Heartbeats come first, so they are answered before the login and during a block too.
  if (id == NcHeartBeat::kId) {
    Send(NsHeartBeat({.ServerTicks = m_Realm.Now()}));
  } else if (m_Ticket && m_Realm.State<Accounts>().Blocked.contains(m_Ticket->UserId)) {
    // The connection stays open, silently, while the player reads the notice.
  } else if (m_Player) {
    Player& player = *m_Player;
    player.m_RequestHead = head;
    m_Realm.Handle(player, request);
  } else if (id == NcLogin::kId) {
    LogIn(static_cast<const NcLogin&>(request));
  } else if (id == NcRequestUserInfo::kId && m_Ticket) {
    RequestUserInfo(static_cast<const NcRequestUserInfo&>(request));
  } else if (id == NcCreateChar::kId && m_Ticket && !m_Realm.FindPlayer(m_Ticket->UserId)) {
    CreateCharacter(static_cast<const NcCreateChar&>(request).Name);
  } else {
    Log::Warning("The sandbox ignored {0}, which came before the login had finished.", request.Class().FullName);
  }
}

void Session::Send(const Packet& message) {
  if (!m_IsClosed) m_Send(message);
}

void Session::LogIn(const NcLogin& request) {
  Accounts& accounts = m_Realm.State<Accounts>();
  // Extracting removes the ticket, so a token logs in once.
  const auto ticket = accounts.Tickets.extract(request.Token);
  if (!ticket) {
    Log::Warning("The sandbox closed a connection whose login token it did not know.");
    return Close();
  }

  m_Ticket = ticket.mapped();
  // The exchange stands first, so that the flag is used up even when this account is blocked
  // already.
  if (std::exchange(accounts.BlockNextLogin, false) || accounts.Blocked.contains(m_Ticket->UserId)) {
    Block();
  } else {
    Send(NsLogin({.UserId = m_Ticket->UserId}));
  }
}

void Session::RequestUserInfo(const NcRequestUserInfo& request) {
  m_UserInfoRequest = request.ToBytes();
  if (const Ptr<Player> player = m_Realm.FindPlayer(m_Ticket->UserId)) {
    SendSnapshot(*player, false);
  } else if (m_Ticket->IsVeteran) {
    SendSnapshot(m_Realm.CreatePlayer(m_Ticket->UserId, "", true), false);
  } else {
    Send(NsNeedCreateChar());
  }
}

void Session::CreateCharacter(const std::string& name) {
  Player& player = m_Realm.CreatePlayer(m_Ticket->UserId, name, m_Ticket->IsVeteran);
  Send(NsNewAccount());
  SendSnapshot(player, true);
}

void Session::SendSnapshot(Player& player, bool isNewPlayer) {
  // Must precede the new link: Close clears the player's m_Session, and would wipe out this one if
  // it ran later.
  if (player.m_Session) player.m_Session->Close();  // The newer login wins.
  // Raised before the snapshot is built, so what listeners change in the player is in it.
  m_Realm.Raise(player, LoggingIn{});
  m_Player = &player;
  player.m_Session = this;
  Send(NsRespondUserInfo({.UserInfo = player.Info,
                          .Moneys = player.Moneys,
                          .Buildings = player.Buildings,
                          .ServerId = kServerId,
                          .IsNewPlayer = isNewPlayer,
                          .ServerTicks = m_Realm.Now()}));
}

bool Session::Block() {
  if (!m_Ticket) return false;
  m_Realm.State<Accounts>().Blocked.insert(m_Ticket->UserId);
  Send(NsBlock({.EndTick = m_Realm.Now() + kTicksPerDay}));
  return true;
}

void Session::Close() {
  // Set first, so that nothing sent by a listener to Left goes out here. The exchange below makes
  // a second Close, such as the destructor's, raise nothing.
  m_IsClosed = true;
  if (Player* player = std::exchange(m_Player, nullptr)) {
    player->m_Session = nullptr;
    m_Realm.Raise(*player, Left{});
  }
}

}  // namespace velmora::sandbox
