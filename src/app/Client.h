#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/Delegate.h"
#include "engine/app/Engine.h"

namespace velmora {

struct ClientOptions {
  EngineOptions Engine = {};
  // The packed content. Empty: `content` beside the program's folder.
  std::filesystem::path ContentFolder = {};
  // Where everything is written. Empty: the user's own data and cache folders.
  std::filesystem::path DataFolder = {};
  // A JSON document whose members replace those of the built-in launch configuration.
  std::string ConfigJson = {};
  // The account server, as "HOST:PORT". Empty: that of the launch configuration.
  std::string Server = {};
  // Adds the debug console.
  bool Debugger = false;
  // For a test of the launch alone: runs in place of the game layer's start.
  Action GameLayerEntry = {};
};

// The whole running client. A process can have one after another; each takes all static state with it when it goes.
//
// Nothing has run when the constructor returns, so a test can still set the device up. For a virtual clock, call
// `Clock::Freeze` first and then `Step`.
class Client : public Trackable {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;
  // Far longer than any answer of a local server takes on a loaded machine.
  static constexpr std::chrono::seconds kLongestAnswerWait{300};

  // Throws DisplayError, or ClientCoreException when the content is missing.
  explicit Client(const ClientOptions& options);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client() override;

  // Plays on the real clock until the client quits.
  void Run() { m_Engine->Run(); }
  // One frame of virtual time.
  void Step(float seconds = kFrameSeconds) { m_Engine->Step(seconds); }
  // Frames until the condition holds, or that much of the client's time has passed. The client's time stands still
  // while an HTTP request is out or an archive is being extracted, and the wait for either counts for nothing, so that
  // a slow machine changes nothing; only one that has not ended after kLongestAnswerWait of real time ends the wait,
  // as a hang.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 30);

  bool IsInGameLayer() const;
  // The client has quit in order to be started afresh.
  bool WantsRestart() const { return m_WantsRestart; }
  Engine& GetEngine() { return *m_Engine; }

 private:
  // The first member, so that it goes last, also when the constructor throws.
  struct StaticState {
    ~StaticState();
  };

  void Restart();

  StaticState m_StaticState;
  std::unique_ptr<Engine> m_Engine;
  bool m_WantsRestart = false;
};

}  // namespace velmora
