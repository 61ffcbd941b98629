#pragma once

#include <optional>

#include "base/DateTime.h"
#include "core/framework/ClientCoreComponent.h"
#include "game/HotfixGameEventArgs.h"
#include "game/HotfixMain.h"
#include "game/network/MessageDispatcher.h"
#include "game/network/PacketHashCodeFilter.h"
#include "messages/Forward.h"

namespace velmora {

// The game's side of the connection: every request goes out through it and every message comes in through it.
class HotFixNetworkHelper : public ClientCoreComponent, public MessageDispatcher {
 public:
  // The connection has closed, for whatever reason.
  struct EANetWorkClose : HotfixGameEventArgs<EANetWorkClose> {};
  // A message of the game was too long to take and was stepped over. A screen that waits for it tells the player with
  // TellSkipped, so that it does not wait in silence.
  struct EAAnswerSkipped : HotfixGameEventArgs<EAAnswerSkipped> {
    int32_t MessageId = 0;
    int32_t Length = 0;
  };

  using Handles = Messages<Msg::NsHeartBeat>;

  void Init() override;

  // Sends the parked requests that are due.
  void Update(float deltaTime);
  using ClientCoreComponent::Update;

  void FreeSend() { m_CanSend = true; }
  void LockSend() { m_CanSend = false; }

  void Dispatch(const Msg::Packet& message, int64_t handlerId = 0);
  // The log's line of a message received, which Dispatch writes. Its content is made only when the line goes somewhere.
  static void LogReceived(const Msg::Packet& message);
  // A message of this id and length was stepped over for its size.
  void OnSkipped(int32_t messageId, int32_t length);

  // Forgets the alliance.
  void Clear() { m_LeagueId = 0; }
  void CloseNetWork();
  // Takes the alliance for the heads of later requests from `CurrentLeagueId`.
  void OnLeagueChange() {
    m_LeagueId = CurrentLeagueId();
    m_Filter.SetLeagueId(m_LeagueId);
  }

  void SendHeartBeat();
  void OnNetWorkClose(bool byServer = false);

  // The sessions in a row that the server ended soon after their snapshot, as it ends the older of two logins of one
  // account. A session that lasted starts the count again.
  int SessionsEndedSoon() const { return m_SessionsEndedSoon; }
  // The player asks to play here all the same: the next such end is forgiven, so that this client outlasts the other.
  void TakeSessionBack() { m_SessionsEndedSoon = -1; }
  void On(const Msg::NsHeartBeat& heartBeat);

  // Only the login's messages are delivered while this is false. The login clears it, and the snapshot sets it.
  bool IsMsgInitFinish = false;

  // app/ fills these two, since the alliance model and the forms are out of this folder's reach.
  Delegate<int64_t()> CurrentLeagueId;
  Action OpenWaitImage;
  // Says that the answer of this length was too long to take, and offers `back`, the way back from the screen that
  // waited for it.
  Delegate<void(int32_t length, const Action& back)> TellSkipped;

 private:
  // A request leaves through the models' request layer (models/RequestLayer.h), and the session's own (the login and
  // the questions at the start) through app/'s procedures; nothing else reaches these two.
  friend class RequestLayer;
  friend class ProcedureConnect;
  friend class InitMsgRequestor;
  friend struct NetworkTestAccess;
  // It leads OnSend to the channel.
  friend class VelmoraNetworkChannelHelper;

  // Takes the head and the body of every request that passed the gate and the filter. It leads to the channel, and
  // nothing but the channel's helper (and a test) sets or calls it, so that no screen sends past the two.
  Delegate<void(const Msg::Context&, const Msg::Packet&)> OnSend;

  // Through the send gate and the duplicate filter. The request is copied, and leaves in the next frame.
  void Send(const Msg::Packet& packet);
  // The same, but a repeat that the filter holds back goes out when the filter allows, instead of being dropped. When
  // the request leaves: now, or when its window ends.
  DateTime SendWhenAllowed(const Msg::Packet& packet);
  // A request about one cell or object of the world. It passes neither the gate nor the filter.
  void Send(const Msg::Packet& packet, int64_t grid) { InternalSend(packet, grid); }

  static constexpr int64_t kNoGrid = -1;

  void InternalSend(const Msg::Packet& packet, int64_t grid);
  void ForgetAccount();

  // Shorter sessions than this, when the server ends them, are counted in m_SessionsEndedSoon.
  static constexpr TimeSpan kShortSession = TimeSpan::FromSeconds(60);

  int64_t m_LeagueId = 0;
  std::optional<DateTime> m_SessionStart;
  int m_SessionsEndedSoon = 0;
  bool m_CanSend = true;
  Msg::PacketHashCodeFilter m_Filter;
};

}  // namespace velmora
