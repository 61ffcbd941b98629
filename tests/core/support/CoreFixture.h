#pragma once

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Scope.h"
#include "core/framework/GameCore.h"
#include "support/LogCapture.h"

namespace velmora {

// A fresh core without a window and without the launch procedures, on a frozen clock that moves with the frames.
// The fixture is Trackable, so a test can name `this` as the owner of a lambda.
class CoreFixture : public testing::Test, public Trackable {
 public:
  static constexpr float kFrameSeconds = 1.0f / 30;

 protected:
  CoreFixture();
  ~CoreFixture() override;

  // One frame of the core, the behaviours, the routines and the tweens. What the core throws reaches the test.
  void Step(float seconds = kFrameSeconds);
  void StepFrames(int count);
  // Frames until that much time has passed.
  void Advance(float seconds);
  // False when the condition still fails after that many frames.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames = 300);

  // Collects every E that is delivered from now on.
  template <class E>
  const std::vector<E>& Record() {
    const auto events = std::make_shared<std::vector<E>>();
    m_Scope.Subscribe<E>(this, [events](const E& event) { events->push_back(event); });
    return *events;
  }

  // Runs in every frame, after the core.
  Action m_AfterCoreUpdate;
  TemporaryFolder m_DataFolder;
  LogCapture m_Log;
  Scope m_Scope;

 private:
  void UpdateCore();

  std::exception_ptr m_Thrown;
};

}  // namespace velmora
