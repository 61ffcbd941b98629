/*
 * Carries out HTTP requests as tasks of a pool. AddWebRequest queues a task, and an agent then
 * sends it, polls it on each update and fires the event for its outcome. Setting Done on the task
 * is how the agent says that it has finished.
 */
#include "core/services/web/WebRequestComponent.h"

#include "base/Log.h"
#include "engine/net/HttpRequest.h"

namespace velmora {
namespace {

using WebRequestTask = WebRequestManager::WebRequestTask;

class WebRequestAgent final : public ITaskAgent<WebRequestTask> {
 public:
  Ref<WebRequestTask> Task() const override { return m_Task; }

  void Start(const Ref<WebRequestTask>& task) override {
    m_Task = task;
    m_WaitTime = 0;
    const WebRequestOptions& options = task->Options;
    WebRequestStartEventArgs::Fire(task->SerialId, task->WebRequestUri, options.UserData);

    // The optional is tested and not its text, so even an empty body makes this a POST.
    m_Request = options.PostData ? HttpRequest::Post(task->WebRequestUri, *options.PostData)
                : options.Form   ? HttpRequest::Post(task->WebRequestUri, *options.Form)
                                 : HttpRequest::Get(task->WebRequestUri);
    m_Request->Send();
  }

  void Update(float, float realElapseSeconds) override {
    m_WaitTime += realElapseSeconds;
    // The timeout counts only while the request is unfinished: with a limit of 30, an answer first
    // seen at 30.1 still succeeds.
    if (!m_Request->IsDone()) {
      if (m_WaitTime >= m_Task->Timeout) Fail("Timeout");
    } else if (!m_Request->Error().empty()) {
      Fail(m_Request->Error());
    } else {
      WebRequestSuccessEventArgs::Fire(m_Task->SerialId, m_Task->WebRequestUri, m_Task->Options.UserData,
                                       m_Request->Body());
      // Comes after the event, which still needs the body of the request that this lets go.
      Finish();
    }
  }

  void Reset() override {
    m_Request = nullptr;
    m_Task = nullptr;
  }

 private:
  // The message may belong to the request, so it is logged and sent before Finish drops that.
  void Fail(const std::string& errorMessage) {
    Log::Warning("Web request failure, web request serial id '{0}', web request uri '{1}', error message '{2}'.",
                 m_Task->SerialId, m_Task->WebRequestUri, errorMessage);
    WebRequestFailureEventArgs::Fire(m_Task->SerialId, m_Task->WebRequestUri, m_Task->Options.UserData, errorMessage);
    Finish();
  }

  // Keeps the task and only marks it; Reset is what lets go of it.
  void Finish() {
    m_Request = nullptr;
    m_Task->Done = true;
  }

  Ref<WebRequestTask> m_Task;
  Ref<HttpRequest> m_Request;
  float m_WaitTime = 0;
};

}  // namespace

void WebRequestManager::Update(float elapseSeconds, float realElapseSeconds) {
  m_TaskPool.Update(elapseSeconds, realElapseSeconds);
}

int WebRequestManager::AddWebRequest(std::string webRequestUri, WebRequestOptions options) {
  if (webRequestUri.empty()) throw ClientCoreException("Web request uri is invalid.");
  // Without an agent the request would wait in the queue and never be sent.
  if (TotalAgentCount() == 0) throw ClientCoreException("You must add web request agent first.");

  const auto task = MakeRef<WebRequestTask>();
  // Ids start at 0, so 0 is a valid id and no sign of failure.
  task->SerialId = m_NextSerialId++;
  task->Priority = options.Priority;
  task->WebRequestUri = std::move(webRequestUri);
  task->Options = std::move(options);
  task->Timeout = Timeout;
  m_TaskPool.AddTask(task);
  return task->SerialId;
}

// Defined here because the agent's class is local to this source file.
void WebRequestManager::AddWebRequestAgent() { m_TaskPool.AddAgent(MakeRef<WebRequestAgent>()); }

}  // namespace velmora
