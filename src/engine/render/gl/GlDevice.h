#pragma once

#include <memory>

#include "base/Ref.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Snapshot.h"

namespace velmora {

class GlProgram;
class GlTexture;
class GlTrash;
class Shader;

// Draws through OpenGL ES 3, whose context must be current for as long as this lives. The screen is a texture of its
// own, so that it can be blurred and read back whether or not a window shows it.
class GlDevice final : public RenderDevice {
 public:
  GlDevice();
  ~GlDevice() override;

  void BeginFrame(Vector2Int screenSize) override;
  void Draw(const RenderPass& pass) override;

  void CopyToWindow(Vector2Int windowSize);
  Snapshot ReadScreen();
  std::string Name() const;

 private:
  GlTexture& Prepare(const Texture& texture, bool drawnAtOwnSize = true);
  GlProgram& Prepare(const Shader& shader);
  void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, int buffers);
  void DrawBatch(const DrawList::Batch& batch, const Matrix4& viewProjection, Vector2Int targetSize,
                 bool drawnAtOwnSize);
  void SetProperties(const GlProgram& program, const Material& material, const Texture* mainTexture,
                     bool drawnAtOwnSize);
  void Blur(const DrawList::Blur& blur, GlTexture& source);
  void BlurOnce(const GlTexture& from, const GlTexture& to, Vector2 step);

  std::shared_ptr<GlTrash> m_Trash;
  std::unique_ptr<GlTexture> m_Screen;
  std::array<std::unique_ptr<GlTexture>, 2> m_BlurBuffers;
  Ref<Texture> m_White;
  Ref<Material> m_Plain;
  Ref<Material> m_MaskShape;
  Ref<Shader> m_BlurShader;
  // One set for the draw list and one for a quad that fills the target.
  std::array<unsigned, 2> m_VertexArrays{};
  std::array<unsigned, 4> m_Buffers{};
  double m_LastUnusedCheck = 0;
};

}  // namespace velmora
