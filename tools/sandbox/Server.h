#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/Gate.h"
#include "sandbox/HttpServer.h"
#include "sandbox/Realm.h"

namespace velmora::sandbox {

// A realm with its gate and its HTTP server.
class Server {
 public:
  // Throws when a feature defines a command that the server answers itself.
  Server(Realm& realm, int httpPort);

  // Handles what has arrived, moves the clock and sends what is due.
  void Step(int64_t ticks);
  // Runs one of the commands of docs/sandbox.md and returns its output. Throws with the reason.
  std::string Execute(const std::string& line);
  // Realm::Save.
  bool Save();
  // The names of the commands that the server answers itself, `step` first.
  static std::vector<std::string_view> OwnCommandNames();

 private:
  // Its output is what `Execute` returns: none, but for `requests`.
  struct OwnCommand {
    OwnCommand(std::string_view name, std::string (*run)(Server&, const std::string&)) : Name(name), Run(run) {}
    OwnCommand(std::string_view name, void (*act)(Server&, const std::string&)) : Name(name), Act(act) {}
    std::string_view Name;
    std::string (*Run)(Server&, const std::string& rest) = nullptr;
    void (*Act)(Server&, const std::string& rest) = nullptr;
  };
  static constexpr std::string_view kStep = "step";
  static const OwnCommand kOwnCommands[];

  static Realm& RefuseShadowedCommands(Realm& realm);
  std::string Dispatch(const std::string& command, const std::string& rest);

  Realm& m_Realm;
  std::mutex m_Mutex;
  Gate m_Gate;
  HttpServer m_Http;
};

}  // namespace velmora::sandbox
