#include "base/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <set>
#include <utility>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Format.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace velmora {

namespace fs = std::filesystem;

namespace {

// A FIFO opened to be read would wait for a writer, and a device may never answer: a file is opened without waiting,
// and only a regular one is taken. `flags` may add O_NOFOLLOW.
int OpenRegularFile(const fs::path& path, int flags) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | flags);
  if (descriptor < 0) return descriptor;
  struct stat info {};
  if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode)) return descriptor;
  close(descriptor);
  errno = EINVAL;
  return -1;
}

}  // namespace

std::unique_ptr<const MappedFile> MappedFile::Open(const fs::path& path) {
  const int descriptor = OpenRegularFile(path, 0);
  if (descriptor < 0) return nullptr;
  const off_t size = lseek(descriptor, 0, SEEK_END);
  void* mapped =
      size > 0 ? mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
  close(descriptor);
  if (mapped == MAP_FAILED) return nullptr;
  return std::unique_ptr<const MappedFile>(
      new MappedFile(std::string_view(static_cast<const char*>(mapped), static_cast<size_t>(size))));
}

MappedFile::~MappedFile() { munmap(const_cast<char*>(m_Bytes.data()), m_Bytes.size()); }

void MappedFile::LetGo(std::string_view part) {
  static const auto kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto begin = (reinterpret_cast<uintptr_t>(part.data()) + kPage - 1) / kPage * kPage;
  const auto end = (reinterpret_cast<uintptr_t>(part.data()) + part.size()) / kPage * kPage;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  const int descriptor = OpenRegularFile(path, 0);
  if (descriptor < 0) return std::nullopt;
  std::string bytes;
  char buffer[64 << 10];
  for (;;) {
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      close(descriptor);
      if (count < 0) return std::nullopt;
      return bytes;
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
}

namespace {

constexpr std::string_view kDraftSuffix = ".tmp";
constexpr size_t kDraftTagLength = 8;
// A draft lives for one write; one this old was left by a process that died while writing.
constexpr auto kStaleDraftAge = std::chrono::minutes(1);

// Removes what earlier writes of `path` left behind when they were cut short, but not what another process is
// writing now.
void RemoveStaleDrafts(const fs::path& path) {
  const std::string prefix = path.filename().string() + ".";
  const auto staleBefore = fs::file_time_type::clock::now() - kStaleDraftAge;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != prefix.size() + kDraftTagLength + kDraftSuffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(kDraftSuffix)) {
      continue;
    }
    std::error_code unreadable;
    if (entry.last_write_time(unreadable) < staleBefore && !unreadable) fs::remove(entry.path(), unreadable);
  }
}

}  // namespace

namespace {

std::atomic<int> g_SimulatedFullDisks{0};

// Every byte, or false with errno set, as write(2) leaves it.
bool WriteAll(int descriptor, std::string_view bytes) {
  if (SimulatedFullDisk::IsFull()) {
    // A full disk takes some of the bytes before it refuses the rest.
    if (write(descriptor, bytes.data(), bytes.size() / 2) < 0) return false;
    errno = ENOSPC;
    return false;
  }
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// The rename is on the disk only once the folder that holds it is.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

std::unique_ptr<FileDraft> FileDraft::Begin(const fs::path& path) {
  RemoveStaleDrafts(path);
  // The name is unique, because two processes may be writing the same file; O_EXCL never opens through a link.
  fs::path draft = path.string() + "." + NewGuid().substr(0, kDraftTagLength) + std::string(kDraftSuffix);
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;
  return std::unique_ptr<FileDraft>(new FileDraft(path, std::move(draft), descriptor));
}

FileDraft::FileDraft(fs::path path, fs::path draft, int descriptor)
    : m_Path(std::move(path)), m_Draft(std::move(draft)), m_Descriptor(descriptor) {}

FileDraft::~FileDraft() { Discard(); }

bool FileDraft::Write(std::string_view bytes) {
  if (m_Descriptor < 0 || m_Failed) {
    errno = EBADF;
    return false;
  }
  m_Failed = !WriteAll(m_Descriptor, bytes);
  return !m_Failed;
}

bool FileDraft::Commit() {
  if (m_Descriptor < 0 || m_Failed) {
    errno = EBADF;
    return false;
  }
  // Without the flush, a cut of the power soon after the rename could leave the new name over an empty file.
  bool written = fsync(m_Descriptor) == 0;
  written = close(std::exchange(m_Descriptor, -1)) == 0 && written;
  std::error_code error;
  if (written) fs::rename(m_Draft, m_Path, error);
  if (!written || error) {
    // The caller may tell why.
    const int problem = error ? error.value() : errno;
    Discard();
    errno = problem;
    return false;
  }
  m_Draft.clear();
  SyncFolder(m_Path.parent_path());
  return true;
}

// Keeps errno, which tells the caller why the write failed.
void FileDraft::Discard() {
  const int problem = errno;
  if (m_Descriptor >= 0) close(std::exchange(m_Descriptor, -1));
  std::error_code ignored;
  if (!m_Draft.empty()) fs::remove(std::exchange(m_Draft, {}), ignored);
  errno = problem;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  const auto draft = FileDraft::Begin(path);
  if (!draft || !draft->Write(bytes)) return false;
  return draft->Commit();
}

bool CreateOwnFolders(const fs::path& root, const fs::path& relative) {
  fs::path folder = root;
  for (const fs::path& part : relative) {
    folder /= part;
    struct stat info {};
    if (lstat(folder.c_str(), &info) == 0) {
      if (S_ISDIR(info.st_mode)) continue;
      if (!S_ISLNK(info.st_mode)) {
        errno = ENOTDIR;
        return false;
      }
      if (unlink(folder.c_str()) != 0) return false;
    } else if (errno != ENOENT) {
      return false;
    }
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) return false;
    // Whatever another process put there meanwhile is looked at once more.
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
      errno = ENOTDIR;
      return false;
    }
  }
  return true;
}

