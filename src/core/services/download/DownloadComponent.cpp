/*
 * Downloads files through a pool of agents, each of which carries one task at a time. AddDownload
 * checks its input and queues a task; an agent then opens a temporary file, asks for the bytes
 * that it lacks, appends them on each Update and renames the file when the request has ended
 * without error. Start, progress and end are reported through the manager's signals and the
 * matching events. Since a listener may reset the agent during a report, the agent settles its own
 * state before it reports an end and checks its task after the start report.
 */
#include "core/services/download/DownloadComponent.h"

#include <filesystem>
#include <fstream>

#include "base/Log.h"
#include "engine/net/HttpRequest.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kDownloadAgentCount = 3;

// Creates the file if need be.
void AppendToFile(const fs::path& path, std::string_view bytes) {
  // Append mode makes an empty write useful too: it creates a missing file and leaves a present
  // one as it is.
  std::ofstream file(path, std::ios::binary | std::ios::app);
  file.write(bytes.data(), std::ssize(bytes));
  // Closed before the check, because buffered bytes may fail to reach the disk only at the flush.
  file.close();
  if (!file) throw fs::filesystem_error("cannot write", path, std::error_code(errno, std::generic_category()));
}

// Event is deduced from the signal alone, which lets callers pass a braced list.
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
    // Set first, since both the file preparation and Fail read it.
    m_Task = task;
    m_WaitTime = 0;
    try {
      m_StartLength = PrepareTemporaryFile();
    } catch (const fs::filesystem_error& error) {
      Fail(error.what());
      return;
    }
    task->Info.CurrentLength = m_StartLength;
    Report(m_Manager.DownloadStart, {{}, task->Info});
    // A listener that removed the download has reset the agent, so no request may be sent for it.
    if (m_Task != task) return;

    m_Request = HttpRequest::Get(task->Info.DownloadUri);
    // With 1000 bytes on disk this asks for "bytes=1000-", which skips offsets 0 to 999.
    if (m_StartLength > 0) m_Request->SetHeader("Range", Format("bytes={0}-", m_StartLength));
    m_Request->Send();
  }

  void Update(float, float realElapseSeconds) override {
    m_WaitTime += realElapseSeconds;
    // Read before the body is saved: an end seen only afterwards could rename a file that lacks
    // the bytes that came in between.
    const bool isDone = m_Request->IsDone();
    const bool isComplete = isDone && m_Request->Error().empty();
    bool hasAdvanced = false;
    try {
      // Runs for a failed request as well, so its last bytes count towards the next attempt.
      hasAdvanced = SaveNewBytes();
      // The final path gets its file only here, after the last bytes are saved.
      if (isComplete) fs::rename(TemporaryPath(m_Task->Info.DownloadPath), m_Task->Info.DownloadPath);
    } catch (const fs::filesystem_error& error) {
      Fail(error.what());
      return;
    }

    if (isComplete) {
      Finish();
      Report(m_Manager.DownloadSuccess, {{}, m_Task->Info});
    } else if (isDone) {
      Fail(m_Request->Error());
    } else if (hasAdvanced) {
      // The timeout limits the wait since the last new bytes, not the length of the whole
      // download.
      m_WaitTime = 0;
      Report(m_Manager.DownloadUpdate, {{}, m_Task->Info});
    } else if (m_WaitTime >= m_Task->Timeout) {
      Fail("Timeout");
    }
  }

  void Reset() override {
    m_Request = nullptr;
    m_Task = nullptr;
  }

 private:
  // Gives the number of bytes that it holds already.
  int64_t PrepareTemporaryFile() const {
    const fs::path path = TemporaryPath(m_Task->Info.DownloadPath);
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    AppendToFile(path, {});
    return static_cast<int64_t>(fs::file_size(path));
  }

  // Bytes go to the file as they arrive, so that an attempt that is cut off is not wasted.
  bool SaveNewBytes() {
    DownloadInfo& info = m_Task->Info;
    // The body holds this attempt's bytes only, while CurrentLength also counts those found at the
    // start. With 1000 at the start and 1400 now, a body of 600 bytes is cut at 400 and gives 200
    // fresh ones.
    const std::string_view fresh = std::string_view(m_Request->Body()).substr(info.CurrentLength - m_StartLength);
    if (fresh.empty()) return false;
    AppendToFile(TemporaryPath(info.DownloadPath), fresh);
    info.CurrentLength += std::ssize(fresh);
    m_Manager.m_DownloadCounter.RecordDownloadedLength(std::ssize(fresh));
    return true;
  }

  // The message is taken by value, as it may come from the request that Finish lets go.
  void Fail(std::string errorMessage) {
    const DownloadInfo& info = m_Task->Info;
    Log::Warning(
        "Download failure, download serial id '{0}', download path '{1}', download uri '{2}', error message '{3}'.",
        info.SerialId, info.DownloadPath, info.DownloadUri, errorMessage);
    Finish();
    Report(m_Manager.DownloadFailure, {{}, info, std::move(errorMessage)});
  }

  // Leaves m_Task in place, because the report that follows still reads its Info.
  void Finish() {
    m_Request = nullptr;
    m_Task->Done = true;
  }

  DownloadManager& m_Manager;
  Ref<DownloadTask> m_Task;
  Ref<HttpRequest> m_Request;
  int64_t m_StartLength = 0;
  float m_WaitTime = 0;
};

// "a/b.zip" gives "a/b.zip.download". A later attempt finds its partial file by this name, and the
// rename stays within one folder.
std::string DownloadManager::TemporaryPath(const std::string& downloadPath) {
  return Format("{0}.download", downloadPath);
}

void DownloadManager::Update(float elapseSeconds, float realElapseSeconds) {
  // The pool goes first, so that bytes saved in this update are in the counter when it works out
  // the speed.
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
  // Copied, so a later change of the manager's Timeout leaves queued tasks alone.
  task->Timeout = Timeout;
  m_TaskPool.AddTask(task);
  return task->SerialId;
}

void DownloadManager::AddDownloadAgent() { m_TaskPool.AddAgent(MakeRef<DownloadAgent>(*this)); }

void DownloadComponent::Init() {
  for (int i = 0; i < kDownloadAgentCount; ++i) AddDownloadAgent();
}

}  // namespace velmora
