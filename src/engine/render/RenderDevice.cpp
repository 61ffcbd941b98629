#include "engine/render/RenderDevice.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawSource.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Screen.h"

namespace velmora {
namespace {

constexpr SortKey kAfterEverything{.Layer = std::numeric_limits<int>::max()};

// Screen pixels to the -1 to 1 square. Depth is dropped, so a card that turns about its axis is not cut off.
Matrix4 OverlayProjection() {
  Matrix4 projection;
  projection[0].x = 2.0f / static_cast<float>(Screen::Width());
  projection[1].y = 2.0f / static_cast<float>(Screen::Height());
  projection[2].z = 0;
  projection[3] = {-1, -1, 0, 1};
  return projection;
}

}  // namespace

FrameStats FrameRenderer::Render(RenderDevice& device) {
  m_Stats = {};
  device.BeginFrame(Screen::Size());
  for (const Camera* camera : Camera::All()) {
    Collect(camera);
    device.Draw({m_List, camera->TargetTexture.Get(),
                 camera->ClearsColor ? std::optional(camera->BackgroundColor) : std::nullopt, camera->DrawsAtOwnSize});
  }
  Collect(nullptr);
  device.Draw({m_List, nullptr, std::nullopt, true});
  return m_Stats;
}

void FrameRenderer::Collect(const Camera* camera) {
  m_List.Reset(camera ? camera->ViewProjection() : OverlayProjection());
  const auto& sources = DrawSource::All();
  for (size_t i = 0; i < sources.size(); ++i) CallGuarded([&] { sources[i]->Draw(m_List, camera); });
  if (camera && camera->BlurredCopy) {
    m_List.BeginGroup(kAfterEverything);
    m_List.AddBlur(camera->Blur, camera->BlurredCopy.Get());
  }
  m_List.Finish();
  m_Stats.DrawCalls += static_cast<int>(m_List.Batches().size());
  m_Stats.Triangles += static_cast<int>(m_List.Indices().size() / 3);
}

}  // namespace velmora
