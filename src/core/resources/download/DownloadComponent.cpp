#include "core/resources/download/DownloadComponent.h"

#include <filesystem>

#include "base/Files.h"
#include "base/Log.h"
#include "engine/net/HttpRequest.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kDownloadAgentCount = 3;

[[noreturn]] void Refuse(const char* what, const fs::path& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::generic_category()));
}

// The bytes go to a file of the client's own, made if need be: a link there is removed, its target untouched, and a
// FIFO, a folder or a second name of another file kept aside, so that a download neither waits on one nor writes
// outside its folder. Gives the length that the file has then.
int64_t AppendToFile(const fs::path& path, std::string_view bytes) {
  AppendedFile file = AppendedFile::Open(path);
  if (!file) Refuse("cannot claim", path);
  if (!file.Append(bytes)) Refuse("cannot write", path);
  return file.Size();
}

template <class Event>
void Report(const Signal<const Event&>& signal, const Event& event) {
  signal.Invoke(event);
  Event::Fire(event);
}

}  // namespace

// A listener may remove the download from within any report, which resets the agent.
class DownloadManager::DownloadAgent final : public ITaskAgent<DownloadTask> {
 public:
  explicit DownloadAgent(DownloadManager& manager) : m_Manager(manager) {}

  Ref<DownloadTask> Task() const override { return m_Task; }

  void Start(const Ref<DownloadTask>& task) override {
    m_Task = task;
    m_WaitTime = 0;
    try {
      m_StartLength = PrepareTemporaryFile();
    } catch (const fs::filesystem_error& error) {
      Fail(error.what());
      return;
    }
    task->Info.CurrentLength = m_SavedLength = m_StartLength;
    Report(m_Manager.DownloadStart, {{}, task->Info});
    if (m_Task != task) return;

    m_Request = HttpRequest::Get(task->Info.DownloadUri);
    if (m_StartLength > 0) m_Request->SetHeader("Range", Format("bytes={0}-", m_StartLength));
    m_Request->Send();
  }

  void Update(float, float realElapseSeconds) override {
    m_WaitTime += realElapseSeconds;
    const bool isDone = m_Request->IsDone();
    const bool isComplete = isDone && m_Request->Error().empty();
    bool hasAdvanced = false;
    try {
      hasAdvanced = ReceiveNewBytes(isDone);
      if (isComplete && !RenameOwnFile(TemporaryPath(m_Task->Info.DownloadPath), m_Task->Info.DownloadPath)) {
        Refuse("cannot rename", m_Task->Info.DownloadPath);
      }
    } catch (const fs::filesystem_error& error) {
      // The file holds what the failed write left of its bytes, which is where the next attempt goes on: writing
      // them again would put part of them in twice.
      GiveUp(error.what());
      return;
    }

    if (isComplete) {
      Finish();
      Report(m_Manager.DownloadSuccess, {{}, m_Task->Info});
    } else if (isDone) {
      Fail(m_Request->Error());
    } else if (hasAdvanced) {
      m_WaitTime = 0;
      Report(m_Manager.DownloadUpdate, {{}, m_Task->Info});
    } else if (m_WaitTime >= m_Task->Timeout) {
      Fail("Timeout");
    }
  }

  // What has arrived of a removed download is kept for the next attempt.
  void Reset() override {
    if (m_Request && m_Task) {
      try {
        Flush();
      } catch (const fs::filesystem_error& error) {
        Log::Warning("{0}", error.what());
      }
    }
    m_Request = nullptr;
    m_Task = nullptr;
  }

 private:
  // Gives the number of bytes that it holds already.
  int64_t PrepareTemporaryFile() const { return AppendToFile(TemporaryPath(m_Task->Info.DownloadPath), {}); }

  // Gives whether bytes have arrived. They reach the file a flush size at a time, and when the attempt ends, so that
  // an attempt that is cut off is not wasted.
  bool ReceiveNewBytes(bool isDone) {
    DownloadInfo& info = m_Task->Info;
    const int64_t received = m_StartLength + std::ssize(m_Request->Body());
    const int64_t fresh = received - info.CurrentLength;
    info.CurrentLength = received;
    if (fresh > 0) m_Manager.m_DownloadCounter.RecordDownloadedLength(fresh);
    if (isDone || received - m_SavedLength >= m_Task->FlushSize) Flush();
    return fresh > 0;
  }

  void Flush() {
    const auto unsaved = std::string_view(m_Request->Body()).substr(static_cast<size_t>(m_SavedLength - m_StartLength));
    if (unsaved.empty()) return;
    AppendToFile(TemporaryPath(m_Task->Info.DownloadPath), unsaved);
    m_SavedLength += std::ssize(unsaved);
  }

  // What has arrived is kept for the next attempt.
  void Fail(std::string errorMessage) {
    if (m_Request) {
      try {
        Flush();
      } catch (const fs::filesystem_error& error) {
        Log::Warning("{0}", error.what());
      }
    }
    GiveUp(std::move(errorMessage));
  }

  void GiveUp(std::string errorMessage) {
    const DownloadInfo& info = m_Task->Info;
    Log::Warning(
        "Download failure, download serial id '{0}', download path '{1}', download uri '{2}', error message '{3}'.",
        info.SerialId, info.DownloadPath, info.DownloadUri, errorMessage);
    Finish();
    Report(m_Manager.DownloadFailure, {{}, info, std::move(errorMessage)});
  }

  void Finish() {
    m_Request = nullptr;
    m_Task->Done = true;
  }

  DownloadManager& m_Manager;
  Ref<DownloadTask> m_Task;
  Ref<HttpRequest> m_Request;
  int64_t m_StartLength = 0;
  int64_t m_SavedLength = 0;
  float m_WaitTime = 0;
};

std::string DownloadManager::TemporaryPath(const std::string& downloadPath) {
  return Format("{0}.download", downloadPath);
}

void DownloadManager::Update(float elapseSeconds, float realElapseSeconds) {
  m_TaskPool.Update(elapseSeconds, realElapseSeconds);
  m_DownloadCounter.Update(realElapseSeconds);
}

void DownloadManager::Shutdown() {
  m_TaskPool.Shutdown();
  m_DownloadCounter.Reset();
}

int DownloadManager::AddDownload(std::string downloadPath, std::string downloadUri, int priority, UserData userData) {
  if (downloadPath.empty()) throw ClientCoreException("Download path is invalid.");
  if (downloadUri.empty()) throw ClientCoreException("Download uri is invalid.");
  if (TotalAgentCount() == 0) throw ClientCoreException("You must add download agent first.");

  const auto task = MakeRef<DownloadTask>();
  task->SerialId = m_NextSerialId++;
  task->Priority = priority;
  task->Info = {task->SerialId, std::move(downloadPath), std::move(downloadUri), 0, std::move(userData)};
  task->Timeout = Timeout;
  task->FlushSize = FlushSize;
  m_TaskPool.AddTask(task);
  return task->SerialId;
}

void DownloadManager::AddDownloadAgent() { m_TaskPool.AddAgent(MakeRef<DownloadAgent>(*this)); }

void DownloadComponent::Init() {
  for (int i = 0; i < kDownloadAgentCount; ++i) AddDownloadAgent();
}

}  // namespace velmora
