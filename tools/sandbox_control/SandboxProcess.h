#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::sandbox {

struct SandboxOptions {
  bool Veteran = true;
  // Empty: nothing is saved.
  std::filesystem::path DataFolder;
  // The client's local time, so that the two clocks agree. 0: the present.
  int64_t StartTicks = 0;
  // Further words for the command line.
  std::vector<std::string> Arguments;
};

// A velmora-sandbox of one's own, from beside this program, on free ports. Its gate and its clock move only in Step;
// only HTTP is answered at any time. Every failure throws ClientCoreException. The errors that the sandbox logs come
// back with the answers, and each is written to this process's console as an error, where a journey fails on it.
class SandboxProcess {
 public:
  explicit SandboxProcess(const SandboxOptions& options = {});
  SandboxProcess(const SandboxProcess&) = delete;
  SandboxProcess& operator=(const SandboxProcess&) = delete;
  // Waits until the sandbox has saved and ended. One that did not end well (it could not save at the end, or was
  // killed) is logged as an error.
  ~SandboxProcess();

  // The account server: "127.0.0.1:41234".
  const std::string& Address() const { return m_Address; }
  int Port() const;
  pid_t ProcessId() const { return m_Process; }

  // Handles all that clients have written so far, moves the clock, and returns when the answers have been sent.
  void Step(int64_t ticks = 0);
  // Runs one of the commands of docs/sandbox.md and returns its output.
  std::string Command(const std::string& line);

 private:
  // The rest of the next line, which must start with this word.
  std::string ReadReply(const std::string& expected);
  std::string ReadLine();
  void Stop();

  pid_t m_Process = -1;
  int m_Channel = -1;
  std::string m_Address;
  // What has been read of the lines that follow.
  std::string m_Unread;
};

}  // namespace velmora::sandbox
