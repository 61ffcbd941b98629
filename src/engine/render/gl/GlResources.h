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
  // While the driver's copies of pictures come to more than `budget` bytes, lets go of them, those drawn longest ago
  // first. One drawn since `keepSince` is kept whatever they come to. Only the device calls it.
  void LetGoOver(size_t budget, double keepSince);
  void CountTakenAgain() { ++m_TakenAgain; }
  // How often a picture whose copy was let go has been handed to the driver again.
  int64_t TakenAgain() const { return m_TakenAgain; }

 private:
  std::mutex m_Mutex;
  std::vector<std::function<void()>> m_Deletions;
  std::set<GlTexture*> m_Held;
  int64_t m_TakenAgain = 0;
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
  // What the driver's copy takes, its smaller levels included.
  size_t Bytes() const;
  double LastDrawn() const { return m_LastDrawn; }

 private:
  friend class GlTrash;
  // For a picture, which the next upload takes again from its asset. Not for a target, which keeps what was drawn
  // into it.
  void LetGo();

  unsigned m_Name = 0;
  unsigned m_Framebuffer = 0;
  unsigned m_DepthStencil = 0;
  Vector2Int m_Size;
  std::optional<int64_t> m_Version;
  bool m_HasLevels = false;
  int m_SmallerLevels = 0;
  bool m_WasLetGo = false;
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
