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

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// What a folder holds, every name below it with its kind and a regular file's bytes, links never followed.
inline std::string ContentsOf(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> lines;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
       entry.increment(error)) {
    const auto type = entry->symlink_status().type();
    std::string line = entry->path().lexically_relative(folder).string() + " " + std::to_string(int(type));
    if (type == fs::file_type::regular) line += " " + ReadFile(entry->path()).value_or("?");
    lines.push_back(std::move(line));
  }
  std::sort(lines.begin(), lines.end());
  std::string contents;
  for (const std::string& line : lines) contents += line + "\n";
  return contents;
}

// Each way in turn to lead a write of the file at `relative`, below a data folder, out of that folder: each folder
// between them a link to a folder outside (which holds a file of that name), and the file a second name (a hard link)
// of a file outside; and last the data folder itself a link, which the player may choose. `write` gets a fresh data
// folder for each, in a child process unless `inChild` is false, and says whether the client did its part. Gives what
// went wrong: a write that failed or left no regular file of that name in a real folder, or anything outside changed.
inline std::vector<std::string> DetoursLeadingOut(const std::filesystem::path& relative,
                                                  const std::function<bool(const std::filesystem::path&)>& write,
                                                  bool inChild = true) {
  namespace fs = std::filesystem;
  std::vector<fs::path> levels;
  fs::path level;
  for (const fs::path& part : relative.parent_path()) levels.push_back(level /= part);
  std::vector<std::string> faults;
  for (size_t way = 0; way < levels.size() + 2; ++way) {
    const TemporaryFolder scratch;
    const fs::path root = scratch.Path() / "data";
    const fs::path outside = scratch.Path() / "outside";
    std::string what;
    fs::path real = root;
    fs::create_directories(outside);
    if (way < levels.size()) {
      what = "a link in place of " + levels[way].string();
      fs::create_directories((root / levels[way]).parent_path());
      const fs::path below = outside / relative.lexically_relative(levels[way]);
      fs::create_directories(below.parent_path());
      if (!WriteFileAtomically(below, kOutsideBytes)) return {"cannot set up " + what};
      fs::create_directory_symlink(outside, root / levels[way]);
    } else if (way == levels.size()) {
      what = "a hard link to a file outside in place of " + relative.string();
      fs::create_directories((root / relative).parent_path());
      if (!WriteFileAtomically(OutsideFile(outside), kOutsideBytes)) return {"cannot set up " + what};
      fs::create_hard_link(OutsideFile(outside), root / relative);
    } else {
      what = "a data folder that is a link";
      real = scratch.Path() / "chosen";
      fs::create_directories(real);
      fs::create_directory_symlink(real, root);
    }
    const std::string before = ContentsOf(outside);
    const auto writeAndLook = [&] {
      if (!write(root)) return false;
      std::error_code error;
      fs::path folder = real;
      for (const fs::path& part : relative.parent_path()) {
        if (!fs::is_directory(fs::symlink_status(folder /= part, error))) return false;
      }
      return fs::is_regular_file(fs::symlink_status(real / relative, error));
    };
    const bool done = inChild ? EndsWellInChild(writeAndLook) : writeAndLook();
    if (!done) faults.push_back(what + ": the file was not written in a folder of the client's own");
    if (ContentsOf(outside) != before) faults.push_back(what + ": something outside changed");
  }
  return faults;
}

}  // namespace velmora::testing_odd_files
