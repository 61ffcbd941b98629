#include "base/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <utility>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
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

// A descriptor that closes itself.
class Descriptor {
 public:
  explicit Descriptor(int value = -1) : m_Value(value) {}
  Descriptor(Descriptor&& other) noexcept : m_Value(other.Release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  ~Descriptor() { Reset(); }

  int Get() const { return m_Value; }
  explicit operator bool() const { return m_Value >= 0; }
  int Release() { return std::exchange(m_Value, -1); }
  // Keeps errno.
  void Reset(int value = -1) {
    const int problem = errno;
    if (m_Value >= 0) close(m_Value);
    m_Value = value;
    errno = problem;
  }

 private:
  int m_Value;
};

// What the file layer keeps for the running application: the folders that it owns and what the player has been told.
// It is made when the folders are given, before anything that saves, so that it outlives them all: a save at the end
// still knows what has been told.
struct FileState {
  std::mutex mutex;
  std::vector<std::pair<fs::path, Descriptor>> roots;
  // What has been told, by text and file: a second file lost is told too, the same save failing again is not.
  std::set<std::pair<std::string, std::string>, std::less<>> told;
  std::vector<FileNotice> waiting;
};

bool IsDraftOf(std::string_view name, std::string_view file) {
  if (name.size() != file.size() + 1 + kDraftTagLength + kDraftSuffix.size() || !name.starts_with(file) ||
      name[file.size()] != '.' || !name.ends_with(kDraftSuffix)) {
    return false;
  }
  const std::string_view tag = name.substr(file.size() + 1, kDraftTagLength);
  return std::all_of(tag.begin(), tag.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// Whether the name is a draft of any file: NAME.xxxxxxxx.tmp.
bool IsDraft(std::string_view name) {
  const size_t tail = 1 + kDraftTagLength + kDraftSuffix.size();
  return name.size() > tail && IsDraftOf(name, name.substr(0, name.size() - tail));
}

bool IsStale(const struct stat& info) {
  const auto written = std::chrono::system_clock::time_point(std::chrono::seconds(info.st_mtim.tv_sec));
  return written < std::chrono::system_clock::now() - kStaleDraftAge;
}

// The names in an open folder, which is left open.
std::vector<std::string> NamesIn(int folder) {
  std::vector<std::string> names;
  const int copy = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (copy < 0) return names;
  DIR* listing = fdopendir(copy);
  if (!listing) {
    close(copy);
    return names;
  }
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  return names;
}

// Removes what earlier writes of `file` left in the folder when they were cut short (or of every file, when it is
// empty), but not what another process is writing now.
void RemoveStaleDrafts(int folder, std::string_view file) {
  for (const std::string& name : NamesIn(folder)) {
    if (file.empty() ? !IsDraft(name) : !IsDraftOf(name, file)) continue;
    struct stat info {};
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) && IsStale(info)) {
      unlinkat(folder, name.c_str(), 0);
    }
  }
}

// Every folder below the open one, one name at a time and never through a link; `depth` keeps a deep tree from
// costing the start.
void SweepDrafts(int folder, int depth) {
  RemoveStaleDrafts(folder, {});
  if (depth == 0) return;
  for (const std::string& name : NamesIn(folder)) {
    const Descriptor below(openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (below) SweepDrafts(below.Get(), depth - 1);
  }
}

std::string AsideName(std::string_view name, int copy) {
  return std::string(name) + (copy == 1 ? std::string(".unreadable") : Format(".unreadable-{0}", copy));
}

// Renames the name in the folder to the first free name of its own with ".unreadable"; nothing when it cannot.
std::optional<std::string> KeepAsideIn(int folder, const std::string& name) {
  constexpr int kMostAsides = 100;
  for (int copy = 1; copy <= kMostAsides; ++copy) {
    const std::string aside = AsideName(name, copy);
    struct stat info {};
    if (fstatat(folder, aside.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) continue;
    if (renameat(folder, name.c_str(), folder, aside.c_str()) != 0) return std::nullopt;
    return aside;
  }
  errno = EEXIST;
  return std::nullopt;
}

// The folder of that name in the open one, made when it is not there and `make` is set. A link or anything else that
// is no folder in its place is never entered: a link is kept aside and a folder made, and anything else refused.
Descriptor EnterFolder(int folder, const std::string& name, bool make, const fs::path& shown) {
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  Descriptor below(openat(folder, name.c_str(), kFlags));
  if (below || name == "." || name == "..") return below;
  if (errno == ELOOP || errno == ENOTDIR) {
    struct stat info {};
    if (fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode)) {
      errno = ENOTDIR;
      return below;
    }
    const auto aside = KeepAsideIn(folder, name);
    if (!aside) return below;
    Log::Warning("{0} was a link; it is kept as {1}, and a folder of the client's own is made there.", shown, *aside);
  } else if (errno != ENOENT || !make) {
    return below;
  }
  if (mkdirat(folder, name.c_str(), 0755) != 0 && errno != EEXIST) return below;
  // Whatever another process put there meanwhile is looked at once more.
  below = Descriptor(openat(folder, name.c_str(), kFlags));
  if (!below && errno == ELOOP) errno = ENOTDIR;
  return below;
}

// The folder that the path names, opened; made as needed when `make` is set. Below one of the client's folders it is
// reached from there one name at a time; elsewhere it is opened as it is.
Descriptor ReachFolder(const fs::path& path, bool make) {
  const fs::path full = fs::absolute(path).lexically_normal();
  Descriptor folder;
  fs::path relative;
  fs::path shown;
  {
    FileState& state = AppStatic<FileState>();
    const std::lock_guard lock(state.mutex);
    size_t longest = 0;
    for (const auto& [root, handle] : state.roots) {
      const fs::path below = full.lexically_relative(root);
      if (below.empty() || *below.begin() == ".." || root.native().size() < longest) continue;
      longest = root.native().size();
      folder = Descriptor(fcntl(handle.Get(), F_DUPFD_CLOEXEC, 0));
      relative = below == "." ? fs::path() : below;
      shown = root;
    }
  }
  if (!folder) {
    std::error_code error;
    if (make) fs::create_directories(full, error);
    return Descriptor(open(full.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  }
  for (const fs::path& part : relative) {
    shown /= part;
    folder = EnterFolder(folder.Get(), part.string(), make, shown);
    if (!folder) return folder;
  }
  return folder;
}

// The folder that holds the path, opened by the rules above, and the file's name in it.
struct Place {
  Descriptor folder;
  std::string name;
};

std::optional<Place> Reach(const fs::path& path, bool make) {
  const fs::path full = fs::absolute(path).lexically_normal();
  if (!full.has_filename()) {
    errno = EISDIR;
    return std::nullopt;
  }
  Descriptor folder = ReachFolder(full.parent_path(), make);
  if (!folder) return std::nullopt;
  return Place{std::move(folder), full.filename().string()};
}

}  // namespace

void UseOwnFolders(const std::vector<fs::path>& roots) {
  std::vector<std::pair<fs::path, Descriptor>> opened;
  for (const fs::path& root : roots) {
    Descriptor handle(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!handle) {
      Log::Warning("The folder {0} cannot be opened: {1}.", root, std::strerror(errno));
      continue;
    }
    constexpr int kSweptDepth = 8;
    SweepDrafts(handle.Get(), kSweptDepth);
    opened.emplace_back(fs::absolute(root).lexically_normal(), std::move(handle));
  }
  FileState& state = AppStatic<FileState>();
  const std::lock_guard lock(state.mutex);
  state.roots = std::move(opened);
}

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

}  // namespace

std::unique_ptr<FileDraft> FileDraft::Begin(const fs::path& path) {
  auto place = Reach(path, true);
  if (!place) return nullptr;
  RemoveStaleDrafts(place->folder.Get(), place->name);
  // The name is unique, because two processes may be writing the same file; O_EXCL never opens through a link.
  std::string draft = place->name + "." + NewGuid().substr(0, kDraftTagLength) + std::string(kDraftSuffix);
  const int descriptor =
      openat(place->folder.Get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (descriptor < 0) return nullptr;
  return std::unique_ptr<FileDraft>(
      new FileDraft(place->folder.Release(), std::move(place->name), std::move(draft), descriptor));
}

FileDraft::FileDraft(int folder, std::string name, std::string draft, int descriptor)
    : m_Folder(folder), m_Name(std::move(name)), m_Draft(std::move(draft)), m_Descriptor(descriptor) {}

FileDraft::~FileDraft() {
  Discard();
  Descriptor(std::exchange(m_Folder, -1));
}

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
  // The rename puts a file of the client's own in the name's place, whatever stood there: a link, a hard link, a FIFO.
  written = written && renameat(m_Folder, m_Draft.c_str(), m_Folder, m_Name.c_str()) == 0;
  if (!written) {
    Discard();  // The caller may tell why.
    return false;
  }
  m_Draft.clear();
  // The rename is on the disk only once the folder that holds it is.
  fsync(m_Folder);
  return true;
}

// Keeps errno, which tells the caller why the write failed.
void FileDraft::Discard() {
  const int problem = errno;
  if (m_Descriptor >= 0) close(std::exchange(m_Descriptor, -1));
  if (!m_Draft.empty()) unlinkat(m_Folder, std::exchange(m_Draft, {}).c_str(), 0);
  errno = problem;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  const auto draft = FileDraft::Begin(path);
  if (!draft || !draft->Write(bytes)) return false;
  return draft->Commit();
}

bool UpdateFileAtomically(const fs::path& path, size_t limit,
                          const std::function<std::string(const BoundedRead& current)>& update) {
  const auto place = Reach(path, true);
  if (!place) return false;
  // The folder's lock is held by whoever reads, changes and writes a file in it, and only for so long. It is taken
  // on an opening of its own, which closing lets go; the folder's handle may be shared.
  const Descriptor lock(openat(place->folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!lock) return false;
  while (flock(lock.Get(), LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  return WriteFileAtomically(path, update(ReadFileUpTo(path, limit)));
}

bool CreateOwnFolders(const fs::path& root, const fs::path& relative) {
  Descriptor folder = ReachFolder(root, false);
  fs::path shown = root;
  for (const fs::path& part : relative) {
    if (!folder) return false;
    shown /= part;
    folder = EnterFolder(folder.Get(), part.string(), true, shown);
  }
  return static_cast<bool>(folder);
}

BoundedRead ReadFileUpTo(const fs::path& path, size_t limit) {
  const auto place = Reach(path, false);
  if (!place) return {errno == ENOENT ? BoundedRead::Status::Absent : BoundedRead::Status::Unreadable, {}};
  // The client's own file is never one that a link stands for, and opening it never waits.
  const Descriptor file(
      openat(place->folder.Get(), place->name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!file) return {errno == ENOENT ? BoundedRead::Status::Absent : BoundedRead::Status::Unreadable, {}};
  BoundedRead result{BoundedRead::Status::Unreadable, {}};
  struct stat info {};
  if (fstat(file.Get(), &info) == 0 && S_ISREG(info.st_mode)) {
    result.status =
        static_cast<size_t>(info.st_size) > limit ? BoundedRead::Status::TooLarge : BoundedRead::Status::Read;
  }
  // The size is checked again as the bytes come, since the file may grow after fstat.
  constexpr size_t kChunkBytes = 64 << 10;
  char buffer[kChunkBytes];
  if (result.status == BoundedRead::Status::Read) result.bytes.reserve(static_cast<size_t>(info.st_size));
  while (result.status == BoundedRead::Status::Read) {
    const ssize_t count = read(file.Get(), buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      if (count < 0) result.status = BoundedRead::Status::Unreadable;
      break;
    }
    result.bytes.append(buffer, static_cast<size_t>(count));
    if (result.bytes.size() > limit) result.status = BoundedRead::Status::TooLarge;
  }
  if (result.status != BoundedRead::Status::Read) result.bytes.clear();
  return result;
}

std::optional<fs::path> KeepAside(const fs::path& path) {
  const auto place = Reach(path, false);
  if (!place) return std::nullopt;
  const auto aside = KeepAsideIn(place->folder.Get(), place->name);
  if (!aside) return std::nullopt;
  return fs::path(path).replace_filename(*aside);
}

AppendedFile& AppendedFile::operator=(AppendedFile&& other) noexcept {
  if (this == &other) return *this;
  Descriptor(std::exchange(m_Descriptor, std::exchange(other.m_Descriptor, -1)));
  Descriptor(std::exchange(m_Folder, std::exchange(other.m_Folder, -1)));
  m_Name = std::move(other.m_Name);
  m_Claim = other.m_Claim;
  return *this;
}

AppendedFile::~AppendedFile() {
  Descriptor(std::exchange(m_Descriptor, -1));
  Descriptor(std::exchange(m_Folder, -1));
}

AppendedFile AppendedFile::Open(const fs::path& path) {
  const fs::path full = fs::absolute(path).lexically_normal();
  auto folder = OwnFolder::Reach(full.parent_path());
  if (!folder || !full.has_filename()) return {};
  return folder->OpenToAppend(full.filename().string());
}

bool AppendedFile::Append(std::string_view bytes) {
  if (m_Descriptor < 0) {
    errno = EBADF;
    return false;
  }
  return bytes.empty() || WriteAll(m_Descriptor, bytes);
}

int64_t AppendedFile::Size() const {
  struct stat info {};
  return m_Descriptor >= 0 && fstat(m_Descriptor, &info) == 0 ? static_cast<int64_t>(info.st_size) : -1;
}

bool AppendedFile::IsStillAtItsName() const {
  struct stat mine {};
  struct stat named {};
  return m_Descriptor >= 0 && fstat(m_Descriptor, &mine) == 0 &&
         fstatat(m_Folder, m_Name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && mine.st_dev == named.st_dev &&
         mine.st_ino == named.st_ino;
}

OwnFolder& OwnFolder::operator=(OwnFolder&& other) noexcept {
  if (this != &other) Descriptor(std::exchange(m_Descriptor, std::exchange(other.m_Descriptor, -1)));
  return *this;
}

OwnFolder::~OwnFolder() { Descriptor(std::exchange(m_Descriptor, -1)); }

std::optional<OwnFolder> OwnFolder::Reach(const fs::path& path) {
  Descriptor folder = ReachFolder(path, true);
  if (!folder) return std::nullopt;
  return OwnFolder(folder.Release());
}

FileClaim OwnFolder::Claim(const std::string& name) const {
  struct stat info {};
  if (fstatat(m_Descriptor, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
    return errno == ENOENT ? FileClaim::Own : FileClaim::Refused;
  }
  if (S_ISREG(info.st_mode) && info.st_nlink == 1) return FileClaim::Own;
  if (S_ISLNK(info.st_mode))
    return unlinkat(m_Descriptor, name.c_str(), 0) == 0 ? FileClaim::LinkRemoved : FileClaim::Refused;
  return KeepAsideIn(m_Descriptor, name) ? FileClaim::KeptAside : FileClaim::Refused;
}

AppendedFile OwnFolder::OpenToAppend(const std::string& name) const {
  AppendedFile file;
  file.m_Claim = Claim(name);
  if (file.m_Claim == FileClaim::Refused) return file;
  // Never through a link, and never waiting on what another process put there meanwhile: that is looked at again.
  Descriptor opened(
      openat(m_Descriptor, name.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644));
  struct stat info {};
  if (!opened || fstat(opened.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
    if (opened) errno = EPERM;
    file.m_Claim = FileClaim::Refused;
    return file;
  }
  file.m_Descriptor = opened.Release();
  file.m_Folder = fcntl(m_Descriptor, F_DUPFD_CLOEXEC, 0);
  file.m_Name = name;
  return file;
}

bool OwnFolder::Rename(const std::string& from, const std::string& to) const {
  return renameat(m_Descriptor, from.c_str(), m_Descriptor, to.c_str()) == 0;
}

bool RenameOwnFile(const fs::path& from, const fs::path& to) {
  const auto source = Reach(from, false);
  const auto target = source ? Reach(to, true) : std::nullopt;
  return target &&
         renameat(source->folder.Get(), source->name.c_str(), target->folder.Get(), target->name.c_str()) == 0;
}

bool RemoveOwnFile(const fs::path& path) {
  const auto place = Reach(path, false);
  if (!place) return errno == ENOENT;
  // Without AT_REMOVEDIR a folder is never removed, and a link is removed itself.
  return unlinkat(place->folder.Get(), place->name.c_str(), 0) == 0 || errno == ENOENT;
}

namespace {

// Whether the open folder is empty once each empty folder below it has been removed, deepest first, never entering a
// link.
bool RemoveEmptyFoldersIn(int folder) {
  bool empty = true;
  for (const std::string& name : NamesIn(folder)) {
    const Descriptor below(openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!below || !RemoveEmptyFoldersIn(below.Get()) || unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0) {
      empty = false;
    }
  }
  return empty;
}

}  // namespace

bool RemoveEmptyOwnFolders(const fs::path& path) {
  const auto place = Reach(path, false);
  if (!place) return false;
  const Descriptor folder(
      openat(place->folder.Get(), place->name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  return folder && RemoveEmptyFoldersIn(folder.Get()) &&
         unlinkat(place->folder.Get(), place->name.c_str(), AT_REMOVEDIR) == 0;
}

FileClaim ClaimFileToAppend(const fs::path& path) {
  const fs::path full = fs::absolute(path).lexically_normal();
  const auto folder = OwnFolder::Reach(full.parent_path());
  if (!folder || !full.has_filename()) return FileClaim::Refused;
  return folder->Claim(full.filename().string());
}

SimulatedFullDisk::SimulatedFullDisk() { ++g_SimulatedFullDisks; }
SimulatedFullDisk::~SimulatedFullDisk() { --g_SimulatedFullDisks; }
bool SimulatedFullDisk::IsFull() { return g_SimulatedFullDisks.load() > 0; }

bool FileNotices::Tell(std::string_view textKey, const fs::path& file) {
  FileState& state = AppStatic<FileState>();
  const std::lock_guard lock(state.mutex);
  if (!state.told.emplace(textKey, file.string()).second) return false;
  state.waiting.push_back({std::string(textKey), file.filename().string()});
  return true;
}

void FileNotices::Settle(std::string_view textKey) {
  FileState& state = AppStatic<FileState>();
  const std::lock_guard lock(state.mutex);
  std::erase_if(state.told, [&](const auto& told) { return told.first == textKey; });
}

std::vector<FileNotice> FileNotices::Take() {
  FileState& state = AppStatic<FileState>();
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
