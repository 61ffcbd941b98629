#include "base/Files.h"

#include <fstream>

#include "base/Containers.h"
#include "base/Random.h"
#include "base/Strings.h"

namespace velmora {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);

  // The name is unique, because two processes may be writing the same file.
  const fs::path draft = path.string() + "." + NewGuid().substr(0, 8) + ".tmp";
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
