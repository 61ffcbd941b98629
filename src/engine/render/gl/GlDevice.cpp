/*
 * Carries out render passes with OpenGL ES. A frame starts with BeginFrame, which clears an
 * off-screen texture; passes then draw into it or into their own targets, and the result is copied
 * to the window or read back. Copies of textures and programs are made when first drawn and hang
 * on the engine's objects, tied to this device through the shared trash object. GL state is
 * global, so each batch sets what it needs, and helpers that bind something else must put back the
 * target and vertex array that Draw relies on.
 */
#include "engine/render/gl/GlDevice.h"

#include <GLES3/gl3.h>

#include "base/Numeric.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GlResources.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

// These index the vertex arrays. Set n owns buffers 2n for vertices and 2n + 1 for indices.
constexpr int kListBuffers = 0;
constexpr int kQuadBuffers = 1;
// The driver's copy of a picture drawn this recently is never let go, whatever the budget: it is on the screen.
constexpr double kRecentlyDrawnSeconds = 1;
constexpr double kBudgetCheckSeconds = 1;
// Shaders get the time as a float, which would grow coarse in a long session.
constexpr double kShaderTimeWrap = 3600;

// Discarded fragments leave the stencil alone, so a mask takes the shape of its picture. The zero
// color changes nothing on the target under alpha blending.
constexpr std::string_view kMaskSource = R"(
uniform sampler2D _MainTex;
void main() {
  if (texture(_MainTex, v_Uv).a < 0.5) discard;
  o_Color = vec4(0.0);
}
)";

// Five taps between texels make a nine-texel bell along one axis.
constexpr std::string_view kBlurSource = R"(
uniform vec2 _Step;
uniform sampler2D _MainTex;
void main() {
  o_Color = texture(_MainTex, v_Uv) * 0.227
      + (texture(_MainTex, v_Uv + _Step * 1.385) + texture(_MainTex, v_Uv - _Step * 1.385)) * 0.316
      + (texture(_MainTex, v_Uv + _Step * 3.231) + texture(_MainTex, v_Uv - _Step * 3.231)) * 0.0705;
}
)";

const void* ByteOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The vertex array and its vertex buffer must be bound first, since GL records the bound buffer
// with each attribute. The two byte attributes arrive in the shader as 0 to 1.
void DescribeVertex() {
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, Position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), ByteOffset(offsetof(Vertex, Uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), ByteOffset(offsetof(Vertex, Tint)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), ByteOffset(offsetof(Vertex, Params)));
  for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Colors are expected to be multiplied by their alpha already. Half-covering red (0.5, 0, 0, 0.5)
// over opaque blue gives (0.5, 0, 0.5, 1). Additive and Multiply keep the target's alpha as it is.
void SetBlend(BlendMode mode) {
  Switch(GL_BLEND, mode != BlendMode::Opaque);
  if (mode == BlendMode::Alpha) glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (mode == BlendMode::Additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  if (mode == BlendMode::Multiply) glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void SetDepth(DepthMode mode) {
  // GL writes no depth while the test is off, so Write needs the test as well as the mask.
  Switch(GL_DEPTH_TEST, mode != DepthMode::Off);
  glDepthMask(mode == DepthMode::Write);
}

// The stencil counts how many nested masks cover a pixel. A Push at depth 0 raises 0 to 1 inside
// its shape, content at depth 1 then draws only there, and a Pop at depth 1 lowers it to 0 again.
void SetMask(const DrawState& state) {
  Switch(GL_STENCIL_TEST, state.MaskDepth > 0 || state.Mask != MaskOp::None);
  glStencilFunc(GL_EQUAL, state.MaskDepth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, state.Mask == MaskOp::Push ? GL_INCR : (state.Mask == MaskOp::Pop ? GL_DECR : GL_KEEP));
}

void SetClip(const std::optional<Rect>& clip, const Matrix4& viewProjection, Vector2Int targetSize) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // A projected x of -0.5 on a target 200 pixels wide lands on pixel 50, and anything off the
  // target is clamped to its edge. The point is taken on the plane z = 0.
  const auto toPixel = [&](Vector2 world) {
    const Vector4 projected = viewProjection * Vector4(world, 0, 1);
    const Vector2 pixel = glm::clamp(Vector2(projected) / projected.w * 0.5f + 0.5f, 0.0f, 1.0f) * Vector2(targetSize);
    return Vector2Int(ToInt(pixel.x + 0.5f), ToInt(pixel.y + 0.5f));
  };
  const Vector2Int corner = toPixel(clip->Min());
  // A difference of two converted corners, so clips that touch share their edge. It is kept from
  // going negative because glScissor rejects a negative size.
  const Vector2Int size = glm::max(toPixel(clip->Max()) - corner, Vector2Int(0));
  glScissor(corner.x, corner.y, size.x, size.y);
}

// Has to come before a clear or a blit: both obey the scissor, and a depth clear does nothing
// while the depth mask is off.
void SetPlainState() {
  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST}) glDisable(capability);
  glDepthMask(GL_TRUE);
}

