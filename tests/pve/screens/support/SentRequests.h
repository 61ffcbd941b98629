// The requests that a whole client sends, read field by field: the sandbox acts on some fields only, so a request
// can carry a wrong dungeon or row and every screen still look right.
#pragma once

#include <vector>

#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/support/NetworkTestAccess.h"

namespace velmora {

// Keeps a copy of each request on its way to the channel, from `Listen` on until it is destroyed. The game layer's
// network exists only once the client has logged in, so `Listen` comes after that; and the keeper is made after the
// client, so that it lets go of the channel first.
class SentRequests {
 public:
  SentRequests() = default;
  ~SentRequests() {
    if (m_Listening) NetworkTestAccess::ToChannel() = m_Channel;
  }
  SentRequests(const SentRequests&) = delete;
  SentRequests& operator=(const SentRequests&) = delete;

  void Listen() {
    m_Channel = NetworkTestAccess::ToChannel();
    m_Listening = true;
    NetworkTestAccess::ToChannel() = {kUnowned, [this](const Msg::Context& head, const Msg::Packet& body) {
                                        m_Sent.push_back(body.Clone());
                                        m_Channel(head, body);
                                      }};
  }

  // Those of one class, oldest first.
  template <class Request>
  std::vector<Request> Of() const {
    std::vector<Request> found;
    for (const auto& sent : m_Sent) {
      if (const auto request = sent.As<Request>()) found.push_back(*request);
    }
    return found;
  }

 private:
  Delegate<void(const Msg::Context&, const Msg::Packet&)> m_Channel;
  bool m_Listening = false;
  std::vector<Ref<Msg::Packet>> m_Sent;
};

}  // namespace velmora
