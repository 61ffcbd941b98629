/*
 * Starts velmora-sandbox as a child process and exchanges lines of text with it over one socket
 * pair, which is the child's standard input and output. The constructor blocks until the child
 * reports its address. After that each command sends one line and blocks until its reply arrives,
 * which keeps requests and replies paired. Closing the channel and then waiting for the child ends
 * the run.
 */
#include "sandbox_control/SandboxProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "base/Exception.h"
#include "base/Log.h"
#include "base/Parse.h"

namespace velmora::sandbox {
namespace {

constexpr std::string_view kLoggedWord = "logged ";

std::vector<std::string> CommandLine(const SandboxOptions& options) {
  // Taken from the running binary's own path, so the working directory does not matter.
  const std::filesystem::path program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("velmora-sandbox");
  std::vector<std::string> words = {program, "--lockstep", "--start-ticks", std::to_string(options.StartTicks)};
  if (!options.Veteran) words.push_back("--new-account");
  if (!options.DataFolder.empty()) words.insert(words.end(), {"--data", options.DataFolder});
  words.insert(words.end(), options.Arguments.begin(), options.Arguments.end());
  return words;
}

// The process's id, or -1.
pid_t Spawn(std::vector<std::string> words, int inputAndOutput) {
  // The pointers lead into `words`, which is a copy owned by this call and outlives the spawn. The
  // list must end with a null.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pair is close-on-exec, but a descriptor made by dup2 is not, so these two survive into the
  // new program.
  posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, inputAndOutput, STDOUT_FILENO);
  // An inherited copy of a client's socket would keep it open after the client has closed it.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t process = -1;
  const int error = posix_spawn(&process, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? process : -1;
}

}  // namespace

SandboxProcess::SandboxProcess(const SandboxOptions& options) {
  // A socket and not a pipe, so that writing to a dead sandbox is an error instead of a signal.
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw ClientCoreException("Out of sockets.");
  m_Channel = ends[0];
  m_Process = Spawn(CommandLine(options), ends[1]);
  // The child must hold the only copy of this end: otherwise its death would not end the stream,
  // and ReadLine would wait forever.
  close(ends[1]);

  // No destructor runs for an object whose constructor throws, so the channel and the child have
  // to be released here.
  try {
    if (m_Process < 0) throw ClientCoreException("Cannot start velmora-sandbox. Has it been built?");
    m_Address = ReadReply("listening");
  } catch (...) {
    Stop();
    throw;
  }
}

SandboxProcess::~SandboxProcess() { Stop(); }

void SandboxProcess::Stop() {
  // Closed before the wait, because the end of its input is what tells the child to finish.
  close(std::exchange(m_Channel, -1));
  if (m_Process < 0) return;
  int status = 0;
  const bool ended = waitpid(std::exchange(m_Process, -1), &status, 0) >= 0;
  // A sandbox that could not save at the end has lost what the run did: that is an error of the run.
  if (ended && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    // A death by signal is shown as shells do: signal 9 gives 137.
    Log::Error("velmora-sandbox ended with status {0}: what it keeps may be lost.",
               WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
}

int SandboxProcess::Port() const { return Parse<int>(Split(m_Address, ':').back()); }

void SandboxProcess::Step(int64_t ticks) { Command("step " + std::to_string(ticks)); }

std::string SandboxProcess::Command(const std::string& line) {
  // A line break inside the command would make two commands of it, and every later reply would be
  // taken for the wrong one.
  const std::string text = ReplaceAll(line, "\n", " ") + "\n";
  if (send(m_Channel, text.data(), text.size(), MSG_NOSIGNAL) != std::ssize(text)) {
    throw ClientCoreException("The sandbox has ended.");
  }
  return ReadReply("ok");
}

std::string SandboxProcess::ReadReply(const std::string& expected) {
  std::string line = ReadLine();
  for (; line.starts_with(kLoggedWord); line = ReadLine()) {
    Console::Write(Console::Kind::Error, "velmora-sandbox: {0}", line.substr(kLoggedWord.size()));
  }
  // Any other first word is a refusal, and the whole line becomes the message of the exception.
  if (!line.starts_with(expected)) throw ClientCoreException("The sandbox says: " + std::string(Trim(line)));
  return std::string(Trim(std::string_view(line).substr(expected.size())));
}

std::string SandboxProcess::ReadLine() {
  size_t end;
  // One read may bring part of a line or several lines. After "logged a\nok 5\n" the first call
  // returns "logged a" and the next finds "ok 5" here without reading.
  while ((end = m_Unread.find('\n')) == std::string::npos) {
    char buffer[4096];
    const ssize_t size = TEMP_FAILURE_RETRY(read(m_Channel, buffer, sizeof buffer));
    if (size <= 0) throw ClientCoreException("The sandbox has ended.");
    m_Unread.append(buffer, size);
  }
  std::string line = m_Unread.substr(0, end);
  m_Unread.erase(0, end + 1);
  return line;
}

}  // namespace velmora::sandbox