void DrawInto(const GlTexture& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
  glViewport(0, 0, target.Size().x, target.Size().y);
}

// Leaves different framebuffers bound for reading and drawing, so a caller that goes on drawing
// must bind its target again.
void Stretch(const GlTexture& from, GLuint toFramebuffer, Vector2Int toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFramebuffer);
  const GLenum filter = from.Size() == toSize ? GL_NEAREST : GL_LINEAR;
  glBlitFramebuffer(0, 0, from.Size().x, from.Size().y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT, filter);
}

}  // namespace

// The trash object is declared before the textures that are built from it, and so exists in time.
GlDevice::GlDevice(size_t pictureBudget)
    : m_PictureBudget(pictureBudget),
      m_Trash(std::make_shared<GlTrash>()),
      m_Screen(std::make_unique<GlTexture>(m_Trash)),
      m_BlurBuffers{std::make_unique<GlTexture>(m_Trash), std::make_unique<GlTexture>(m_Trash)},
      m_White(MakeRef<Texture>(1, 1, std::vector<uint8_t>(4, 255))),
      m_Plain(MakeRef<Material>(Shader::Default())),
      m_MaskShape(MakeRef<Material>(MakeRef<Shader>("Mask", kMaskSource, "built-in"))),
      m_BlurShader(MakeRef<Shader>("Blur", kBlurSource, "built-in")) {
  glGenVertexArrays(2, m_VertexArrays.data());
  glGenBuffers(4, m_Buffers.data());
  for (const int buffers : {kListBuffers, kQuadBuffers}) {
    // An empty upload binds the set's vertex array and buffers, which DescribeVertex needs.
    Upload({}, {}, buffers);
    DescribeVertex();
  }
  const auto corner = [](float u, float v) { return Vertex{{u * 2 - 1, v * 2 - 1, 0}, {u, v}, {}}; };
  // Refilling a buffer keeps its name, so the attributes described above stay valid. The corners
  // are in the order of a triangle strip and already in clip space.
  Upload(std::array{corner(0, 0), corner(0, 1), corner(1, 0), corner(1, 1)}, {}, kQuadBuffers);
  // Lets a later surface at an equal depth draw over an earlier one.
  glDepthFunc(GL_LEQUAL);
}

// The objects go with the context.
GlDevice::~GlDevice() = default;

int64_t GlDevice::PicturesTakenAgain() const { return m_Trash->TakenAgain(); }

std::string GlDevice::Name() const {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name ? name : "";
}

GlTexture& GlDevice::Prepare(const Texture& texture, bool drawnAtOwnSize) {
  auto* gpu = static_cast<GlTexture*>(texture.Gpu.get());
  // A copy that belongs to another device is useless here and is replaced.
  if (!gpu || !gpu->BelongsTo(m_Trash)) texture.Gpu.reset(gpu = new GlTexture(m_Trash));
  if (dynamic_cast<const RenderTexture*>(&texture)) {
    gpu->MakeTarget({texture.Width(), texture.Height()});
  } else {
    gpu->Upload(texture, !drawnAtOwnSize);
  }
  // The same clock as in BeginFrame, which compares these times to find idle pictures.
  gpu->MarkDrawn(Time::UnscaledNow());
  return *gpu;
}

