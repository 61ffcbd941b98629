/*
 * Turns sends, history requests, logins and polls into calls of one queue and posts them one by
 * one. Update finishes the request under way, queues a login or a poll if nothing waits and the
 * time has come, and then starts the front call. That call stays in the queue until its answer is
 * read, when its Done hears the code and the messages. The login state, the cursor and the time of
 * the next poll decide what is queued next.
 */
#include "platform/desktop/ChatConnection.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

#include "base/Hex.h"
#include "base/Log.h"
#include "base/Strings.h"

namespace velmora {
namespace {

constexpr TimeSpan kPollInterval = TimeSpan::FromSeconds(1);
constexpr TimeSpan kRetryInterval = TimeSpan::FromSeconds(5);
constexpr int kStatusOk = 200;

// A time of the service's that no 32-bit count of seconds holds is clamped, with a warning.
int ReadTime(const nlohmann::json& json, int64_t sequence) {
  const int64_t time = json.get<int64_t>();
  // For example, -5 becomes 0 and 3000000000 becomes 2147483647. A time that is no number throws
  // instead, and Finish skips that entry.
  const int64_t clamped = std::clamp<int64_t>(time, 0, std::numeric_limits<int>::max());
  if (clamped != time)
    Log::Warning("Chat line {0} has the time {1}, which is clamped to {2}.", sequence, time, clamped);
  return static_cast<int>(clamped);
}

ChatConnection::Message ReadMessage(const nlohmann::json& json) {
  const int64_t sequence = json.at("seq");
  return {.Channel = json.at("channel"),
          .Sequence = sequence,
          .Time = ReadTime(json.at("time"), sequence),
          .From = json.at("from"),
          .To = json.at("to"),
          .Data = FromHex(json.at("data").get<std::string>())};
}

// A cursor that is no number costs neither the batch nor the place: the cursor moves past the lines that came.
int64_t ReadCursor(const nlohmann::json& answer, const std::vector<ChatConnection::Message>& messages, int64_t last) {
  const auto cursor = answer.find("cursor");
  if (cursor == answer.end()) return last;
  if (cursor->is_number_integer()) return cursor->get<int64_t>();
  int64_t highest = last;
  for (const auto& message : messages) highest = std::max(highest, message.Sequence);
  Log::Warning(
      "The chat service's cursor is no number ({0}); the {1} lines that came are kept, and it goes on after {2}",
      ForLog(cursor->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)), messages.size(), highest);
  return highest;
}

}  // namespace

WWWForm ChatConnection::Credentials() const {
  WWWForm form;
  form.AddField("appid", m_Login.AppId);
  form.AddField("guid", m_Login.User);
  form.AddField("token", m_Login.Token);
  return form;
}

void ChatConnection::Send(int channel, const std::string& to, const std::string& data, float timeoutSeconds,
                          Done done) {
  WWWForm form = Credentials();
  form.AddField("channel", std::to_string(channel));
  form.AddField("to", to);
  // The data may hold arbitrary bytes, so it travels as hex digits; ReadMessage turns them back.
  form.AddField("data", ToHex(data));
  m_Calls.push_back({"/chat/send", std::move(form), std::move(done), timeoutSeconds});
}

void ChatConnection::PullHistory(const std::string& group, int64_t before, int limit, Done done) {
  WWWForm form = Credentials();
  form.AddField("group", group);
  form.AddField("before", std::to_string(before));
  form.AddField("limit", std::to_string(limit));
  m_Calls.push_back({"/chat/history", std::move(form), std::move(done)});
}

void ChatConnection::Update() {
  // Finishing comes first, so the next call can start in this same Update, including one that a
  // Done has just queued.
  if (m_Request && m_Request->IsDone()) Finish();
  if (m_Request) return;
  if (m_Calls.empty() && !m_IsRefused && Clock::UtcNow() >= m_NextPoll) QueueLoginOrPoll();
  if (m_Calls.empty()) return;

  m_Request = HttpRequest::Post(m_Login.Address + m_Calls.front().Path, m_Calls.front().Form);
  m_Request->SetTimeout(m_Calls.front().TimeoutSeconds);
  m_Request->Send(m_Connections);
}

DateTime ChatConnection::NextUpdate() const {
  if (m_Request || !m_Calls.empty()) return DateTime();
  return m_IsRefused ? DateTime(std::numeric_limits<int64_t>::max()) : m_NextPoll;
}

void ChatConnection::QueueLoginOrPoll() {
  const auto done = [this](int code, const std::vector<Message>& messages) {
    const bool wasLoggedIn = std::exchange(m_IsLoggedIn, code == 0);
    // Only a positive code, an HTTP status, stops the logins and polls. After 403 none follows,
    // while kUnreachable (-2) leads to another login after five seconds. Calls from Send and
    // PullHistory still go out after a refusal.
    m_IsRefused = code > 0;
    m_NextPoll = Clock::UtcNow() + (m_IsLoggedIn ? kPollInterval : kRetryInterval);
    // While logged out, each attempt ends in OnLogin, failed ones too, and hands on no messages. A
    // failed poll ends in OnLost, and the next attempt is a login again.
    if (!wasLoggedIn) return OnLogin(code);
    if (!m_IsLoggedIn) return OnLost();
    for (const Message& message : messages) OnMessage(message);
  };
  WWWForm form = Credentials();
  if (m_IsLoggedIn) form.AddField("after", std::to_string(m_Cursor));
  m_Calls.push_back({m_IsLoggedIn ? "/chat/poll" : "/chat/login", std::move(form), done});
}

void ChatConnection::Finish() {
  const Ref<HttpRequest> request = std::exchange(m_Request, nullptr);
  // The call is taken apart and removed before its Done runs, so a Done may queue further calls
  // without disturbing the one being finished.
  const Done done = std::move(m_Calls.front().OnDone);
  const std::string path = m_Calls.front().Path;
  m_Calls.pop_front();
  if (!request->Error().empty()) return done(kUnreachable, {});
  if (request->Status() != kStatusOk) return done(request->Status(), {});

  std::vector<Message> messages;
  try {
    const auto answer = nlohmann::json::parse(request->Body());
    // One entry that is no message costs only itself: the rest are kept, and the cursor moves past it all the same.
    for (const auto& message : answer.value("messages", nlohmann::json::array())) {
      try {
        messages.push_back(ReadMessage(message));
      } catch (const nlohmann::json::exception& error) {
        Log::Warning("Skipped an entry of {0} that is no chat line ({1}): {2}", path, error.what(),
                     ForLog(message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
      }
    }
    m_Cursor = ReadCursor(answer, messages, m_Cursor);
  } catch (const nlohmann::json::exception&) {
    // An answer that is not a JSON object counts as unreachable, and the cursor stays where it
    // was.
    return done(kUnreachable, {});
  }
  done(0, messages);
}

}  // namespace velmora
