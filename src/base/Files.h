#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The folders that the client keeps its files in: each is opened once, as it is found (a link there is followed, since
// the player chose it), and every file and folder below it is then reached from that handle one name at a time, never
// through a link. A link that stands where a folder below it goes is kept aside (as `.unreadable`), and a folder of the
// client's own made in its place. A path under none of them is reached from its own folder, opened as it is. Replaces
// the folders given before. Drafts that writes cut short left below them are swept once they are a minute old.
void UseOwnFolders(const std::vector<std::filesystem::path>& roots);

// Writes a new file beside `path`, flushes it to the disk and renames it over the old one, creating folders as needed.
// Whenever the process dies or the disk fills, the path holds either the old content or the new. False on failure,
// with the old file untouched and errno telling why.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Reads the file as ReadFileUpTo does and writes what `update` makes of it as WriteFileAtomically does, while no other
// process that updates a file in the same folder so runs: what two processes change in one file is both kept. False,
// with the old file untouched and errno telling why, when it cannot be written.
[[nodiscard]] bool UpdateFileAtomically(const std::filesystem::path& path, size_t limit,
                                        const std::function<std::string(const BoundedRead& current)>& update);

// A file written in parts, as an extraction writes one. The bytes go to a new file beside `path`, and Commit flushes it
// to the disk and renames it over the path, so that the path holds either what it held or the whole new content. A
// symbolic link at the path is replaced, its target left as it is. Dropped without Commit, the draft is removed.
class FileDraft {
 public:
  // Nothing when the draft cannot be made, with errno telling why. Its folders are made as needed.
  static std::unique_ptr<FileDraft> Begin(const std::filesystem::path& path);
  FileDraft(const FileDraft&) = delete;
  FileDraft& operator=(const FileDraft&) = delete;
  ~FileDraft();

  // False with errno set; the draft is then of no use.
  [[nodiscard]] bool Write(std::string_view bytes);
  // False with errno set, and the path untouched.
  [[nodiscard]] bool Commit();

 private:
  FileDraft(int folder, std::string name, std::string draft, int descriptor);
  void Discard();

  int m_Folder = -1;
  std::string m_Name;
  std::string m_Draft;
  int m_Descriptor = -1;
  bool m_Failed = false;
};

// Makes each folder of `relative` beneath `root` as a folder of the client's own: a symbolic link that stands where one
// goes is kept aside, its target left as it is, and a real folder is made in its place. False, with errno set, when a
// folder cannot be made there, as when a file stands in its way.
[[nodiscard]] bool CreateOwnFolders(const std::filesystem::path& root, const std::filesystem::path& relative);

// Moves a file (or a folder in a file's place) that cannot be read out of the way, to a new name beside it, so that
// nothing of it is lost and the next write starts afresh. Gives the name it now has, or nothing when it could not be
// moved; it is never deleted.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

// What a claim of a file to append to found in its place.
enum class FileClaim { Own, LinkRemoved, KeptAside, Refused };

// A file of the client's own, open to be appended to.
class AppendedFile {
 public:
  AppendedFile() = default;
  AppendedFile(AppendedFile&& other) noexcept { *this = std::move(other); }
  AppendedFile& operator=(AppendedFile&& other) noexcept;
  AppendedFile(const AppendedFile&) = delete;
  AppendedFile& operator=(const AppendedFile&) = delete;
  ~AppendedFile();

  // Opens it as OwnFolder::OpenToAppend does, in the folder reached by the rules of UseOwnFolders (made as needed).
  static AppendedFile Open(const std::filesystem::path& path);

  explicit operator bool() const { return m_Descriptor >= 0; }
  // What stood in its place before it was opened.
  FileClaim Claim() const { return m_Claim; }
  // Every byte, or false with errno set.
  [[nodiscard]] bool Append(std::string_view bytes);
  // The file's length on the disk, which other processes may have added to; -1 when unknown.
  int64_t Size() const;
  // Whether the file still bears its name in its folder, from which another process may have moved it.
  bool IsStillAtItsName() const;

 private:
  friend class OwnFolder;
  int m_Folder = -1;
  std::string m_Name;
  int m_Descriptor = -1;
  FileClaim m_Claim = FileClaim::Refused;
};

// A folder of the client's own, reached by the rules of UseOwnFolders and held open: what is done by name in it is done
// in that folder, whatever is renamed or linked above it meanwhile.
class OwnFolder {
 public:
  OwnFolder(OwnFolder&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}
  OwnFolder& operator=(OwnFolder&& other) noexcept;
  OwnFolder(const OwnFolder&) = delete;
  OwnFolder& operator=(const OwnFolder&) = delete;
  ~OwnFolder();

  // Made as needed. Nothing, with errno set, when it cannot be.
  static std::optional<OwnFolder> Reach(const std::filesystem::path& path);

  // Makes the name fit to be appended to as the client's own file: a symbolic link there is removed and its target left
  // as it is, and anything that is no regular file (a FIFO, a socket, a device, a folder) or has a second name (a hard
  // link, maybe to a file outside) is kept aside, so that a new one is made. Own when it holds a regular file of the
  // client's own or nothing; Refused when it could not be cleared.
  FileClaim Claim(const std::string& name) const;
  // Claims the name and opens it, made if need be; no file (Refused) when it cannot be, with errno telling why.
  AppendedFile OpenToAppend(const std::string& name) const;
  // Renames `from` over `to` within the folder. False with errno set, as when there is no `from`.
  [[nodiscard]] bool Rename(const std::string& from, const std::string& to) const;

 private:
  explicit OwnFolder(int descriptor) : m_Descriptor(descriptor) {}
  int m_Descriptor = -1;
};

// Renames one file over another, each reached by the rules of UseOwnFolders. False with errno set.
[[nodiscard]] bool RenameOwnFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Removes the file of that name from its folder, reached by the rules of UseOwnFolders: a symbolic link in its place is
// removed itself and its target left as it is, and a link in the place of a folder on the way is kept aside, so that
// nothing outside the client's folders is removed. True when nothing of that name is there any more; false, with errno
// set, when it is still there (a folder, or no right to remove it).
bool RemoveOwnFile(const std::filesystem::path& path);

// Removes each empty folder below the folder, deepest first, and then the folder itself once it is empty, each reached
// by the rules of UseOwnFolders and never through a link. True when the folder itself is gone.
bool RemoveEmptyOwnFolders(const std::filesystem::path& path);

// Clears the path as OwnFolder::Claim does, in the folder reached by the rules of UseOwnFolders.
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