GlProgram& GlDevice::Prepare(const Shader& shader) {
  const auto* program = static_cast<GlProgram*>(shader.Gpu.get());
  // A program that failed to build is kept too, so it is not built again for each batch; DrawBatch
  // skips it.
  if (!program || !program->BelongsTo(m_Trash)) shader.Gpu = std::make_shared<GlProgram>(m_Trash, shader);
  return *static_cast<GlProgram*>(shader.Gpu.get());
}

void GlDevice::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, int buffers) {
  // The vertex array goes first because it records the index buffer bound after it. It stays bound
  // for the draw calls that follow.
  glBindVertexArray(m_VertexArrays[buffers]);
  glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[buffers * 2]);
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[buffers * 2 + 1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void GlDevice::BeginFrame(Vector2Int screenSize) {
  m_Trash->Empty();
  const double now = Time::UnscaledNow();
  if (m_IsShortOfMemory || now - m_LastBudgetCheck >= kBudgetCheckSeconds) {
    m_LastBudgetCheck = now;
    // A shortage of memory sets the budget to 0 for this one check, and the exchange clears the
    // request.
    m_Trash->LetGoOver(std::exchange(m_IsShortOfMemory, false) ? 0 : m_PictureBudget, now - kRecentlyDrawnSeconds);
  }
  m_Screen->MakeTarget(screenSize);
  DrawInto(*m_Screen);
  SetPlainState();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::Draw(const RenderPass& pass) {
  // Without a clear or a batch the pass would leave no trace in the picture.
  if (!pass.Clear && pass.List.Batches().empty()) return;
  GlTexture& target = pass.Target ? Prepare(*pass.Target) : *m_Screen;
  DrawInto(target);
  SetPlainState();
  if (const auto& color = pass.Clear)
    glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  // Depth and stencil are cleared even when the color is kept, so each pass starts its own depth
  // order and mask nesting.
  glClear((pass.Clear ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  Upload(pass.List.Vertices(), pass.List.Indices(), kListBuffers);
  for (const DrawList::Batch& batch : pass.List.Batches()) {
    // A batch that shows the pass's own target is left out below, since GL leaves reading a
    // texture while drawing into it undefined.
    if (batch.Blurs) {
      Blur(*batch.Blurs, target);
    } else if (!pass.Target || batch.State.MainTexture != pass.Target) {
      DrawBatch(batch, pass.List.ViewProjection(), target.Size(), pass.DrawsAtOwnSize);
    }
  }
}

void GlDevice::DrawBatch(const DrawList::Batch& batch, const Matrix4& viewProjection, Vector2Int targetSize,
                         bool drawnAtOwnSize) {
  const DrawState& state = batch.State;
  // A mask ignores the batch's own material, because only its shape counts.
  const Material& material = state.Mask != MaskOp::None ? *m_MaskShape : (state.Paint ? *state.Paint : *m_Plain);
  const GlProgram& program = Prepare(material.GetShader());
  if (!program.IsValid()) return;

  glUseProgram(program.Name());
  glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &viewProjection[0].x);
  glUniform4f(program.UvTransform, material.UvScale().x, material.UvScale().y, material.UvOffset().x,
              material.UvOffset().y);
  glUniform1f(program.Time, static_cast<float>(std::fmod(Time::Now(), kShaderTimeWrap)));
  SetProperties(program, material, state.MainTexture, drawnAtOwnSize);
  SetBlend(material.GetShader().Blend);
  SetDepth(material.GetShader().Depth);
  SetMask(state);
  SetClip(state.Clip, viewProjection, targetSize);
  // GL wants the offset in bytes: first index 6 starts at byte 24.
  glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT, ByteOffset(batch.FirstIndex * sizeof(uint32_t)));
}

void GlDevice::SetProperties(const GlProgram& program, const Material& material, const Texture* mainTexture,
                             bool drawnAtOwnSize) {
  const auto& properties = material.GetShader().Properties();
  GLint unit = 0;
  for (size_t i = 0; i < properties.size(); ++i) {
    const Shader::Property& property = properties[i];
    // The locations run parallel to the shader's property list. One below 0 marks a uniform that
    // the program does not use, and it takes up no texture unit.
    const GLint location = program.Properties[i];
    if (location < 0) continue;
    if (property.Components > 0) {
      const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
      const Vector4 value = material.GetVector(property.Id);
      setters[property.Components - 1](location, 1, &value.x);
      continue;
    }
    // The batch's own picture goes before the one in the material. Where neither gives a texture,
    // white stands in and leaves a multiplied tint unchanged.
    const bool isGiven = mainTexture && property.Id == Material::kMainTexture;
    const Texture* texture = isGiven ? mainTexture : material.GetTexture(property.Id).Get();
    glActiveTexture(GL_TEXTURE0 + unit);
    // Prepare runs before the bind, as its argument, so a binding made during an upload cannot
    // replace this one.
    glBindTexture(GL_TEXTURE_2D, Prepare(texture ? *texture : *m_White, drawnAtOwnSize).Name());
    glUniform1i(location, unit++);
  }
}

void GlDevice::Blur(const DrawList::Blur& blur, GlTexture& source) {
  // Each step halves the size: 1920 by 1080 with a DownSample of 2 is blurred at 480 by 270.
  const Vector2Int size = source.Size() >> std::clamp(blur.Settings.DownSample, 0, 6);
  GlTexture& front = *m_BlurBuffers[0];
  GlTexture& back = *m_BlurBuffers[1];
  front.MakeTarget(size);
  back.MakeTarget(size);
  SetPlainState();
  Stretch(source, front.Framebuffer(), front.Size());

  glBindVertexArray(m_VertexArrays[kQuadBuffers]);
  const Vector2 step = blur.Settings.Radius / Vector2(front.Size());
  // Each round goes across into the back buffer and up into the front one, so the front holds the
  // result after any number of rounds, even none.
  for (int i = 0; i < blur.Settings.Iterations; ++i) {
    BlurOnce(front, back, {step.x, 0});
    BlurOnce(back, front, {0, step.y});
  }
  const GlTexture& result = blur.Target ? Prepare(*blur.Target) : source;
  Stretch(front, result.Framebuffer(), result.Size());
  // Draw goes on with the next batch, which needs its target, viewport and vertex array back.
  // Blending and the like are set again by each batch.
  DrawInto(source);
  glBindVertexArray(m_VertexArrays[kListBuffers]);
}

// Relies on Blur for the bound quad and for blending being off. The weights of the five taps add
// up to 1, so brightness is kept.
void GlDevice::BlurOnce(const GlTexture& from, const GlTexture& to, Vector2 step) {
  const GlProgram& program = Prepare(*m_BlurShader);
  if (!program.IsValid()) return;
  const Matrix4 identity;
  DrawInto(to);
  glUseProgram(program.Name());
  glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &identity[0].x);
  glUniform4f(program.UvTransform, 1, 1, 0, 0);
  // The first property is _Step, because the blur source declares it before _MainTex.
  glUniform2f(program.Properties.front(), step.x, step.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, from.Name());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void GlDevice::CopyToWindow(Vector2Int windowSize) {
  SetPlainState();
  // Framebuffer 0 is the window's own.
  Stretch(*m_Screen, 0, windowSize);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Must run before the next BeginFrame, which clears the screen texture.
Snapshot GlDevice::ReadScreen() {
  const Vector2Int size = m_Screen->Size();
  Snapshot shot{size, std::vector<Color32>(static_cast<size_t>(size.x) * size.y)};
  glBindFramebuffer(GL_FRAMEBUFFER, m_Screen->Framebuffer());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shot.Pixels.data());
  const auto row = [&](int y) { return shot.Pixels.begin() + static_cast<ptrdiff_t>(y) * size.x; };
  // GL gives the bottom row first and Snapshot wants the top one. With 5 rows, 0 and 4 then 1 and
  // 3 change places, and the middle one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  // Blending may have left other alphas, which would show as holes in a saved picture.
  for (Color32& pixel : shot.Pixels) pixel.a = 255;
  return shot;
}

}  // namespace velmora