BoundedRead ReadFileUpTo(const fs::path& path, size_t limit) {
  // The client's own file is never one that a link stands for.
  const int descriptor = OpenRegularFile(path, O_NOFOLLOW);
  if (descriptor < 0) return {errno == ENOENT ? BoundedRead::Status::Absent : BoundedRead::Status::Unreadable, {}};
  BoundedRead result{BoundedRead::Status::Unreadable, {}};
  struct stat info {};
  if (fstat(descriptor, &info) == 0) {
    result.status =
        static_cast<size_t>(info.st_size) > limit ? BoundedRead::Status::TooLarge : BoundedRead::Status::Read;
  }
  // The size is checked again as the bytes come, since the file may grow after fstat.
  constexpr size_t kChunkBytes = 64 << 10;
  char buffer[kChunkBytes];
  if (result.status == BoundedRead::Status::Read) result.bytes.reserve(static_cast<size_t>(info.st_size));
  while (result.status == BoundedRead::Status::Read) {
    const ssize_t count = read(descriptor, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count < 0) result.status = BoundedRead::Status::Unreadable;
      break;
    }
    result.bytes.append(buffer, static_cast<size_t>(count));
    if (result.bytes.size() > limit) result.status = BoundedRead::Status::TooLarge;
  }
  close(descriptor);
  if (result.status != BoundedRead::Status::Read) result.bytes.clear();
  return result;
}

std::optional<fs::path> KeepAside(const fs::path& path) {
  constexpr int kMostAsides = 100;
  for (int copy = 1; copy <= kMostAsides; ++copy) {
    const fs::path aside = path.string() + (copy == 1 ? std::string(".unreadable") : Format(".unreadable-{0}", copy));
    std::error_code error;
    if (fs::exists(fs::symlink_status(aside, error))) continue;
    fs::rename(path, aside, error);
    if (error) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

FileClaim ClaimFileToAppend(const fs::path& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return errno == ENOENT ? FileClaim::Own : FileClaim::Refused;
  if (S_ISREG(info.st_mode)) return FileClaim::Own;
  if (S_ISLNK(info.st_mode)) return unlink(path.c_str()) == 0 ? FileClaim::LinkRemoved : FileClaim::Refused;
  return KeepAside(path) ? FileClaim::KeptAside : FileClaim::Refused;
}

SimulatedFullDisk::SimulatedFullDisk() { ++g_SimulatedFullDisks; }
SimulatedFullDisk::~SimulatedFullDisk() { --g_SimulatedFullDisks; }
bool SimulatedFullDisk::IsFull() { return g_SimulatedFullDisks.load() > 0; }

namespace {

struct NoticeState {
  std::mutex mutex;
  // What has been told, by text and file: a second file lost is told too, the same save failing again is not.
  std::set<std::pair<std::string, std::string>, std::less<>> told;
  std::vector<FileNotice> waiting;
};

}  // namespace

bool FileNotices::Tell(std::string_view textKey, const fs::path& file) {
  NoticeState& state = AppStatic<NoticeState>();
  const std::lock_guard lock(state.mutex);
  if (!state.told.emplace(textKey, file.string()).second) return false;
  state.waiting.push_back({std::string(textKey), file.filename().string()});
  return true;
}

void FileNotices::Settle(std::string_view textKey) {
  NoticeState& state = AppStatic<NoticeState>();
  const std::lock_guard lock(state.mutex);
  std::erase_if(state.told, [&](const auto& told) { return told.first == textKey; });
}

std::vector<FileNotice> FileNotices::Take() {
  NoticeState& state = AppStatic<NoticeState>();
  const std::lock_guard lock(state.mutex);
  return std::exchange(state.waiting, {});
}

bool IsSafeRelativePath(std::string_view name) {
  const std::string path = ReplaceAll(name, "\\", "/");
  return !path.empty() && path.front() != '/' && !Contains(path, '\0') && !Contains(SplitViews(path, '/'), "..");
}

TemporaryFolder::TemporaryFolder() : m_Path(fs::temp_directory_path() / ("velmora-" + NewGuid())) {
  fs::create_directories(m_Path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(m_Path, ignored);
}

}  // namespace velmora
