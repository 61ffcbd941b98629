#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The bytes of a file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes a new file beside `path` and renames it, creating folders as needed. Whenever the process dies, the path holds
// either the old content or the new. False on failure, with the old file untouched.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A file's bytes, mapped read-only: a page takes memory once it is touched, and only until it is let go. Files are
// replaced by renaming a new one over them, so the mapped one stays whole for as long as this lives.
class MappedFile {
 public:
  // Nothing when the file cannot be opened or mapped, or is empty.
  static std::unique_ptr<const MappedFile> Open(const std::filesystem::path& path);
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;
  ~MappedFile();

  std::string_view Bytes() const { return m_Bytes; }
  // The whole pages inside the part, which lies in a mapped file, go back to the system until they are touched again,
  // when they are read again from the file.
  static void LetGo(std::string_view part);

 private:
  explicit MappedFile(std::string_view bytes) : m_Bytes(bytes) {}

  std::string_view m_Bytes;
};

// Whether a name from outside stays inside the folder that it is appended to.
bool IsSafeRelativePath(std::string_view name);

// A new folder under the system's temporary one, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

}  // namespace velmora
