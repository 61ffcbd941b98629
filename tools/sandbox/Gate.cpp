/*
 * Runs the server by polling: Receive accepts sockets, reads what has arrived and cuts it into
 * requests, and each goes through Handle to its connection's conversation. What the conversation
 * sends is only queued in Output, and reaches the socket at the next Flush. Closing likewise only
 * marks the conversation, and Flush removes the connection. The faults for tests act on the same
 * path, at once or when Handle meets the named request.
 */
#include "sandbox/Gate.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <netinet/tcp.h>

#include "base/Log.h"
#include "sandbox/Frames.h"
#include "sandbox/Realm.h"
#include "sandbox/Session.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using Tcp = asio::ip::tcp;

constexpr size_t kMaxLoggedRequests = 1000;

}  // namespace VELMORA_UNITY_ID

struct Gate::Listener {
  // The sockets need a context, but nothing runs it, as they are only used through direct,
  // non-blocking calls.
  asio::io_context Io;
  Tcp::acceptor Acceptor{Io, Tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
};

// Must stay at one address, because the conversation's callback holds this; the list builds it in
// place and never moves it.
struct Gate::Connection {
  Connection(Realm& realm, Tcp::socket socket)
      : Socket(std::move(socket)), Conversation(realm, [this](const Msg::Packet& message) { Queue(message); }) {
    asio::error_code ignored;  // A socket that is already dead shows it on the first read.
    Socket.non_blocking(true, ignored);
    Socket.set_option(Tcp::no_delay(true), ignored);
  }

  void Queue(const Msg::Packet& message) {
    if (!IsSilent) AppendFrame(Output, message);
  }

  // False at the end of the stream.
  bool Read() {
    // Acknowledging at once releases what a client without no_delay is holding back, so that a step misses nothing.
    const int on = 1;
    // Linux does not keep this option for good, so it is set again before each read.
    setsockopt(Socket.native_handle(), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);

    asio::error_code error;
    while (!error) {
      char buffer[16 * 1024];
      Input.append(buffer, Socket.read_some(asio::buffer(buffer), error));
    }
    // A live socket that has run dry ends the loop with would_block; any other error, the end of
    // the stream included, gives false.
    return error == asio::error::would_block;
  }

  void Write() {
    asio::error_code error;
    while (!Output.empty() && !error) Output.erase(0, Socket.write_some(asio::buffer(Output), error));
    // After would_block the unsent rest stays in Output for the next Flush.
    if (error && error != asio::error::would_block) Conversation.Close();
  }

  Tcp::socket Socket;
  std::string Input;
  std::string Output;
  bool IsSilent = false;
  // Declared last, so that the Output and IsSilent that Queue uses outlive it.
  Session Conversation;
};

Gate::Gate(Realm& realm) : m_Realm(realm), m_Listener(std::make_unique<Listener>()) {
  m_Listener->Acceptor.non_blocking(true);
}

Gate::~Gate() = default;

// The acceptor was bound to port 0, so the number that the system chose is read back from it.
int Gate::Port() const { return m_Listener->Acceptor.local_endpoint().port(); }

void Gate::Receive() {
  for (asio::error_code error; !error;) {
    Tcp::socket socket = m_Listener->Acceptor.accept(error);
    if (!error) m_Connections.emplace_back(m_Realm, std::move(socket));
  }
  for (Connection& connection : m_Connections) Serve(connection);
}

void Gate::Serve(Connection& connection) {
  bool isOpen = connection.Read();
  try {
    // Runs even when Read has met the end, so requests that arrived whole before it are still
    // handled.
    while (const auto request = TakeRequest(connection.Input)) {
      if (request->Body) Handle(connection, *request);
    }
  } catch (const std::exception& error) {
    Log::Error("The sandbox closed a connection: {0}", error.what());
    isOpen = false;
  }
  if (!isOpen) connection.Conversation.Close();
}

void Gate::Handle(Connection& connection, const Request& request) {
  const std::string name(request.Body->Class().FullName);
  Log::Info("Sandbox got {0} {1}", name, request.Body->ToJson());
  if (m_RequestLog.size() == kMaxLoggedRequests) m_RequestLog.erase(m_RequestLog.begin());
  m_RequestLog.push_back(name);

  if (name == m_DropAt) {
    // Cleared before anything else, so one call of Drop strikes one request; the strike is noted
    // for TakeStrike.
    m_DropAt.clear();
    m_Strikes.push_back(name);
    connection.Conversation.Close();
  } else if (name == m_SilenceAt) {
    m_SilenceAt.clear();
    m_Strikes.push_back(name);
    connection.IsSilent = true;
  }
  // A silent connection still has its requests read and logged, but they are not handled, and
  // Resume does not bring them back.
  if (!connection.IsSilent) connection.Conversation.Receive(request.Head, *request.Body);
}

void Gate::Flush() {
  // Writing comes before the removal, so a closed conversation gets one try at sending its last
  // output.
  for (Connection& connection : m_Connections) connection.Write();
  m_Connections.remove_if([](const Connection& connection) { return connection.Conversation.IsClosed(); });
}

void Gate::Drop(const std::string& atRequest) {
  m_DropAt = atRequest;
  if (!atRequest.empty()) return;
  for (Connection& connection : m_Connections) connection.Conversation.Close();
}

void Gate::Silence(const std::string& atRequest) {
  m_SilenceAt = atRequest;
  if (!atRequest.empty()) return;
  for (Connection& connection : m_Connections) connection.IsSilent = true;
}

void Gate::Resume() {
  m_SilenceAt.clear();
  for (Connection& connection : m_Connections) connection.IsSilent = false;
}

void Gate::Block() {
  bool blockedAny = false;
  // The |= does not stop at the first success, so each connection is asked. A success also cancels
  // a block that was waiting for the next login.
  for (Connection& connection : m_Connections) blockedAny |= connection.Conversation.Block();
  m_Realm.State<Accounts>().BlockNextLogin = !blockedAny;
}

void Gate::Push(const Msg::Packet& message) {
  Require(!m_Connections.empty(), "Nobody is connected.");
  for (Connection& connection : m_Connections) connection.Conversation.Send(message);
}

void Gate::PushBytes(const std::string& bytes) {
  Require(!m_Connections.empty(), "Nobody is connected.");
  for (Connection& connection : m_Connections) {
    // These bytes bypass Queue, so the silence has to be checked here.
    if (!connection.IsSilent) connection.Output += bytes;
  }
}

std::vector<std::string> Gate::TakeRequestLog() { return std::exchange(m_RequestLog, {}); }

std::string Gate::LatestUserInfoRequest() const {
  // New connections join at the back, so the search runs from there.
  for (auto connection = m_Connections.rbegin(); connection != m_Connections.rend(); ++connection) {
    if (!connection->Conversation.UserInfoRequest().empty()) return connection->Conversation.UserInfoRequest();
  }
  throw Refusal("No open connection has asked for its user's information.");
}

void Gate::TakeStrike(const std::string& request) {
  const auto strike = std::ranges::find(m_Strikes, request);
  if (strike == m_Strikes.end()) throw Refusal("Nothing has struck at " + request + ".");
  // Removes one entry only: two strikes at the same request satisfy two calls.
  m_Strikes.erase(strike);
}

}  // namespace velmora::sandbox
