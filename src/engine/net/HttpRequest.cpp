#include "engine/net/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"

namespace velmora {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kPollMilliseconds = 50;
// A transfer that has not ended in this much of the machine's time has hung, whatever the device's clock says.
constexpr long kLongestRealMilliseconds = 300'000;
// Idle multi handles that one set of kept connections holds, for that many requests under way at once.
constexpr int kMostIdleHandles = 4;

std::atomic<int> pendingCount;

// The transfers that are sent and not yet seen done, with the thread that owns each.
struct PendingTransfers {
  std::mutex mutex;
  std::map<CURLM*, std::thread::id> owners;
};

PendingTransfers& Pending() {
  static PendingTransfers pending;
  return pending;
}

size_t AppendTo(char* data, size_t, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, count);
  return count;
}

}  // namespace

namespace {

// Idle handles of one kind, the last given back taken first. One given back to a closed pool, or beyond the pool's
// room, is cleaned up.
template <typename Handle, Handle* (*Open)(), void (*Reset)(Handle*), void (*CleanUp)(Handle*)>
struct IdleHandles {
  Handle* Take() {
    if (idle.empty()) return Open();
    Handle* handle = idle.back();
    idle.pop_back();
    return handle;
  }

  void Give(Handle* handle, bool isOpen) {
    if (isOpen && std::ssize(idle) < kMostIdleHandles) {
      Reset(handle);
      idle.push_back(handle);
    } else {
      CleanUp(handle);
    }
  }

  void Clear() {
    for (Handle* handle : idle) CleanUp(handle);
    idle.clear();
  }

  std::vector<Handle*> idle;
};

void KeepMultiAsItIs(CURLM*) {}
void CleanUpMulti(CURLM* multi) { curl_multi_cleanup(multi); }

}  // namespace

// Connections live in the connection cache of the multi handle that carried their transfers, so a set of kept
// connections is a set of idle multi handles. Reusing one also spares the socket pair that curl makes for each. The
// transfers' own handles are kept too, with their options reset, so that a request does not make and fill a new one.
struct HttpConnections::Pool {
  ~Pool() { Close(); }

  void Close() {
    isOpen = false;
    multis.Clear();
    easies.Clear();
  }

  bool isOpen = true;
  IdleHandles<CURLM, curl_multi_init, KeepMultiAsItIs, CleanUpMulti> multis;
  IdleHandles<CURL, curl_easy_init, curl_easy_reset, curl_easy_cleanup> easies;
};

HttpConnections::HttpConnections() : m_Pool(std::make_shared<Pool>()) {}

// A request still under way keeps the pool, and closes its connection when it ends.
HttpConnections::~HttpConnections() { m_Pool->Close(); }

struct HttpRequest::Transfer {
  ~Transfer() {
    Release(nullptr);
    curl_easy_cleanup(easy);
    curl_slist_free_all(headerList);
  }

  // Takes the transfer off its multi handle, which goes back to the pool, with the connection in its cache, or is
  // closed with it. A handle given back to the pool is not this transfer's any more.
  void Release(HttpConnections::Pool* pool) {
    if (multi == nullptr) return;
    curl_multi_remove_handle(multi, easy);
    if (pool != nullptr) {
      pool->multis.Give(multi, pool->isOpen);
      pool->easies.Give(std::exchange(easy, nullptr), pool->isOpen);
    } else {
      curl_multi_cleanup(multi);
    }
    multi = nullptr;
  }

