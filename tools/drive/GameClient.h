#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/Files.h"
#include "drive/Client.h"
#include "drive/Runner.h"
#include "sandbox_control/SandboxProcess.h"

namespace velmora {
class Client;
class Engine;
}  // namespace velmora

namespace velmora::drive {

// The screens that a layout check plays at: the reference phone, a taller phone, a tablet and a wide window.
inline constexpr Vector2Int kLayoutShapes[] = {Screen::kReferenceSize, Vector2Int(1080, 2400), Vector2Int(1536, 2048),
                                               Vector2Int(1600, 1000)};

struct GameClientOptions {
  Setup Start = {};
  // "HOST:PORT" of an account server. Empty: a sandbox of its own.
  std::string Server = {};
  // Empty: a temporary folder.
  std::filesystem::path DataFolder = {};
  // In every frame, as a benchmark needs, and not only in those that are shot.
  bool BuildsDrawLists = false;
  // Builds them in every frame, and each that is kept afresh beside it: a kept one that differs is an error in the log.
  bool ChecksKeptDrawing = false;
  // In a real window of the size that fits the desktop, for a benchmark of what the driver draws.
  bool ShowsWindow = false;
};

// The whole client in this process, without a display, and its sandbox. Both run on one virtual clock, as fast as they
// can. Against any other server, virtual time is held to the pace of real time.
class GameClient final : public IClient {
 public:
  explicit GameClient(GameClientOptions options = {});
  ~GameClient() override;

  void Step(float seconds) override;
  bool SaveScreenshot(const std::filesystem::path& path) override;
  std::vector<OpenForm> Forms() override;
  bool IsForm(const std::string& name) override;
  void Open(const std::string& formId) override;
  void OpenSample(const std::string& formId) override;
  std::string ServerCommand(const std::string& line) override;
  void Restart() override;
  std::filesystem::path DataFolder() const override { return m_Options.DataFolder / "client"; }

  Engine& GetEngine();
  // What each of the client's own frames in the last Step took, without the sandbox's work or the waiting: first the
  // frame that was asked for, then those that ran, without time passing, while the driver waited for answers.
  const std::vector<double>& ClientFrameMilliseconds() const { return m_ClientFrameMilliseconds; }

 private:
  DateTime StartTime() const;
  void Launch(DateTime utcNow);
  void Frame(float seconds);
  void FinishRequests();

  GameClientOptions m_Options;
  TemporaryFolder m_Scratch;
  std::optional<sandbox::SandboxProcess> m_Sandbox;
  std::unique_ptr<Client> m_Client;
  std::vector<double> m_ClientFrameMilliseconds;
  // Where the client's clock was last set: its readings creep past it until the next frame sets it on.
  DateTime m_TimeSet;
};

}  // namespace velmora::drive
