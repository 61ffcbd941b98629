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
  // The driver's copies of the pictures that have not been drawn in the last second are let go, those drawn longest
  // ago first, while all the copies come to more than `pictureBudget` bytes. Such a picture is unpacked from its
  // package again when it is next drawn.
  explicit GlDevice(size_t pictureBudget);
  ~GlDevice() override;

  void BeginFrame(Vector2Int screenSize) override;
  void Draw(const RenderPass& pass) override;
  // Lets go, in the next frame, of the copies of all the pictures not drawn in the last second.
  void LetGoOfIdlePictures() { m_IsShortOfMemory = true; }
  // How often a picture whose copy was let go has been handed to the driver again.
  int64_t PicturesTakenAgain() const;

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

  size_t m_PictureBudget;
  bool m_IsShortOfMemory = false;
  double m_LastBudgetCheck = 0;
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
};

}  // namespace velmora
