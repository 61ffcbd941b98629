/*
 * Starts the game layer on top of the core and puts a recorder where the network helper hands
 * requests to its channel. Incoming messages enter at the dispatcher, so tests need no socket.
 */
#include "game/support/GameFixture.h"

#include "core/launch/HotfixComponent.h"
#include "game/HotfixEventComponent.h"
#include "game/HotfixObjectPool.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Session.h"

namespace velmora {

GameFixture::GameFixture() {
  GameComponentManager::StartComponent<HotfixEventComponent>();
  GameComponentManager::StartComponent<HotfixObjectPoolComponent>();
  HotfixMain::StartNetwork();
  GameCore::Hotfix().UpdateAction = &HotfixMain::Update;

  HotFixNetworkHelper& netHelper = HotfixMain::NetHelper();
  // Without this the dispatcher discards messages other than the login's until a snapshot arrives.
  netHelper.IsMsgInitFinish = true;
  // Copied out before the next statement overwrites it.
  m_SendToChannel = NetworkTestAccess::ToChannel(netHelper);
  NetworkTestAccess::ToChannel(netHelper) = {this, [this](const Msg::Context& head, const Msg::Packet& body) {
                                               // Cloned because the body is only lent for the call,
                                               // while m_Sent is read later.
                                               m_Sent.push_back({body.Clone(), head.GridId, head.LeagueId});
                                             }};
}

void GameFixture::Receive(const Msg::Packet& message) {
  const Ref<Msg::Packet> received = message.Class().Create();
  // Going through bytes means handlers see only what survives encoding.
  received->MergeFrom(message.ToBytes());
  HotfixMain::NetHelper().Dispatch(*received);
}

std::vector<std::string> GameFixture::SentNames() const {
  std::vector<std::string> names;
  for (const SentRequest& sent : m_Sent) names.emplace_back(sent.Body->Class().Name());
  return names;
}

void GameFixture::UseRealChannel() { NetworkTestAccess::ToChannel() = m_SendToChannel; }

}  // namespace velmora