  // Everything that the request was given, on a handle that may have carried other requests before.
  void Configure(std::string& body) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendTo);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (postData) {
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postData->data());
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postData->size()));
    }
    if (timeoutMilliseconds > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    for (const auto& [name, value] : headers) {
      headerList = curl_slist_append(headerList, Format("{0}: {1}", name, value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
  }

  // From Send until the transfer has ended, unless the set of kept connections takes it back.
  CURL* easy = nullptr;
  // From Send until the transfer has ended.
  CURLM* multi = nullptr;
  std::string url;
  std::map<std::string, std::string> headers;
  curl_slist* headerList = nullptr;
  std::optional<std::string> postData;
  long timeoutMilliseconds = 0;
};

Ref<HttpRequest> HttpRequest::Get(std::string url) { return MakeRef<HttpRequest>(url); }

Ref<HttpRequest> HttpRequest::Post(std::string url, const WWWForm& form) {
  const auto request = Post(std::move(url), form.Data());
  request->SetHeader("Content-Type", "application/x-www-form-urlencoded");
  return request;
}

Ref<HttpRequest> HttpRequest::Post(std::string url, std::string body) {
  const auto request = Get(std::move(url));
  request->m_Transfer->postData = std::move(body);
  request->SetHeader("Content-Type", "application/octet-stream");
  return request;
}

int HttpRequest::PendingCount() { return pendingCount; }

void HttpRequest::AwaitAnswers(std::chrono::milliseconds longest) {
  std::vector<CURLM*> mine;
  {
    PendingTransfers& pending = Pending();
    const std::lock_guard lock(pending.mutex);
    for (const auto& [multi, owner] : pending.owners) {
      if (owner == std::this_thread::get_id()) mine.push_back(multi);
    }
  }
  const auto deadline = std::chrono::steady_clock::now() + longest;
  for (CURLM* multi : mine) {
    // A transfer that has ended keeps its message for IsDone to read.
    for (int running = 1; running > 0 && std::chrono::steady_clock::now() < deadline;) {
      if (curl_multi_perform(multi, &running) != CURLM_OK) break;
      if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
  }
}

HttpRequest::HttpRequest(const std::string& url) : m_Transfer(std::make_unique<Transfer>()) { m_Transfer->url = url; }

HttpRequest::~HttpRequest() { Finish({}); }

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  m_Transfer->headers[std::string(name)] = value;
}

// The time allowed is the device's clock's, as every other wait of the client is: on a frozen clock (tests and
// journeys) a slow machine makes no answer late. The machine's own time ends only a transfer that has hung.
void HttpRequest::SetTimeout(float seconds) {
  m_Timeout = TimeSpan::FromSeconds(seconds);
  m_Transfer->timeoutMilliseconds = std::max(kLongestRealMilliseconds, static_cast<long>(ToInt(seconds * 1000)));
}

void HttpRequest::Send() {
  if (m_IsPending || m_IsDone) return;
  Transfer& transfer = *m_Transfer;
  transfer.easy = m_Pool ? m_Pool->easies.Take() : curl_easy_init();
  transfer.Configure(m_Body);
  transfer.multi = m_Pool ? m_Pool->multis.Take() : curl_multi_init();
  curl_multi_add_handle(transfer.multi, transfer.easy);
  m_SentAt = Clock::UtcNow();
  m_IsPending = true;
  ++pendingCount;
  const std::lock_guard lock(Pending().mutex);
  Pending().owners[transfer.multi] = std::this_thread::get_id();
}

void HttpRequest::Send(HttpConnections& connections) {
  if (m_IsPending || m_IsDone) return;
  m_Pool = connections.m_Pool;
  Send();
}

bool HttpRequest::IsDone() {
  if (!m_IsPending) return m_IsDone;
  int count = 0;
  if (const CURLMcode code = curl_multi_perform(m_Transfer->multi, &count); code != CURLM_OK) {
    Finish(curl_multi_strerror(code));
  } else if (const CURLMsg* done = curl_multi_info_read(m_Transfer->multi, &count)) {
    long status = 0;
    curl_easy_getinfo(m_Transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    m_Status = static_cast<int>(status);
    const bool isWhole = done->data.result == CURLE_OK;
    Finish(isWhole ? "" : curl_easy_strerror(done->data.result), isWhole);
  } else if (m_Timeout && Clock::UtcNow() - m_SentAt >= *m_Timeout) {
    Finish(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
  }
  return m_IsDone;
}

void HttpRequest::Wait() {
  Send();
  while (!IsDone()) curl_multi_poll(m_Transfer->multi, nullptr, 0, kPollMilliseconds, nullptr);
}

void HttpRequest::Finish(std::string error, bool isAnsweredWhole) {
  if (std::exchange(m_IsPending, false)) {
    --pendingCount;
    const std::lock_guard lock(Pending().mutex);
    Pending().owners.erase(m_Transfer->multi);
  }
  // Nothing is read after the end, so the connection is given back or closed at once.
  m_Transfer->Release(isAnsweredWhole ? m_Pool.get() : nullptr);
  m_IsDone = true;
  m_Error = std::move(error);
}

std::string WithQuery(const std::string& address,
                      std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
  // What fails here is the address that the configuration gave; it may hold a key, so it is not logged.
  const auto failed = [] {
    Log::Warning("An address to call cannot be put together: it is no URL");
    return std::string();
  };
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return failed();
  for (const auto& [name, value] : fields) {
    const std::string field = std::string(name) + "=" + std::string(value);
    if (curl_url_set(url.get(), CURLUPART_QUERY, field.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE) != CURLUE_OK)
      return failed();
  }
  char* built = nullptr;
  if (curl_url_get(url.get(), CURLUPART_URL, &built, 0) != CURLUE_OK || !built) return failed();
  std::string result(built);
  curl_free(built);
  return result;
}

}  // namespace velmora
