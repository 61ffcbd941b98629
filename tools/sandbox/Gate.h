#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "messages/Forward.h"

namespace velmora::sandbox {

class Realm;
struct Request;

// The game's TCP server, on a free port of the loopback. It never blocks and does nothing between calls.
class Gate {
 public:
  explicit Gate(Realm& realm);
  ~Gate();

  int Port() const;

  // Accepts connections and handles every request that has arrived.
  void Receive();
  // Writes what is waiting, and closes the connections that have ended.
  void Flush();

  // Ways to misbehave, for tests. They strike every connection now or, given the full name of a request, the next
  // connection that sends it, and before it is handled.
  void Drop(const std::string& atRequest);
  void Silence(const std::string& atRequest);
  void Resume();
  // Freezes the accounts that are logged in or, if there are none, the next to log in.
  void Block();
  void Push(const Msg::Packet& message);
  // Bytes as they stand, for a frame that no well-made message gives.
  void PushBytes(const std::string& bytes);

  // The full names of the latest requests, which are then forgotten.
  std::vector<std::string> TakeRequestLog();
  // The encoding of the latest user-info request on the newest connection that has sent one.
  std::string LatestUserInfoRequest() const;
  // Refuses unless a drop or a silence has struck at this request since the last call that named it.
  void TakeStrike(const std::string& request);

 private:
  struct Listener;
  struct Connection;

  void Serve(Connection& connection);
  void Handle(Connection& connection, const Request& request);

  Realm& m_Realm;
  std::unique_ptr<Listener> m_Listener;
  std::list<Connection> m_Connections;
  std::string m_DropAt;
  std::string m_SilenceAt;
  std::vector<std::string> m_RequestLog;
  std::vector<std::string> m_Strikes;
};

}  // namespace velmora::sandbox
