#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/DateTime.h"
#include "base/Ref.h"
#include "engine/net/WWWForm.h"

namespace velmora {

// Keeps open the connections of the requests sent through it once their answers are in, so that the next request to
// the same host goes out on one of them while its server keeps it open (HTTP/1.1 keep-alive) instead of opening
// another. A connection is kept only after an answer that was read whole; one that the server has closed meanwhile,
// or that fails before any byte of the next answer, is opened afresh once. Dropping it closes what it keeps. It belongs
// to one thread at a time, with the requests sent through it.
class HttpConnections {
 public:
  HttpConnections();
  ~HttpConnections();
  HttpConnections(const HttpConnections&) = delete;
  HttpConnections& operator=(const HttpConnections&) = delete;

 private:
  friend class HttpRequest;
  struct Pool;

  std::shared_ptr<Pool> m_Pool;
};

// One request to an http, https or file address. It makes progress whenever IsDone is asked, and ends when it is
// dropped. It belongs to one thread at a time.
class HttpRequest {
 public:
  static Ref<HttpRequest> Get(std::string url);
  static Ref<HttpRequest> Post(std::string url, const WWWForm& form);
  static Ref<HttpRequest> Post(std::string url, std::string body);

  // How many requests of the process have been sent and are not done. While there are any, a driver on a virtual
  // clock waits in real time.
  static int PendingCount();
  // Carries every request that this thread has sent and not seen done until its answer has come in whole, or until
  // the time is up, without making any of them done: each still ends when its owner next asks IsDone. A driver on a
  // virtual clock calls it between frames, so that an answer lands in the same frame however slow the machine is.
  static void AwaitAnswers(std::chrono::milliseconds longest);

  explicit HttpRequest(const std::string& url);
  ~HttpRequest();

  // Before Send. A header replaces an earlier one of its name.
  void SetHeader(std::string_view name, std::string_view value);
  // Counted on the device's clock from Send; see the definition.
  void SetTimeout(float seconds);
  void Send();
  // Sends it on a connection that the set keeps, if one to its host is open, and gives the connection back to it
  // once the answer has been read whole.
  void Send(HttpConnections& connections);

  bool IsDone();
  // Blocks until it is done.
  void Wait();

  // Empty when the server has answered, with whatever status.
  const std::string& Error() const { return m_Error; }
  int Status() const { return m_Status; }
  // What has arrived so far.
  const std::string& Body() const { return m_Body; }
  int64_t DownloadedBytes() const { return std::ssize(m_Body); }

 private:
  struct Transfer;

  // A connection whose answer was not read whole is closed, never kept.
  void Finish(std::string error, bool isAnsweredWhole = false);

  std::unique_ptr<Transfer> m_Transfer;
  std::shared_ptr<HttpConnections::Pool> m_Pool;
  std::optional<TimeSpan> m_Timeout;
  DateTime m_SentAt;
  bool m_IsPending = false;
  bool m_IsDone = false;
  int m_Status = 0;
  std::string m_Error;
  std::string m_Body;
};

// The address with these fields appended to its query, each name and value encoded, as curl's URL parser builds it;
// empty, with a warning, for an address that is no URL.
std::string WithQuery(const std::string& address,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> fields);

}  // namespace velmora
