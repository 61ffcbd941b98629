#include "support/DriveProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/Paths.h"

namespace velmora {

bool PlayInOwnProcess(const DrivePlay& play) {
  const std::string drive = (BuildDir() / "bin" / "velmora-drive").string();
  const std::string out = (play.DataFolder.parent_path() / "out").string();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // A group of its own, so that one signal reaches the sandbox too.
    setpgid(0, 0);
    const int log = open(play.LogFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    if (play.Verbose) setenv("VELMORA_VERBOSE", "1", 1);
    execl(drive.c_str(), drive.c_str(), play.Journey.c_str(), "--data", play.DataFolder.c_str(), "--out", out.c_str(),
          "--no-shots", nullptr);
    _exit(127);
  }
  setpgid(child, child);
  if (play.KillAfter) {
    usleep(static_cast<useconds_t>(play.KillAfter->count()));
    kill(-child, SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // What the driver started and left behind when it was killed.
  if (play.KillAfter) kill(-child, SIGKILL);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmora
