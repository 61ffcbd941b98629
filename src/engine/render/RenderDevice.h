#pragma once

#include "engine/render/DrawList.h"

namespace velmora {

class Camera;

// What one camera, or the overlay, has to draw.
struct RenderPass {
  const DrawList& List;
  // None is the screen.
  const RenderTexture* Target = nullptr;
  std::optional<Color> Clear;
  // Its pictures are drawn at about their own size, as the interface draws them, and not shrunk by a camera's zoom.
  bool DrawsAtOwnSize = false;
};

// Turns draw lists into pixels. This base is the null renderer: it takes them and draws nothing.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  // The screen starts each frame black.
  virtual void BeginFrame(Vector2Int /*screenSize*/) {}
  virtual void Draw(const RenderPass& /*pass*/) {}
};

struct FrameStats {
  int DrawCalls = 0;
  int Triangles = 0;
};

// Collects the draw list of each camera and of the overlay, and hands them to a device.
class FrameRenderer {
 public:
  FrameStats Render(RenderDevice& device);

 private:
  void Collect(const Camera* camera);

  DrawList m_List;
  FrameStats m_Stats;
};

}  // namespace velmora
