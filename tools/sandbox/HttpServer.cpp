#include "sandbox/HttpServer.h"

#include <httplib.h>

#include "base/Log.h"
#include "sandbox/Realm.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr const char* kLoopback = "127.0.0.1";
// A client keeps its connection open between requests (the chat's poll, once a second), and each connection that is
// kept holds one of the server's threads while it waits for the next request: this many clients at once, and the
// server waits this long for a request before it closes a connection. The exit waits as long for a client that is
// still connected.
constexpr size_t kThreads = 32;
constexpr time_t kKeptSeconds = 3;
constexpr size_t kMostRequestsOnAConnection = 100'000;

HttpRequest Convert(const httplib::Request& source) {
  HttpRequest request{.Path = source.path, .Fields = {source.params.begin(), source.params.end()}, .Body = source.body};
  for (const auto& [name, part] : source.files) request.Fields[name] = part.content;
  for (const auto& [name, value] : source.headers) request.Headers[ToLower(name)] = value;
  return request;
}

HttpReply Answer(Realm& realm, const HttpRoute& route, const HttpRequest& request) {
  try {
    return route.Handler(realm, request);
  } catch (const std::exception& error) {
    Log::Warning("The sandbox refused {0}: {1}", request.Path, error.what());
    return {error.what(), 400};
  }
}

int Bind(httplib::Server& server, int port) {
  // The library's own options would let two sandboxes share a port without a word.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
  if (bound < 0) throw ClientCoreException(Format("Cannot listen on port {0}.", port));
  return bound;
}

}  // namespace VELMORA_UNITY_ID

HttpServer::HttpServer(Realm& realm, std::mutex& realmMutex, int port) : m_Server(std::make_unique<httplib::Server>()) {
  for (const HttpRoute& route : realm.Routes()) {
    const auto serve = [&realm, &realmMutex, route](const httplib::Request& request, httplib::Response& response) {
      const std::lock_guard lock(realmMutex);
      const HttpReply reply = Answer(realm, route, Convert(request));
      if (reply.Status != 200) response.status = reply.Status;  // Left alone, it becomes 206 for a range.
      response.set_content(reply.Body, "application/octet-stream");
    };
    m_Server->Get(route.Pattern, serve).Post(route.Pattern, serve);
  }
  m_Server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
  m_Server->set_keep_alive_max_count(kMostRequestsOnAConnection).set_keep_alive_timeout(kKeptSeconds);
  m_Server->set_tcp_nodelay(true);

  m_Port = Bind(*m_Server, port);
  m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
  while (!m_Server->is_running()) std::this_thread::yield();  // Stopping has no effect before that.
}

HttpServer::~HttpServer() {
  m_Server->stop();
  m_Thread.join();
}

}  // namespace velmora::sandbox
