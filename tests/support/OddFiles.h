// What a broken or hostile folder may hold where the client keeps a file, and a way to try the client on it that
// fails, rather than hangs, if the client waits on one.
#pragma once

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>

#include "base/Files.h"

namespace velmora::testing_odd_files {

enum class OddFile { Fifo, Socket, Device, LinkOutOfFolder, LinkToFolder };
inline constexpr OddFile kOddFiles[] = {OddFile::Fifo, OddFile::Socket, OddFile::Device, OddFile::LinkOutOfFolder,
                                        OddFile::LinkToFolder};

inline const char* NameOf(OddFile kind) {
  constexpr const char* kNames[] = {"a FIFO", "a socket", "a device", "a link out of the folder", "a link to a folder"};
  return kNames[static_cast<int>(kind)];
}

// What the links point at: a file and a folder outside the client's folders, which nothing may change.
inline constexpr std::string_view kOutsideBytes = "not the client's\n";
inline std::filesystem::path OutsideFile(const std::filesystem::path& outside) { return outside / "outside.txt"; }
inline std::filesystem::path OutsideFolder(const std::filesystem::path& outside) { return outside / "outside-folder"; }

// Puts one in place of `path`, with its targets in `outside`. False where this system does not let a test make it
// (a device, without the right to).
inline bool MakeOddFile(OddFile kind, const std::filesystem::path& path, const std::filesystem::path& outside) {
  namespace fs = std::filesystem;
  fs::create_directories(path.parent_path());
  fs::create_directories(OutsideFolder(outside));
  if (!WriteFileAtomically(OutsideFile(outside), kOutsideBytes)) return false;
  switch (kind) {
    case OddFile::Fifo: return mkfifo(path.c_str(), 0644) == 0;
    case OddFile::Socket: {
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      if (path.string().size() >= sizeof address.sun_path) return false;
      std::strcpy(address.sun_path, path.c_str());
      const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool bound = bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      close(socket);
      return bound;
    }
    case OddFile::Device: return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null
    case OddFile::LinkOutOfFolder: fs::create_symlink(OutsideFile(outside), path); return true;
    case OddFile::LinkToFolder: fs::create_directory_symlink(OutsideFolder(outside), path); return true;
  }
  return false;
}

// Whether the targets of the links are as MakeOddFile left them.
inline bool IsOutsideUntouched(const std::filesystem::path& outside) {
  namespace fs = std::filesystem;
  std::error_code error;
  return ReadFile(OutsideFile(outside)) == kOutsideBytes && fs::is_empty(OutsideFolder(outside), error) && !error;
}

// Runs the work in a child process and gives whether it returned true. A child that has not ended after a minute is
// waiting on something that never comes: it is killed, and counts as false. The minute is only a guard against a
// hang, never a measure; the work takes milliseconds.
inline bool EndsWellInChild(const std::function<bool()>& work) {
  int ends[2];
  if (pipe(ends) != 0) return false;
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    const bool good = work();
    _exit(good ? 0 : 1);  // The write end closes with the child, which is what the parent waits for.
  }
  close(ends[1]);
  pollfd end{.fd = ends[0], .events = POLLIN, .revents = 0};
  const bool ended = poll(&end, 1, 60'000) == 1;
  close(ends[0]);
  if (!ended) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmora::testing_odd_files
