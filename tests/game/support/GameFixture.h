#pragma once

#include "core/support/CoreFixture.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"

namespace velmora {

// A fresh core with the game layer's bus, pools and network, as after a login. Requests are kept instead of sent.
class GameFixture : public CoreFixture {
 protected:
  GameFixture();

  // Encodes the message, reads it back and hands it to the dispatcher. Events that its handlers fire are delivered
  // in the next `Step`.
  void Receive(const Msg::Packet& message);

  // The requests of one class that have passed the gate and the filter, oldest first.
  template <class Request>
  std::vector<Request> Sent() const {
    std::vector<Request> requests;
    for (const SentRequest& sent : m_Sent) {
      if (const auto request = sent.Body.As<Request>()) requests.push_back(*request);
    }
    return requests;
  }
  // "NcLogin", and so on, in the order of sending.
  std::vector<std::string> SentNames() const;

  // From now on requests go to the real channel.
  void UseRealChannel();

  struct SentRequest {
    Ref<Msg::Packet> Body;
    int64_t GridId;
    int64_t LeagueId;
  };
  std::vector<SentRequest> m_Sent;

 private:
  Delegate<void(const Msg::Context&, const Msg::Packet&)> m_SendToChannel;
};

}  // namespace velmora
