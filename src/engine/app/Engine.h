#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "base/Trackable.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Snapshot.h"

namespace velmora {

class GlDevice;
class Window;

struct EngineOptions {
  // No window and no sound. Frames go to the null renderer, and only a screenshot is really drawn.
  bool Headless = false;
  // Of the window, or of the screen when headless. Zero is what fits the desktop, or the reference size.
  Vector2Int Size;
  // Headless only: whether each frame builds its draw lists. A long run that looks at few frames goes faster without.
  bool BuildsDrawLists = true;
  // The driver's copies of pictures that have not been drawn in the last second are let go, those drawn longest ago
  // first, while all the copies come to more than this; all of them when the system is short of memory. With software
  // GL, the client's peak grows by about as much as this grows (docs/performance.md).
  size_t PictureBudgetBytes = size_t{96} << 20;
};

// The running engine: the window, the renderer and the frames. There is one at a time.
class Engine : public Trackable {
 public:
  static constexpr int kDefaultFrameRate = 60;

  // Throws DisplayError when it is to have a window and cannot.
  explicit Engine(const EngineOptions& options = {});
  // Tells the behaviours that the application quits, and destroys the scenes.
  ~Engine() override;

  // Frames on real time, with sleep between them, until Application::Quit.
  void Run();
  // One frame, as long as the real time since the last.
  void Step();
  // One frame of virtual time. A frozen Clock moves on with it.
  void Step(float seconds);

  const FrameStats& LastFrame() const { return m_Stats; }
  // How often the driver has been handed a picture again after letting its copy go.
  int64_t PicturesTakenAgain() const;
  // Draws the scene as it stands. Throws DisplayError without OpenGL ES 3.
  Snapshot Capture();
  bool SaveScreenshot(const std::filesystem::path& path) { return Capture().SavePng(path); }

 private:
  using RealClock = std::chrono::steady_clock;

  // A frame as long as the real time from the last to `now`.
  void StepTo(RealClock::time_point now);
  void OpenDisplay(bool visible);
  void Render();
  void OpenUrl(const std::string& url);
  void OnLowMemory();

  EngineOptions m_Options;
  std::unique_ptr<Window> m_Window;
  std::unique_ptr<GlDevice> m_Device;
  FrameRenderer m_Renderer;
  FrameStats m_Stats;
  RealClock::time_point m_LastStep = RealClock::now();
  // A window that comes back from the task bar is drawn whole.
  bool m_WasHidden = false;
};

}  // namespace velmora
