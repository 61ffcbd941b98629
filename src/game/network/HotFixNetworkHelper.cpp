#include "game/network/HotFixNetworkHelper.h"

#include <array>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "core/world/events/WorldEvents.h"
#include "game/network/HeartBeatClock.h"
#include "game/network/NetworkChannel.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "messages/Snapshot.h"

namespace velmora {
namespace {

// What may be handled before the snapshot has filled the models.
constexpr std::array kLoginMessages{Msg::NsLogin::kId,          Msg::NsRespondUserInfo::kId, Msg::NsSyncUserAttr::kId,
                                    Msg::NsNeedCreateChar::kId, Msg::NsNewAccount::kId,      Msg::NsBlock::kId};

// Every message received is logged. These bounds keep one long text, such as a board entry, or a long list from
// filling the log, and the bytes fields, which may hold another player's letter, show only their size.
constexpr Msg::Packet::JsonLimits kLogged{.Text = 256, .Total = 8192};

}  // namespace

void HotFixNetworkHelper::Init() {
  WorldEvents::EALeagueChange::Subscribe(this, &HotFixNetworkHelper::OnLeagueChange);
  AddHandler(this);
}

void HotFixNetworkHelper::Send(const Msg::Packet& packet) {
  if (!m_CanSend) {
    Log::Warning("try send {0} but login Not complete!", packet.Class().Name());
  } else if (m_Filter.CanSend(packet)) {
    InternalSend(packet, kNoGrid);
  }
}

DateTime HotFixNetworkHelper::SendWhenAllowed(const Msg::Packet& packet) {
  const DateTime leaves = m_Filter.AllowedAt(packet);
  if (!m_CanSend) {
    Log::Warning("try send {0} but login Not complete!", packet.Class().Name());
  } else if (m_Filter.CanSend(packet, /*park=*/true)) {
    InternalSend(packet, kNoGrid);
  }
  return leaves;
}

void HotFixNetworkHelper::InternalSend(const Msg::Packet& packet, int64_t grid) {
  const Msg::Context head(
      {.GridId = grid, .LeagueId = m_LeagueId, .MsgId = packet.MessageId(), .MsgSize = packet.CalculateSize()});
  OnSend(head, packet);
}

void HotFixNetworkHelper::Update(float deltaTime) {
  for (const Ref<Msg::Packet>& packet : m_Filter.TakeDue(deltaTime)) InternalSend(*packet, kNoGrid);
}

void HotFixNetworkHelper::LogReceived(const Msg::Packet& message) {
  if (!Log::Writes(InternalLogLevel::Info)) return;
  Log::Info("Receive packet name:{0} id:{1} context:{2}", message.Class().Name(), message.MessageId(),
            message.ToJson(kLogged));
}

void HotFixNetworkHelper::Dispatch(const Msg::Packet& message, int64_t handlerId) {
  const int32_t id = message.MessageId();
  LogReceived(message);
  if (id == Msg::NsRespondUserInfo::kId) {
    IsMsgInitFinish = true;
    m_SessionStart = Clock::UtcNow();
  }
  if (IsMsgInitFinish || Contains(kLoginMessages, id)) {
    CallHandlers(message, handlerId);
  } else {
    Log::Warning("Discard Receive Msg {0} before NsRespondUserInfo", message.Class().Name());
  }
}

// Before the snapshot no screen waits for anything but the login, which has its own time-out.
void HotFixNetworkHelper::OnSkipped(int32_t messageId, int32_t length) {
  if (IsMsgInitFinish) EAAnswerSkipped::Fire(messageId, length);
}

void HotFixNetworkHelper::CloseNetWork() {
  HotfixMain::NetworkChannel().Close();
  ForgetAccount();
}

void HotFixNetworkHelper::OnNetWorkClose(bool byServer) {
  if (const auto start = std::exchange(m_SessionStart, std::nullopt)) {
    if (Clock::UtcNow() - *start >= kShortSession) {
      m_SessionsEndedSoon = 0;
    } else if (byServer) {
      Log::Warning("The server ended a session soon after its login, {0} in a row.", ++m_SessionsEndedSoon);
    }
  }
  ForgetAccount();
  EANetWorkClose::Fire();
  FreeSend();
}

// The next connection may belong to another player.
void HotFixNetworkHelper::ForgetAccount() {
  Clear();
  m_Filter.Reset();
  AppStatic<HeartBeatClock>().Reset();
}

void HotFixNetworkHelper::SendHeartBeat() { Send(Msg::NcHeartBeat()); }

void HotFixNetworkHelper::On(const Msg::NsHeartBeat& heartBeat) {
  AppStatic<HeartBeatClock>().Report(heartBeat.ServerTicks);
}

}  // namespace velmora
