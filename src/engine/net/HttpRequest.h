#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/DateTime.h"
#include "base/Ref.h"
#include "engine/net/WWWForm.h"

namespace velmora {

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

  void Finish(std::string error);

  std::unique_ptr<Transfer> m_Transfer;
  std::optional<TimeSpan> m_Timeout;
  DateTime m_SentAt;
  bool m_IsPending = false;
  bool m_IsDone = false;
  int m_Status = 0;
  std::string m_Error;
  std::string m_Body;
};

}  // namespace velmora
