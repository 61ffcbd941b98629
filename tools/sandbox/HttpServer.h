#pragma once

#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace velmora::sandbox {

class Realm;

// Serves the realm's routes on the loopback, on threads of its own. Handlers run with the mutex held.
class HttpServer {
 public:
  // Port 0 takes a free one. Throws if the port is in use.
  HttpServer(Realm& realm, std::mutex& realmMutex, int port);
  ~HttpServer();

  int Port() const { return m_Port; }

 private:
  std::unique_ptr<httplib::Server> m_Server;
  int m_Port;
  std::thread m_Thread;
};

}  // namespace velmora::sandbox
