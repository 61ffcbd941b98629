/*
 * Turns textures and shaders into GL textures, render targets and linked programs, and decides
 * when the driver's copies are given up. Destructors make no GL calls themselves: they queue a
 * deletion in the shared trash, and it runs when the trash is emptied. The first upload of a
 * picture enters it in the trash's held set, from which the budget pass picks the longest undrawn.
 * A picture let go loses its version, so the next upload sends its pixels again. Uploads, target
 * creation and both trash passes make GL calls, so they need a current context.
 */
#include "engine/render/gl/GlResources.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "base/Log.h"

namespace velmora {
namespace {

// The tint is premultiplied here just as the pixels are during upload, so fragment sources receive
// both in one form. u_UvTransform scales by xy, then offsets by zw: u = 0.5 with scale 0.25 and
// offset 0.5 gives 0.625.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Tint;
layout(location = 3) in vec4 a_Params;
uniform mat4 u_ViewProjection;
uniform vec4 u_UvTransform;
out vec3 v_World;
out vec2 v_Uv;
out vec4 v_Color;
out vec4 v_Params;
void main() {
  v_World = a_Position;
  v_Uv = a_Uv * u_UvTransform.xy + u_UvTransform.zw;
  v_Color = vec4(a_Tint.rgb * a_Tint.a, a_Tint.a);
  v_Params = a_Params;
  gl_Position = u_ViewProjection * vec4(a_Position, 1.0);
}
)";

constexpr const char* kFragmentPreamble = R"(#version 300 es
precision highp float;
uniform float u_Time;
in vec3 v_World;
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Params;
out vec4 o_Color;
)";

// Atlases keep only a thin gutter between sprites, which smaller levels would bleed across.
constexpr GLint kAtlasMipLevels = 1;
constexpr GLint kRepeatingMipLevels = 8;
// A picture goes to the driver in bands of this many rows, so that it is never unpacked whole.
constexpr int kUploadBandRows = 64;

void AttachStage(GLuint program, GLenum stage, const std::string& source, const Shader& shader) {
  const GLuint name = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(name, 1, &text, nullptr);
  glCompileShader(name);
  GLint compiled = GL_FALSE;
  glGetShaderiv(name, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[2048] = {};
    glGetShaderInfoLog(name, sizeof message, nullptr, message);
    Log::Error("The shader '{0}' does not compile: {1}", shader.Name(), std::string_view(message));
  }
  // Attached even after a failed compile: the link then fails too, which is what marks the program
  // invalid.
  glAttachShader(program, name);
  // Only flags the shader for deletion; it lives as long as the program it is attached to.
  glDeleteShader(name);
}

// Premultiplies the band's colours, and reverses the order of its rows for the bottom-up texture.
void FlipAndPremultiply(std::span<uint8_t> band, size_t stride) {
  const auto premultiply = [stride](uint8_t* row) {
    for (size_t x = 0; x < stride; x += 4) {
      const unsigned alpha = row[x + 3];
      // Adding 127 rounds to nearest: 255 at alpha 128 gives 32767 / 255 = 128. Alpha 255 leaves a
      // channel unchanged and alpha 0 clears it.
      for (size_t channel = x; channel < x + 3; ++channel) row[channel] = (row[channel] * alpha + 127) / 255;
    }
  };
  for (uint8_t *upper = band.data(), *lower = band.data() + band.size() - stride; upper <= lower;
       upper += stride, lower -= stride) {
    premultiply(upper);
    // With an odd number of rows the two pointers meet in the middle, and that row must not be
    // premultiplied twice.
    if (upper == lower) break;
    premultiply(lower);
    std::swap_ranges(upper, upper + stride, lower);
  }
}

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void GlTrash::Add(std::function<void()> deletion) {
  const std::lock_guard lock(m_Mutex);
  m_Deletions.push_back(std::move(deletion));
}

