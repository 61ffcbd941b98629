#include "base/Files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "base/Containers.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace velmora {

namespace fs = std::filesystem;

std::unique_ptr<const MappedFile> MappedFile::Open(const fs::path& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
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
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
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

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  RemoveStaleDrafts(path);

  // The name is unique, because two processes may be writing the same file.
  const fs::path draft = path.string() + "." + NewGuid().substr(0, kDraftTagLength) + std::string(kDraftSuffix);
  std::ofstream file(draft, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  if (file) fs::rename(draft, path, error);
  if (file && !error) return true;
  fs::remove(draft, error);
  return false;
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
