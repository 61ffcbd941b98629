// The whole client, logged in as the veteran, for the fuzz targets of what other players send: they hand it messages
// as though the server had passed them on, and open the screens that show them. An error that the client logs is its
// own way of leaving out what it cannot show. A crash, a sanitizer's report, an exception that gets out of a handler
// or a frame, and a screen that does not open or cannot be left all end the run.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>

#include "base/Log.h"
#include "base/Random.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/support/RandomMessage.h"
#include "ui/FormId.h"
#include "ui/UIExtension.h"

namespace velmora::fuzz {

// An input read as a byte that chooses, then pieces that each have a byte of length before them.
class Pieces {
 public:
  explicit Pieces(std::string_view input) : m_Rest(input) {}

  bool Empty() const { return m_Rest.empty(); }
  uint8_t Byte() {
    if (m_Rest.empty()) return 0;
    const auto byte = static_cast<uint8_t>(m_Rest.front());
    m_Rest.remove_prefix(1);
    return byte;
  }
  std::string_view Next() {
    const size_t length = Byte();
    const std::string_view piece = m_Rest.substr(0, length);
    m_Rest.remove_prefix(piece.size());
    return piece;
  }
  // All that is left, for the last piece.
  std::string_view Rest() { return std::exchange(m_Rest, {}); }

 private:
  std::string_view m_Rest;
};

// The message that the bytes encode, or, where they encode none, a random one of its class that they seed.
template <class Message>
Message Read(std::string_view bytes) {
  Message message;
  try {
    message.MergeFrom(bytes);
  } catch (const Msg::PacketParseError&) {
    Random random(static_cast<int>(std::hash<std::string_view>()(bytes)));
    message = *RandomMessage(Message::kClass, random).template As<Message>();
  }
  return message;
}

class ShownToPlayer {
 public:
  ShownToPlayer() {
    Console::SetPrintThreshold(Console::Kind::Exception);
    Play([this] {
      m_Player.WaitOpen("Loading", 30);
      m_Player.WaitClosed("Loading", 30);
      m_Player.Advance(3);
    });
  }

  // Runs one input's scene, and goes back to the harbour after it.
  void Play(const std::function<void()>& scene) {
    try {
      scene();
      m_Player.Advance(0.5f);
      m_Player.GoHome();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      std::abort();
    }
  }

  // As the network hands it on, from its bytes.
  static void Deliver(const Msg::Packet& message) {
    const Ref<Msg::Packet> received = message.Class().Create();
    received->MergeFrom(message.ToBytes());
    HotfixMain::NetHelper().Dispatch(*received);
  }

  void Open(FormId form, const UserData& userData = {}) {
    UIExtension::OpenUIForm(form, userData);
    m_Player.WaitOpen(std::string(EnumName(form)));
    m_Player.Advance(0.5f);
  }

  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
};

// The one client of a run, which every input goes on with. It belongs to the thread, not to the program: at exit a
// thread's own objects go before the program's, last made first, and the client's tear-down uses those that its start
// made, such as the engine's caches.
inline ShownToPlayer& TheClient() {
  thread_local ShownToPlayer client;
  return client;
}

}  // namespace velmora::fuzz

// libFuzzer times each input, and the login takes longer than one may: it comes first.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  velmora::fuzz::TheClient();
  return 0;
}