// The deletions run with the mutex held, and it is not recursive, so none of them may call back
// into this trash.
void GlTrash::Empty() {
  const std::lock_guard lock(m_Mutex);
  for (const auto& deletion : std::exchange(m_Deletions, {})) deletion();
}

void GlTrash::Hold(GlTexture& texture) {
  const std::lock_guard lock(m_Mutex);
  m_Held.insert(&texture);
}

void GlTrash::Forget(GlTexture& texture) {
  const std::lock_guard lock(m_Mutex);
  m_Held.erase(&texture);
}

void GlTrash::LetGoOver(size_t budget, double keepSince) {
  // Under the lock, so that a texture let go on another thread waits until this has done with it.
  const std::lock_guard lock(m_Mutex);
  // A render target's pixels exist nowhere else, so it leaves the set and neither counts towards
  // the budget nor is let go.
  std::erase_if(m_Held, [](const GlTexture* texture) { return texture->Framebuffer() != 0; });
  size_t total = 0;
  std::vector<GlTexture*> idle;
  for (GlTexture* texture : m_Held) {
    total += texture->Bytes();
    if (texture->LastDrawn() < keepSince) idle.push_back(texture);
  }
  // The total includes recently drawn pictures, though only idle ones can go, so it may stay above
  // the budget. With a budget of 40 and idle pictures of 30 and 10 in a total of 60, dropping the
  // older 30 is enough and the 10 stays.
  if (total <= budget) return;
  std::ranges::sort(idle, {}, &GlTexture::LastDrawn);
  for (GlTexture* texture : idle) {
    if (total <= budget) break;
    total -= texture->Bytes();
    texture->LetGo();
    // Erased directly, since Forget would lock the mutex again.
    m_Held.erase(texture);
  }
}

// If the trash no longer exists, the deletion is dropped without running.
void GlObject::Discard(std::function<void()> deletion) const {
  if (const auto trash = m_Trash.lock()) trash->Add(std::move(deletion));
}

GlTexture::GlTexture(const std::shared_ptr<GlTrash>& trash) : GlObject(trash) { glGenTextures(1, &m_Name); }

GlTexture::~GlTexture() {
  if (const auto trash = Trash()) trash->Forget(*this);
  // Captures the names by value because the object is gone when this runs. Names still 0 are
  // ignored by GL.
  Discard([name = m_Name, framebuffer = m_Framebuffer, depthStencil = m_DepthStencil] {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthStencil);
    glDeleteTextures(1, &name);
  });
}

