#pragma once

#include <mutex>
#include <string>

#include "sandbox/Gate.h"
#include "sandbox/HttpServer.h"
#include "sandbox/Realm.h"

namespace velmora::sandbox {

// A realm with its gate and its HTTP server.
class Server {
 public:
  Server(Realm& realm, int httpPort);

  // Handles what has arrived, moves the clock and sends what is due.
  void Step(int64_t ticks);
  // Runs one of the commands of docs/sandbox.md and returns its output. Throws with the reason.
  std::string Execute(const std::string& line);
  void Save();

 private:
  std::string Dispatch(const std::string& command, const std::string& rest);

  Realm& m_Realm;
  std::mutex m_Mutex;
  Gate m_Gate;
  HttpServer m_Http;
};

}  // namespace velmora::sandbox
