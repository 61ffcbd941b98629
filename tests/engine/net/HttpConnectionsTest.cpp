#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/DateTime.h"
#include "engine/net/HttpRequest.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;
using testing::IsEmpty;

// What the server does with its first connection once it has answered the first request on it.
enum class Then { KeepsOpen, Closes, ClosesOnTheNextRequest };

// A server on the loopback that answers every whole request with its count and the connection's, and counts the
// connections that it accepted and that the client closed. It never blocks: the test drives it by turns with the
// request, on one thread.
class LoopbackServer {
 public:
  explicit LoopbackServer(Then then, bool cutsFirstAnswer = false) : m_Then(then), m_CutsFirstAnswer(cutsFirstAnswer) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(m_Listener, 8), 0);
    getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
    m_Url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/chat/poll";
  }

  ~LoopbackServer() {
    for (const Connection& connection : m_Connections) {
      if (connection.IsOpen) close(connection.Socket);
    }
    close(m_Listener);
  }

  const std::string& Url() const { return m_Url; }
  int Accepted() const { return std::ssize(m_Connections); }
  // The request line and the headers of every request, in the order they came.
  const std::vector<std::string>& Heads() const { return m_Heads; }
  int ClosedByClient() const { return m_ClosedByClient; }

  void Serve() {
    for (int socket; (socket = accept4(m_Listener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
      m_Connections.push_back({.Socket = socket});
    }
    for (int index = 0; index < Accepted(); ++index) {
      Connection& connection = m_Connections[index];
      if (!connection.IsOpen) continue;
      char buffer[4096];
      ssize_t count = 0;
      while ((count = recv(connection.Socket, buffer, sizeof buffer, 0)) > 0) connection.Received.append(buffer, count);
      if (count == 0) {
        Close(connection);
        ++m_ClosedByClient;
        continue;
      }
      while (connection.IsOpen && TakeRequest(connection)) Answer(connection, index + 1);
    }
  }

 private:
  struct Connection {
    int Socket = -1;
    bool IsOpen = true;
    int Requests = 0;
    std::string Received;
  };

  // Takes a whole request off what the connection received, if one is there.
  bool TakeRequest(Connection& connection) {
    const size_t headEnd = connection.Received.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::string head = connection.Received.substr(0, headEnd);
    constexpr std::string_view kLength = "Content-Length: ";
    const size_t field = head.find(kLength);
    const size_t length = field == std::string::npos ? 0 : std::stoul(head.substr(field + kLength.size()));
    if (connection.Received.size() < headEnd + 4 + length) return false;
    connection.Received.erase(0, headEnd + 4 + length);
    ++connection.Requests;
    m_Heads.push_back(head);
    return true;
  }

  void Answer(Connection& connection, int number) {
    const bool isFirst = number == 1;
    if (isFirst && connection.Requests == 2 && m_Then == Then::ClosesOnTheNextRequest) return Close(connection);
    const std::string body = "answer " + std::to_string(++m_Answered) + " on connection " + std::to_string(number);
    std::string bytes = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n";
    bytes += m_CutsFirstAnswer && m_Answered == 1 ? body.substr(0, body.size() / 2) : body;
    EXPECT_EQ(send(connection.Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
    if (isFirst && connection.Requests == 1 && m_Then == Then::Closes) Close(connection);
  }

  static void Close(Connection& connection) {
    close(connection.Socket);
    connection.IsOpen = false;
  }

  const Then m_Then;
  const bool m_CutsFirstAnswer;
  int m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  std::string m_Url;
  std::vector<Connection> m_Connections;
  std::vector<std::string> m_Heads;
  int m_Answered = 0;
  int m_ClosedByClient = 0;
};

// Serves and asks by turns until the condition holds. No game time passes meanwhile. Only five minutes without it end
// the wait, as a hang, so that a loaded machine is never taken for one.
bool WaitFor(LoopbackServer& server, const std::function<bool()>& condition) {
  for (int tries = 0; tries < 300'000; ++tries) {
    server.Serve();
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

Ref<HttpRequest> Poll(LoopbackServer& server, HttpConnections* connections) {
  auto request = HttpRequest::Post(server.Url(), "after=0");
  if (connections != nullptr) {
    request->Send(*connections);
  } else {
    request->Send();
  }
  EXPECT_TRUE(WaitFor(server, [&] { return request->IsDone(); }));
  EXPECT_THAT(request->Error(), IsEmpty());
  return request;
}

TEST(HttpConnections, KeepOneConnectionForRequestsOneAfterAnother) {
  LoopbackServer server(Then::KeepsOpen);
  std::optional<HttpConnections> connections(std::in_place);
  EXPECT_EQ(Poll(server, &*connections)->Body(), "answer 1 on connection 1");
  EXPECT_EQ(Poll(server, &*connections)->Body(), "answer 2 on connection 1");

  // A request sent on its own neither takes the kept connection nor keeps its own once it is done, though its owner
  // still holds it.
  const Ref<HttpRequest> alone = Poll(server, nullptr);
  EXPECT_EQ(alone->Body(), "answer 3 on connection 2");
  EXPECT_TRUE(WaitFor(server, [&] { return server.ClosedByClient() == 1; }));

  EXPECT_EQ(Poll(server, &*connections)->Body(), "answer 4 on connection 1");
  connections.reset();
  EXPECT_TRUE(WaitFor(server, [&] { return server.ClosedByClient() == 2; }));
  EXPECT_EQ(server.Accepted(), 2);
}

// A request on a kept connection is made from what it was given alone: nothing of the request before it goes out again.
TEST(HttpConnections, SendNothingOfTheRequestBefore) {
  LoopbackServer server(Then::KeepsOpen);
  HttpConnections connections;
  const auto post = HttpRequest::Post(server.Url(), "after=0");
  post->SetHeader("X-Fleet", "Brine");
  post->Send(connections);
  ASSERT_TRUE(WaitFor(server, [&] { return post->IsDone(); }));
  const auto get = HttpRequest::Get(server.Url());
  get->Send(connections);
  ASSERT_TRUE(WaitFor(server, [&] { return get->IsDone(); }));
  EXPECT_EQ(get->Body(), "answer 2 on connection 1");
  ASSERT_EQ(server.Heads().size(), 2u);
  EXPECT_THAT(server.Heads()[0], testing::AllOf(testing::StartsWith("POST "), HasSubstr("X-Fleet: Brine")));
  EXPECT_THAT(server.Heads()[1], testing::StartsWith("GET "));
  EXPECT_THAT(server.Heads()[1], testing::Not(testing::AnyOf(HasSubstr("X-Fleet"), HasSubstr("Content-Length"))));
}

// Whether the client sees the close before it sends or only when no answer comes, the request goes out once more, on
// a new connection, and is answered once.
TEST(HttpConnections, OpenAfreshWhatTheServerClosed) {
  for (const Then then : {Then::Closes, Then::ClosesOnTheNextRequest}) {
    SCOPED_TRACE(then == Then::Closes ? "closed after the answer" : "closed when the next request came");
    LoopbackServer server(then);
    HttpConnections connections;
    EXPECT_EQ(Poll(server, &connections)->Body(), "answer 1 on connection 1");
    const Ref<HttpRequest> second = Poll(server, &connections);
    EXPECT_EQ(second->Status(), 200);
    EXPECT_EQ(second->Body(), "answer 2 on connection 2");
    EXPECT_EQ(Poll(server, &connections)->Body(), "answer 3 on connection 2");
    EXPECT_EQ(server.Accepted(), 2);
  }
}

// The rest of a cut answer would be read as the start of the next one.
TEST(HttpConnections, NeverReuseAConnectionWhoseAnswerWasNotReadWhole) {
  for (const bool timesOut : {false, true}) {
    SCOPED_TRACE(timesOut ? "timed out" : "dropped");
    LoopbackServer server(Then::KeepsOpen, /*cutsFirstAnswer=*/true);
    HttpConnections connections;
    {
      auto cut = HttpRequest::Post(server.Url(), "after=0");
      cut->SetTimeout(10);
      cut->Send(connections);
      ASSERT_TRUE(WaitFor(server, [&] { return !cut->IsDone() && cut->DownloadedBytes() > 0; }));
      if (timesOut) {
        Clock::Advance(TimeSpan::FromSeconds(11));
        ASSERT_TRUE(cut->IsDone());
        EXPECT_THAT(cut->Error(), HasSubstr("Timeout"));
      }
    }
    EXPECT_EQ(Poll(server, &connections)->Body(), "answer 2 on connection 2");
    EXPECT_TRUE(WaitFor(server, [&] { return server.ClosedByClient() == 1; }));
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
