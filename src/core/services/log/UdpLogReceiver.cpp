/*
 * Receives log datagrams over UDP on a background thread and hands each decoded event to the
 * registered handlers. Start creates a Listener, which owns the socket, the asio context and the
 * thread; every finished receive goes through OnDatagram and then arms the next one. Handlers are
 * shared between threads under m_HandlersMutex, while m_TerminalInfos is touched only on the
 * listener's thread and so has no lock.
 */
#include "core/services/log/UdpLogReceiver.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <array>
#include <thread>

#include "base/Log.h"

namespace velmora::LogDll {

using asio::ip::udp;

std::string TerminalInfo::ID() const { return Format("{0}:{1}", IPAddress, Port); }
std::string TerminalInfo::ToString() const { return Format("{0}[{1}:{2}]", Name, IPAddress, Port); }

class UdpLogReceiver::Listener {
 public:
  explicit Listener(UdpLogReceiver& owner)
      : m_Owner(owner), m_Socket(m_Context, udp::endpoint(udp::v4(), static_cast<uint16_t>(owner.Port()))) {
    // With port 0 the bound port is known only now; it is kept so that LocalPort need not touch
    // the socket while the thread uses it.
    m_LocalPort = m_Socket.local_endpoint().port();
    // A receive must be pending before the thread starts, because run() returns at once when the
    // context has no work.
    Receive();
    m_Thread = std::jthread([this] { m_Context.run(); });
  }
  // Ends run() after the callback in progress; the thread member then joins before the socket and
  // the buffer go.
  ~Listener() { m_Context.stop(); }

  int LocalPort() const { return m_LocalPort; }

 private:
  void Receive() {
    m_Socket.async_receive_from(asio::buffer(m_Buffer), m_Sender, [this](std::error_code error, size_t size) {
      if (error) {
        Console::Write(Console::Kind::Error, "{0}", error.message());
      } else {
        // The view points into m_Buffer, so it is valid only until the next receive is armed.
        m_Owner.OnDatagram({m_Buffer.data(), size},
                           {.IPAddress = m_Sender.address().to_string(), .Port = m_Sender.port()});
      }
      // Re-armed after an error too, or the context would run out of work and the thread would
      // end. Only one receive is pending at a time, so m_Buffer and m_Sender stay untouched while
      // a datagram is handled.
      Receive();
    });
  }

  UdpLogReceiver& m_Owner;
  asio::io_context m_Context;
  udp::socket m_Socket;
  int m_LocalPort = 0;
  udp::endpoint m_Sender;
  // 65536 bytes exceed the largest UDP payload over IPv4, 65507, so no datagram is cut.
  std::array<char, 64 * 1024> m_Buffer;
  std::jthread m_Thread;  // Last, so that it is joined first.
};

UdpLogReceiver::UdpLogReceiver(int port) : m_Port(port) {}
UdpLogReceiver::~UdpLogReceiver() { Stop(); }

// Ids count up from 1, and the map is walked in id order, so handlers run in the order in which
// they were added.
int UdpLogReceiver::AddMessageReceived(MessageHandler handler) {
  const std::lock_guard lock(m_HandlersMutex);
  m_Handlers.emplace(++m_LastHandlerId, std::move(handler));
  return m_LastHandlerId;
}

void UdpLogReceiver::RemoveMessageReceived(int id) {
  const std::lock_guard lock(m_HandlersMutex);
  m_Handlers.erase(id);
}

void UdpLogReceiver::Start() {
  // If the port cannot be opened, the constructor throws before the assignment, and Started()
  // stays false.
  if (!Started()) m_Listener = std::make_unique<Listener>(*this);
}

void UdpLogReceiver::Stop() { m_Listener.reset(); }

int UdpLogReceiver::LocalPort() const { return Started() ? m_Listener->LocalPort() : 0; }

void UdpLogReceiver::OnDatagram(std::string_view datagram, TerminalInfo sender) {
  LoggingData data;
  try {
    data = LoggingData::FromDatagram(datagram);
  } catch (const DatagramError& error) {
    return Console::Write(Console::Kind::Error, "A datagram from {0} is no log event: {1}", sender.ID(), error.what());
  }

  std::unique_lock lock(m_HandlersMutex);
  // The handlers run from a copy, without the lock, so that one may add or remove handlers without
  // a deadlock. One removed meanwhile still gets this datagram.
  const auto handlers = m_Handlers;
  lock.unlock();
  if (handlers.empty()) return;

  sender.Name = data.UserName;
  // The first datagram from an address and port fixes the entry, including its name. Map nodes do
  // not move, so the reference holds while later terminals are added.
  const TerminalInfo& terminal = m_TerminalInfos.try_emplace(sender.ID(), sender).first->second;
  for (const auto& [id, handler] : handlers) {
    try {
      handler(terminal, data);
    } catch (const std::exception&) {
      // A subscriber's trouble is its own.
    }
  }
}

}  // namespace velmora::LogDll
