#pragma once

#include <optional>
#include <string>

#include "base/UserData.h"
#include "core/framework/GameEventArgs.h"
#include "core/framework/GameModuleManager.h"
#include "core/framework/TaskPool.h"
#include "engine/net/WWWForm.h"

namespace velmora {

struct WebRequestStartEventArgs : GameEventArgs<WebRequestStartEventArgs> {
  int SerialId = 0;
  std::string WebRequestUri;
  velmora::UserData UserData;
};

// The server has answered, with whatever status.
struct WebRequestSuccessEventArgs : GameEventArgs<WebRequestSuccessEventArgs> {
  int SerialId = 0;
  std::string WebRequestUri;
  velmora::UserData UserData;
  std::string WebResponseBytes;

  const std::string& GetWebResponseBytes() const { return WebResponseBytes; }
};

struct WebRequestFailureEventArgs : GameEventArgs<WebRequestFailureEventArgs> {
  int SerialId = 0;
  std::string WebRequestUri;
  velmora::UserData UserData;
  std::string ErrorMessage;
};

// A GET, unless it has a body or a form to post. The body wins over the form.
struct WebRequestOptions {
  std::optional<std::string> PostData = {};
  std::optional<WWWForm> Form = {};
  int Priority = 0;
  velmora::UserData UserData = {};
};

// Carries out queued HTTP requests, highest priority first, and reports each on the core bus.
class WebRequestManager : public ClientCoreModule {
 public:
  struct WebRequestTask : ITask {
    std::string WebRequestUri;
    WebRequestOptions Options;
    float Timeout = 0;
  };

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override { m_TaskPool.Shutdown(); }

  // Gives the serial id that the request's events carry.
  int AddWebRequest(std::string webRequestUri, WebRequestOptions options = {});
  // No event follows.
  bool RemoveWebRequest(int serialId) { return static_cast<bool>(m_TaskPool.RemoveTask(serialId)); }
  void RemoveAllWebRequests() { m_TaskPool.RemoveAllTasks(); }

  int TotalAgentCount() const { return m_TaskPool.TotalAgentCount(); }
  int FreeAgentCount() const { return m_TaskPool.FreeAgentCount(); }
  int WorkingAgentCount() const { return m_TaskPool.WorkingAgentCount(); }
  int WaitingTaskCount() const { return m_TaskPool.WaitingTaskCount(); }

  // Unscaled seconds from the start of a request. It applies to those queued from now on.
  float Timeout = 30;

 protected:
  void AddWebRequestAgent();

 private:
  TaskPool<WebRequestTask> m_TaskPool;
  int m_NextSerialId = 0;
};

class WebRequestComponent : public ModuleComponent<WebRequestManager> {
 public:
  // One agent, so requests run strictly one after another.
  void Init() override { AddWebRequestAgent(); }
};

}  // namespace velmora
