#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/net/HttpRequest.h"

namespace velmora {

// The desktop's link to a chat service over HTTP (docs/chat.md). It has one request under way at a time, so messages
// keep their order, and it asks for news while it has nothing else to do, on a connection that it keeps open.
class ChatConnection {
 public:
  struct Message {
    int Channel = 0;
    int64_t Sequence = 0;
    int Time = 0;
    std::string From;
    std::string To;
    std::string Data;
  };

  struct Login {
    std::string Address;
    std::string AppId;
    std::string User;
    std::string Token;
  };

  // The code is 0 for success, the status of a refusal, or kUnreachable.
  using Done = std::function<void(int code, const std::vector<Message>& messages)>;
  static constexpr int kUnreachable = -2;

  // It logs in by itself, and again whenever the service has been out of reach.
  explicit ChatConnection(Login login) : m_Login(std::move(login)) {}

  void Send(int channel, const std::string& to, const std::string& data, float timeoutSeconds, Done done);
  // The user's private messages, or a group's, before a sequence number; 0 for the latest.
  void PullHistory(const std::string& group, int64_t before, int limit, Done done);
  void Update();
  // The earliest time at which Update has anything to do: at once while a request is under way or waiting, the next
  // poll's time while it is idle, never once the service has refused it. Until then Update need not be called.
  DateTime NextUpdate() const;

  std::function<void(int code)> OnLogin;
  std::function<void()> OnLost;
  std::function<void(const Message&)> OnMessage;

 private:
  struct Call {
    const char* Path;
    WWWForm Form;
    Done OnDone;
    float TimeoutSeconds = 10;
  };

  WWWForm Credentials() const;
  void QueueLoginOrPoll();
  void Finish();

  const Login m_Login;
  HttpConnections m_Connections;
  std::deque<Call> m_Calls;
  Ref<HttpRequest> m_Request;
  bool m_IsLoggedIn = false;
  bool m_IsRefused = false;
  // The last sequence number that the service has told of.
  int64_t m_Cursor = 0;
  DateTime m_NextPoll;
};

}  // namespace velmora
