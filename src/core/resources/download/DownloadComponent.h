#pragma once

#include <cstdint>
#include <string>

#include "base/Signal.h"
#include "base/UserData.h"
#include "core/framework/GameEventArgs.h"
#include "core/framework/GameModuleManager.h"
#include "core/framework/TaskPool.h"
#include "core/resources/download/DownloadCounter.h"

namespace velmora {

struct DownloadInfo {
  int SerialId = 0;
  std::string DownloadPath;
  std::string DownloadUri;
  int64_t CurrentLength = 0;  // Counts what an earlier attempt left.
  velmora::UserData UserData;
};

struct DownloadStartEventArgs : GameEventArgs<DownloadStartEventArgs>, DownloadInfo {};
struct DownloadUpdateEventArgs : GameEventArgs<DownloadUpdateEventArgs>, DownloadInfo {};
// The server has answered, with whatever status: checking the content is up to the caller.
struct DownloadSuccessEventArgs : GameEventArgs<DownloadSuccessEventArgs>, DownloadInfo {};
struct DownloadFailureEventArgs : GameEventArgs<DownloadFailureEventArgs>, DownloadInfo {
  std::string ErrorMessage;
};

// Downloads files. Each goes to a temporary file beside its target, from whose end a later attempt resumes, and
// replaces the target only when it is complete.
class DownloadManager : public ClientCoreModule {
 public:
  static constexpr int kDefaultPriority = 0;

  static std::string TemporaryPath(const std::string& downloadPath);

  int Priority() const override { return 80; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Gives the serial id that the download's notifications carry.
  int AddDownload(std::string downloadPath, std::string downloadUri, int priority = kDefaultPriority,
                  UserData userData = {});
  // The temporary file stays, and no notification follows.
  bool RemoveDownload(int serialId) { return static_cast<bool>(m_TaskPool.RemoveTask(serialId)); }
  void RemoveAllDownload() { m_TaskPool.RemoveAllTasks(); }

  int TotalAgentCount() const { return m_TaskPool.TotalAgentCount(); }
  int FreeAgentCount() const { return m_TaskPool.FreeAgentCount(); }
  int WorkingAgentCount() const { return m_TaskPool.WorkingAgentCount(); }
  int WaitingTaskCount() const { return m_TaskPool.WaitingTaskCount(); }
  float CurrentSpeed() const { return m_DownloadCounter.CurrentSpeed(); }

  // Unscaled seconds of silence after which a download fails. It applies to those queued from now on.
  float Timeout = 1800;
  // Bytes that arrive before they are written to the temporary file. It applies to those queued from now on.
  int FlushSize = 1024 * 1024;

  // Raised at once. The same records go over the core bus a frame later.
  Signal<const DownloadStartEventArgs&> DownloadStart;
  Signal<const DownloadUpdateEventArgs&> DownloadUpdate;
  Signal<const DownloadSuccessEventArgs&> DownloadSuccess;
  Signal<const DownloadFailureEventArgs&> DownloadFailure;

 protected:
  void AddDownloadAgent();

 private:
  class DownloadAgent;

  struct DownloadTask : ITask {
    DownloadInfo Info;
    float Timeout = 0;
    int FlushSize = 0;
  };

  TaskPool<DownloadTask> m_TaskPool;
  DownloadCounter m_DownloadCounter;
  int m_NextSerialId = 0;
};

class DownloadComponent : public ModuleComponent<DownloadManager> {
 public:
  void Init() override;
};

}  // namespace velmora
