#pragma once

#include <gtest/gtest.h>

#include "engine/render/RenderDevice.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Looks.h"

namespace velmora {

// Frames stepped and drawn by a renderer of the fixture's own, with the drawing check on from the first frame that
// StartChecking draws to the end of the test, so that a kept list that went stale logs an error.
class CheckedDrawingTest : public testing::Test {
 public:
  void TearDown() override { Looks::SetChecking(false); }

  void StartChecking() {
    Looks::SetChecking(true);
    Frame();
  }

  // Gives whether anything was drawn.
  bool Frame() {
    FrameLoop::Step(kStep);
    return m_Renderer.RenderChanges(m_Device);
  }

  FrameRenderer m_Renderer;
  RenderDevice m_Device;

 private:
  static constexpr float kStep = 1.0f / 30;
};

}  // namespace velmora
