/*
 * Builds and tears down the core around each test and drives it frame by frame. Each step moves
 * the frozen clock, then runs the frame loop, which calls back into UpdateCore.
 */
#include "core/support/CoreFixture.h"

#include <cmath>

#include "base/AppStatic.h"
#include "base/DateTime.h"
#include "core/launch/CoreRoot.h"
#include "engine/app/DeviceInfo.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/storage/StoragePaths.h"

namespace velmora {

CoreFixture::CoreFixture() {
  Clock::Freeze(DateTime(2024, 3, 6, 12));
  DeviceInfo::Instance().Locale = "en_US";
  StoragePaths::Instance().UseFolder(m_DataFolder.Path());
  InstallCoreRoot();
  GameCore::InitBuiltinComponents();
  FrameLoop::Join(FramePhase::Input, {this, &CoreFixture::UpdateCore});
}

CoreFixture::~CoreFixture() {
  m_Scope.End();
  SceneTree::Instance().Clear();
  GameComponentManager::Shutdown(ShutdownType::None);
  ResetAppStatics();  // While the data folder is still there.
}

void CoreFixture::UpdateCore() {
  try {
    GameCore::Update();
    m_AfterCoreUpdate();
  } catch (...) {
    // Kept until the frame has finished; Step then rethrows it once into the test.
    m_Thrown = std::current_exception();
  }
}

void CoreFixture::Step(float seconds) {
  Clock::Advance(TimeSpan(std::llround(double{seconds} * kTicksPerSecond)));
  FrameLoop::Step(seconds);
  if (m_Thrown) std::rethrow_exception(std::exchange(m_Thrown, nullptr));
}

void CoreFixture::StepFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Step();
}

// Rounds up to whole frames: 0.05 seconds is 1.5 frames and runs two.
void CoreFixture::Advance(float seconds) { StepFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds))); }

// A condition that already holds costs no frame. It is asked again for the result, so it must bear
// repeating.
bool CoreFixture::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int frame = 0; frame < maxFrames && !condition(); ++frame) Step();
  return condition();
}

}  // namespace velmora
