#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "core/services/log/LoggingData.h"

namespace velmora::LogDll {

// A client that has sent events.
struct TerminalInfo {
  std::string ID() const;
  std::string ToString() const;
  bool operator==(const TerminalInfo& other) const { return ID() == other.ID(); }

  std::string Name;
  std::string IPAddress;
  int Port = 0;
};

// For a developer's tool: collects what the UDP appenders of running clients send. The client never creates one.
class UdpLogReceiver {
 public:
  using MessageHandler = std::function<void(const TerminalInfo&, const LoggingData&)>;

  // With port 0 the system picks one.
  explicit UdpLogReceiver(int port);
  ~UdpLogReceiver();

  // Handlers run on the receiver's own thread, and must not stop it. Any thread may add and remove them.
  int AddMessageReceived(MessageHandler handler);
  void RemoveMessageReceived(int id);

  // Listens on all local addresses. Throws when the port is taken.
  void Start();
  // No handler runs after this has returned.
  void Stop();
  bool Started() const { return m_Listener != nullptr; }
  int Port() const { return m_Port; }
  // The port of the open socket.
  int LocalPort() const;

 private:
  class Listener;

  void OnDatagram(std::string_view datagram, TerminalInfo sender);

  const int m_Port;
  std::mutex m_HandlersMutex;
  std::map<int, MessageHandler> m_Handlers;
  int m_LastHandlerId = 0;
  std::map<std::string, TerminalInfo> m_TerminalInfos;  // Of the listener's thread.
  std::unique_ptr<Listener> m_Listener;
};

}  // namespace velmora::LogDll