void GlTexture::Upload(const Texture& texture, bool shrunk) {
  // Smaller levels are only for a picture that something draws smaller than its size: a third again of the memory, for
  // what the interface draws at about its own size. One that changes, as a page of glyphs does, is drawn at its own
  // size too.
  const bool hasLevels = texture.Smooth && texture.Version() == 0 && (shrunk || m_HasLevels);
  if (m_Version == texture.Version() && hasLevels == m_HasLevels) return;
  // Tests whether a version is present, not its value: version 0 counts as uploaded. The name
  // changes here, so read Name() after Upload.
  if (m_Version && hasLevels) {
    // Drawn smaller for the first time: a fresh texture, so that the driver makes room for the levels at once.
    glDeleteTextures(1, &m_Name);
    glGenTextures(1, &m_Name);
  } else if (!m_Version) {
    if (const auto trash = Trash()) {
      trash->Hold(*this);
      if (std::exchange(m_WasLetGo, false)) trash->CountTakenAgain();
    }
  }
  m_Version = texture.Version();
  m_HasLevels = hasLevels;
  m_SmallerLevels = !hasLevels ? 0 : (texture.Repeat ? kRepeatingMipLevels : kAtlasMipLevels);
  m_Size = {texture.Width(), texture.Height()};

  glBindTexture(GL_TEXTURE_2D, m_Name);
  // Told of the smaller levels first, the driver makes room for them at once instead of copying the picture later.
  const GLint filter = texture.Smooth ? GL_LINEAR : GL_NEAREST;
  SetSampling(hasLevels ? GL_LINEAR_MIPMAP_NEAREST : filter, filter, texture.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (hasLevels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.Repeat ? kRepeatingMipLevels : kAtlasMipLevels);
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Size.x, m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  const size_t stride = static_cast<size_t>(m_Size.x) * 4;
  texture.ReadRows(kUploadBandRows, [&](int firstRow, std::span<uint8_t> band) {
    // An empty band would put the flip's lower pointer before the start of the data.
    if (band.empty()) return;
    const auto rows = static_cast<GLsizei>(band.size() / stride);
    FlipAndPremultiply(band, stride);
    // Rows are counted from the top but GL counts from the bottom. For a height of 100, the band
    // of rows 0 to 63 lands at y = 36 and the remaining 36 rows at y = 0.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_Size.y - firstRow - rows, m_Size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.data());
  });
  // Must follow the last band, as the levels are computed from the full-size picture.
  if (hasLevels) glGenerateMipmap(GL_TEXTURE_2D);
}

size_t GlTexture::Bytes() const {
  Vector2Int size = m_Size;
  size_t bytes = static_cast<size_t>(size.x) * size.y * 4;
  for (int level = 0; level < m_SmallerLevels && size != Vector2Int(1); ++level) {
    // Halves as GL does, never below 1 a side: a 256 by 256 atlas with one level takes 262144 +
    // 65536 bytes.
    size = glm::max(size / 2, Vector2Int(1));
    bytes += static_cast<size_t>(size.x) * size.y * 4;
  }
  return bytes;
}

void GlTexture::LetGo() {
  glDeleteTextures(1, &m_Name);
  // A fresh name keeps the object usable, while the empty version makes the next Upload send
  // everything and hold it again.
  glGenTextures(1, &m_Name);
  m_Version.reset();
  m_HasLevels = false;
  m_SmallerLevels = 0;
  m_WasLetGo = true;
}

void GlTexture::MakeTarget(Vector2Int size) {
  size = glm::max(size, Vector2Int(1));
  if (m_Framebuffer && m_Size == size) return;
  m_Size = size;
  if (!m_Framebuffer) {
    glGenFramebuffers(1, &m_Framebuffer);
    glGenRenderbuffers(1, &m_DepthStencil);
  }
  // Zeros make a new or resized target start transparent; with null data its contents would be
  // undefined.
  const std::vector<uint8_t> clear(static_cast<size_t>(size.x) * size.y * 4);
  glBindTexture(GL_TEXTURE_2D, m_Name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, m_DepthStencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);

  GLint previous = 0;
  // The caller may be drawing into another framebuffer, so its binding is put back afterwards.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Name, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthStencil);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

GlProgram::GlProgram(const std::shared_ptr<GlTrash>& trash, const Shader& shader)
    : GlObject(trash), m_Name(glCreateProgram()) {
  AttachStage(m_Name, GL_VERTEX_SHADER, kVertexSource, shader);
  AttachStage(m_Name, GL_FRAGMENT_SHADER, kFragmentPreamble + shader.Source(), shader);
  glLinkProgram(m_Name);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
  m_IsValid = linked;
  if (!linked) {
    Log::Error("The shader '{0}' does not link.", shader.Name());
    return;
  }
  ViewProjection = glGetUniformLocation(m_Name, "u_ViewProjection");
  UvTransform = glGetUniformLocation(m_Name, "u_UvTransform");
  Time = glGetUniformLocation(m_Name, "u_Time");
  for (const auto& property : shader.Properties()) {
    // A uniform the linked program does not use gives -1, which is still stored so that indexes
    // match the shader's properties.
    Properties.push_back(glGetUniformLocation(m_Name, property.Name.c_str()));
  }
}

GlProgram::~GlProgram() {
  Discard([name = m_Name] { glDeleteProgram(name); });
}

}  // namespace velmora
