// OpenGL objects. Only the files of this folder include this header.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/Shader.h"

namespace velmora {

class GlTexture;

// Assets are let go at any time, on any thread, and may outlive the context. Their objects wait here for the device,
// which also finds here the pictures that the driver holds a copy of.
class GlTrash {
 public:
  void Add(std::function<void()> deletion);
  void Empty();

  void Hold(GlTexture& texture);
  void Forget(GlTexture& texture);
  // Lets the driver's copy of each picture go that has not been drawn since `since`. Only the device calls it.
  void LetGoOfUnused(double since);

 private:
  std::mutex m_Mutex;
  std::vector<std::function<void()>> m_Deletions;
  std::set<GlTexture*> m_Held;
};

class GlObject {
 public:
  explicit GlObject(const std::shared_ptr<GlTrash>& trash) : m_Trash(trash) {}
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  // False for an object left over from an earlier context.
  bool BelongsTo(const std::shared_ptr<GlTrash>& trash) const { return m_Trash.lock() == trash; }

 protected:
  void Discard(std::function<void()> deletion) const;
  std::shared_ptr<GlTrash> Trash() const { return m_Trash.lock(); }

 private:
  std::weak_ptr<GlTrash> m_Trash;
};

// A picture on the device: premultiplied, bottom row first.
class GlTexture : public GpuTexture, public GlObject {
 public:
  explicit GlTexture(const std::shared_ptr<GlTrash>& trash);
  ~GlTexture() override;

  // Does nothing when the device has this version already, with smaller levels if it is `shrunk`.
  void Upload(const Texture& texture, bool shrunk);
  void MarkDrawn(double now) { m_LastDrawn = now; }
  // Makes it something to draw into, with depth and stencil. Does nothing when it is one of that size already.
  void MakeTarget(Vector2Int size);

  bool HoldsPixels() const override { return m_Framebuffer || m_Version; }
  unsigned Name() const { return m_Name; }
  unsigned Framebuffer() const { return m_Framebuffer; }
  Vector2Int Size() const { return m_Size; }

 private:
  friend class GlTrash;
  // For a picture, which the next upload takes again from its asset; a target keeps what was drawn into it.
  bool LetGoUnlessDrawnSince(double since);

  unsigned m_Name = 0;
  unsigned m_Framebuffer = 0;
  unsigned m_DepthStencil = 0;
  Vector2Int m_Size;
  std::optional<int64_t> m_Version;
  bool m_HasLevels = false;
  double m_LastDrawn = 0;
};

class GlProgram : public GlObject {
 public:
  // A shader that does not compile is logged, and gives a program that is not valid.
  GlProgram(const std::shared_ptr<GlTrash>& trash, const Shader& shader);
  ~GlProgram();

  bool IsValid() const { return m_IsValid; }
  unsigned Name() const { return m_Name; }

  int ViewProjection = -1;
  int UvTransform = -1;
  int Time = -1;
  // One for each of the shader's properties.
  std::vector<int> Properties;

 private:
  unsigned m_Name = 0;
  bool m_IsValid = false;
};

}  // namespace velmora
