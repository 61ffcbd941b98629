#include "engine/app/Engine.h"

#include <SDL.h>
#include <malloc.h>
#include <time.h>

#include <cerrno>

#include "base/DateTime.h"
#include "engine/app/Application.h"
#include "engine/app/Composition.h"
#include "engine/app/DeviceInfo.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

// A headless engine draws into a texture; its window only carries the context.
constexpr Vector2Int kHiddenWindowSize{16, 16};
// Pictures, packages and their unpacked copies are blocks of megabytes that come and go. Above this size they are
// mapped afresh and go straight back to the system, rather than leaving holes in a heap that never shrinks.
constexpr int kLargestHeapBlock = 1 << 20;

// To the time itself: a span worked out from another reading of the clock would be a reading more, and late by the
// time between the two. The steady clock is the monotonic one.
void SleepUntil(std::chrono::steady_clock::time_point time) {
  const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  const timespec until{.tv_sec = nanoseconds / 1'000'000'000, .tv_nsec = nanoseconds % 1'000'000'000};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

}  // namespace

Engine::Engine(const EngineOptions& options) : m_Options(options) {
  ComposeEngine();
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  if (options.Headless) {
    Screen::SetSize(options.Size == Vector2Int(0) ? Screen::kReferenceSize : options.Size);
  } else {
    OpenDisplay(true);
    Screen::SetSize(m_Window->PixelSize());
    Input::SetTextDevice(m_Window.get());
    AudioDevice::Instance().Open();
    Application::Instance().OnOpenUrl.Add(this, &Engine::OpenUrl);
  }
  FrameLoop::Join(FramePhase::Render, {this, &Engine::Render});
  Application::Instance().OnLowMemory.Add(this, &Engine::OnLowMemory);
}

Engine::~Engine() {
  RunningBehaviours::Instance().NotifyQuit();
  CallGuarded([] { Application::Instance().OnQuit.Invoke(); });
  SceneTree::Instance().Clear();
  RoutineScheduler::Instance().Clear();
  SceneTree::Instance().FreeDestroyed();
  Input::SetTextDevice(nullptr);
}

void Engine::OpenDisplay(bool visible) {
  m_Window = std::make_unique<Window>(Application::Instance().ProductName, visible ? m_Options.Size : kHiddenWindowSize,
                                      visible);
  m_Device = std::make_unique<GlDevice>(m_Options.PictureBudgetBytes);
  DeviceInfo::Instance().GraphicsName = m_Device->Name();
}

void Engine::Run() {
  const Application& application = Application::Instance();
  m_LastStep = RealClock::now();
  while (!application.IsQuitting()) {
    // The one reading of the clock in a frame: the frame's length, and the time that the next one is due.
    const auto start = RealClock::now();
    if (application.IsFocused() || application.RunInBackground || m_Options.Headless) {
      StepTo(start);
    } else {
      m_Window->PumpEvents();
    }
    const int rate = application.TargetFrameRate > 0 ? application.TargetFrameRate : kDefaultFrameRate;
    SleepUntil(start + std::chrono::microseconds(1'000'000 / rate));
  }
}

void Engine::Step() { StepTo(RealClock::now()); }

void Engine::StepTo(RealClock::time_point now) {
  Step(std::chrono::duration<float>(now - std::exchange(m_LastStep, now)).count());
}

void Engine::Step(float seconds) {
  if (Clock::IsFrozen()) Clock::Advance(TimeSpan(ToLong(static_cast<double>(seconds) * kTicksPerSecond + 0.5)));
  if (!m_Options.Headless) {
    m_Window->PumpEvents();
    Screen::SetSize(m_Window->PixelSize());
  }
  CallGuarded([seconds] { FrameLoop::Step(seconds); });
  AudioDevice::Instance().Update(seconds);
}

// A frame that would show what the last one showed draws nothing and presents nothing.
void Engine::Render() {
  if (m_Options.Headless) {
    RenderDevice nullDevice;
    if (m_Options.BuildsDrawLists) m_Renderer.RenderChanges(nullDevice);
  } else if (m_Window->IsMinimized()) {
    m_WasHidden = true;
  } else {
    const bool drawn =
        std::exchange(m_WasHidden, false) ? (m_Renderer.Render(*m_Device), true) : m_Renderer.RenderChanges(*m_Device);
    if (drawn) {
      m_Device->CopyToWindow(m_Window->PixelSize());
      m_Window->Present();
    }
  }
  m_Stats = m_Renderer.LastStats();
}

Snapshot Engine::Capture() {
  if (!m_Device) OpenDisplay(false);
  m_Stats = m_Renderer.Render(*m_Device);
  return m_Device->ReadScreen();
}

int64_t Engine::PicturesTakenAgain() const { return m_Device ? m_Device->PicturesTakenAgain() : 0; }

void Engine::OnLowMemory() {
  if (m_Device) m_Device->LetGoOfIdlePictures();
}

// Addresses come from servers, and the system's opener would also run a local file or another program's scheme.
void Engine::OpenUrl(const std::string& url) {
  const bool isWeb = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  if (!isWeb || SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open '{0}'.", url);
}

}  // namespace velmora
