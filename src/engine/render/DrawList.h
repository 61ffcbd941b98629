#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/scene/Math.h"

namespace velmora {

class Material;
class RenderTexture;
class Texture;

struct Vertex {
  // In world space; in pixels for the overlay.
  Vector3 Position;
  // (0, 0) is the bottom-left corner of the texture.
  Vector2 Uv;
  // Straight alpha.
  Color32 Tint;
  // For the shader. The default shader draws grey where `r` is 255, and additively where `g` is.
  Color32 Params{0, 0, 0, 0};

  bool operator==(const Vertex&) const = default;
};

// Shaped masks nest by depth. Draw the shape with Push at the depth around it, what it holds one deeper, and the
// shape again with Pop at that deeper level. Push and Pop draw no colour and count only pixels that are not clear.
enum class MaskOp : uint8_t { None, Push, Pop };

// Triangles with equal states are drawn in one call. What it points at must live until the end of the frame.
struct DrawState {
  // The shader's _MainTex. None means the material's own, or white.
  const Texture* MainTexture = nullptr;
  // None means the default: texture times tint, blended.
  const Material* Paint = nullptr;
  // Nothing is drawn outside this rectangle, which is in world X and Y.
  std::optional<Rect> Clip;
  uint8_t MaskDepth = 0;
  MaskOp Mask = MaskOp::None;

  bool operator==(const DrawState&) const = default;
};

// Groups are drawn by rising layer, order and queue, then far before near, then as they were submitted.
struct SortKey {
  static constexpr int kOpaqueQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  // From SortingLayers::Value.
  int Layer = 0;
  int Order = 0;
  int Queue = kTransparentQueue;
  float Distance = 0;
};

struct BlurSettings {
  float Radius = 1;
  // The picture is halved this many times first.
  int DownSample = 2;
  int Iterations = 3;
};

// What one camera draws in one frame. Sources fill it group by group; Finish sorts it and joins it into batches.
class DrawList {
 public:
  struct Blur {
    BlurSettings Settings;
    const RenderTexture* Target = nullptr;

    bool operator==(const Blur& other) const {
      return Target == other.Target && Settings.Radius == other.Settings.Radius &&
             Settings.DownSample == other.Settings.DownSample && Settings.Iterations == other.Settings.Iterations;
    }
  };
  // One draw call, or one blur.
  struct Batch {
    DrawState State;
    uint32_t FirstIndex = 0;
    uint32_t IndexCount = 0;
    std::optional<Blur> Blurs;

    bool operator==(const Batch&) const = default;
  };

  // What a source added in one frame, to be added again as it is while the view stays the same.
  class Recording {
   public:
    bool IsEmpty() const { return m_Pieces.empty(); }
    bool operator==(const Recording&) const = default;

   private:
    friend class DrawList;
    struct Piece {
      DrawState State;
      uint32_t FirstIndex = 0;
      uint32_t IndexCount = 0;
      Rect Bounds;
      bool operator==(const Piece&) const = default;
    };
    std::vector<Vertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Piece> m_Pieces;
  };
  // Where a recording starts.
  struct Mark {
    size_t Vertex = 0;
    size_t Index = 0;
    size_t Piece = 0;
  };

  void Reset(const Matrix4& viewProjection);

  // What is added from here on keeps its order, and sorts as one against the other groups.
  void BeginGroup(const SortKey& key);
  // The corners go round: bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const DrawState& state, const std::array<Vertex, 4>& corners) { AddQuads(state, corners); }
  // Four corners for each quad. Prefer one call for a whole label or frame.
  void AddQuads(const DrawState& state, std::span<const Vertex> corners);
  void AddTriangles(const DrawState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  // Blurs all that has been drawn up to here: into `target`, or in place when there is none.
  void AddBlur(const BlurSettings& settings, const RenderTexture* target = nullptr);

  Mark Here() const { return {m_Vertices.size(), m_SubmittedIndices.size(), m_Pieces.size()}; }
  // Copies what was added since `from`, which must have been added in the current group.
  void Record(const Mark& from, Recording& into) const;
  // Adds a recording to the current group. The view must be the one it was made in.
  void Replay(const Recording& recording);

  void Finish();
  // Whether two finished lists draw the same.
  bool DrawsAsOther(const DrawList& other) const;
  const Matrix4& ViewProjection() const { return m_ViewProjection; }
  std::span<const Vertex> Vertices() const { return m_Vertices; }
  std::span<const uint32_t> Indices() const { return m_Indices; }
  std::span<const Batch> Batches() const { return m_Batches; }

 private:
  // One call of an Add function.
  struct Piece {
    Batch Content;
    // In the camera's -1 to 1 square.
    Rect Bounds;
    // Chains the pieces of a batch; -1 ends the chain.
    int Next = -1;
  };
  struct Group {
    SortKey Key;
    size_t FirstPiece = 0;
    size_t PieceCount = 0;
  };
  struct Chain {
    int First = 0;
    int Last = 0;
  };

  std::optional<Rect> VisibleBounds(std::span<const Vertex> vertices) const;
  void AddPiece(const Batch& content, const Rect& bounds);
  void JoinOrStartChain(int pieceIndex);

  Matrix4 m_ViewProjection;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_SubmittedIndices;
  std::vector<Piece> m_Pieces;
  std::vector<Group> m_Groups;
  std::vector<Chain> m_Chains;
  std::vector<uint32_t> m_Indices;
  std::vector<Batch> m_Batches;
};

}  // namespace velmora
