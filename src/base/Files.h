#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The bytes of a file, or nothing when it cannot be read or is no regular file (a FIFO, a socket, a device, a folder),
// which is opened without waiting for anything. A symbolic link is followed.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// A file that the client wrote and reads back, read no further than what such a file can hold. Only a regular file of
// the client's own is read: a symbolic link, a FIFO, a socket, a device or a folder in its place is Unreadable, and
// opening it never waits.
struct BoundedRead {
  enum class Status { Absent, Read, TooLarge, Unreadable };
  Status status = Status::Absent;
  std::string bytes;
};
BoundedRead ReadFileUpTo(const std::filesystem::path& path, size_t limit);

// Writes a new file beside `path`, flushes it to the disk and renames it over the old one, creating folders as needed.
// Whenever the process dies or the disk fills, the path holds either the old content or the new. False on failure,
// with the old file untouched and errno telling why.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// A file written in parts, as an extraction writes one. The bytes go to a new file beside `path`, and Commit flushes it
// to the disk and renames it over the path, so that the path holds either what it held or the whole new content. A
// symbolic link at the path is replaced, its target left as it is. Dropped without Commit, the draft is removed.
class FileDraft {
 public:
  // Nothing when the draft cannot be made, with errno telling why. The folder must exist.
  static std::unique_ptr<FileDraft> Begin(const std::filesystem::path& path);
  FileDraft(const FileDraft&) = delete;
  FileDraft& operator=(const FileDraft&) = delete;
  ~FileDraft();

  // False with errno set; the draft is then of no use.
  [[nodiscard]] bool Write(std::string_view bytes);
  // False with errno set, and the path untouched.
  [[nodiscard]] bool Commit();

 private:
  FileDraft(std::filesystem::path path, std::filesystem::path draft, int descriptor);
  void Discard();

  std::filesystem::path m_Path;
  std::filesystem::path m_Draft;
  int m_Descriptor = -1;
  bool m_Failed = false;
};

// Makes each folder of `relative` beneath `root`, which exists, as a folder of the client's own: a symbolic link that
// stands where one goes is removed, its target left as it is, and a real folder is made in its place. False, with
// errno set, when a folder cannot be made there, as when a file stands in its way.
[[nodiscard]] bool CreateOwnFolders(const std::filesystem::path& root, const std::filesystem::path& relative);

// Moves a file (or a folder in a file's place) that cannot be read out of the way, to a new name beside it, so that
// nothing of it is lost and the next write starts afresh. Gives the name it now has, or nothing when it could not be
// moved; it is never deleted.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

// What ClaimFileToAppend found.
enum class FileClaim { Own, LinkRemoved, KeptAside, Refused };
// Makes the path fit to be appended to as the client's own file, before it is opened: a symbolic link there is
// removed and its target left as it is, and anything else that is no regular file (a FIFO, a socket, a device, a
// folder) is kept aside. Own when it holds a regular file or nothing; Refused when it could not be cleared.
FileClaim ClaimFileToAppend(const std::filesystem::path& path);

// While one lives, every write of the file layer fails part of the way through, as it does on a full disk.
class SimulatedFullDisk {
 public:
  SimulatedFullDisk();
  SimulatedFullDisk(const SimulatedFullDisk&) = delete;
  SimulatedFullDisk& operator=(const SimulatedFullDisk&) = delete;
  ~SimulatedFullDisk();

  static bool IsFull();
};

// What the player is to be told about the files: a text of the client's own, by key, with the name of the file that
// it is about. The screens take the notices and show them.
struct FileNotice {
  std::string TextKey;
  std::string FileName;
};

namespace FileNotices {
// Each text is told once for each file, until Settle clears it: a save that keeps failing says so once. True when
// this is the first time.
bool Tell(std::string_view textKey, const std::filesystem::path& file);
// What a key's notice was about has come right again (a save went through), so that it is told again next time.
void Settle(std::string_view textKey);
// The notices told since the last call, oldest first.
std::vector<FileNotice> Take();
}  // namespace FileNotices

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
