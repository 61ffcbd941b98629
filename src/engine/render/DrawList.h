#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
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

  // How much a source added, to be stepped over when it would add the same again.
  struct Span {
    size_t Vertices = 0;
    size_t Indices = 0;
    size_t Pieces = 0;
  };

  // What a source added in one frame, to be added again as it is while the view stays the same.
  class Recording {
   public:
    bool IsEmpty() const { return m_Pieces.empty(); }
    Span Size() const { return {m_Vertices.size(), m_Indices.size(), m_Pieces.size()}; }
    bool operator==(const Recording&) const = default;

   private:
    friend class DrawList;
    struct Piece {
      DrawState State;
      uint32_t FirstIndex = 0;
      uint32_t IndexCount = 0;
      uint32_t Vertices = 0;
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

    bool operator==(const Mark&) const = default;
  };

  // Built afresh only to be compared with the list kept: what sources decide as they draw (the room that a moving
  // one is joined by, what a canvas tells about its last drawing) stays as the frame's own build left it.
  bool IsCheck = false;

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

  Mark Here() const { return m_Patching ? m_At : Mark{m_Vertices.size(), m_SubmittedIndices.size(), m_Pieces.size()}; }
  Span Since(const Mark& from) const;
  // Copies what was added since `from`, which must have been added in the current group.
  void Record(const Mark& from, Recording& into) const;
  // Adds a recording to the current group. The view must be the one it was made in.
  void Replay(const Recording& recording);

  // Where on the screen (the camera's -1 to 1 square) something that moves in every frame has been.
  struct Room {
    Vector2 Min{INFINITY, INFINITY};
    Vector2 Max{-INFINITY, -INFINITY};

    void Take(const Room& other) {
      Min = glm::min(Min, other.Min);
      Max = glm::max(Max, other.Max);
    }
    bool operator==(const Room&) const = default;
  };
  // While set, a piece counts as covering the room as well as itself when batches are joined, so that its moves
  // inside the room decide nothing about the batches. What is added meanwhile gathers in the reach. Gives the room
  // before.
  std::optional<Room> SetRoom(const std::optional<Room>& room) { return std::exchange(m_Room, room); }
  Room TakeReach() { return std::exchange(m_Reach, {}); }
  bool HasRoom() const { return m_Room.has_value(); }

  // Builds the list again over the finished one, with the same view. What is added is compared with what stands in
  // the last list at that point and only written over it, and a frame in which no batch changed keeps the batches.
  // From the first thing that differs on, the rest of the last list is dropped and the build goes on afresh, so the
  // result is always what a fresh build would give.
  void BeginPatch();
  bool IsPatching() const { return m_Patching; }
  // Numbers each build of any list: the one in progress, and the one that BeginPatch builds over (0 for none).
  uint64_t Build() const { return m_Build; }
  uint64_t LastBuild() const { return m_LastBuild; }
  // Steps over what a source added at `at` in LastBuild and would add unchanged, into the current group. Gives
  // false, and adds nothing, unless the build stands at `at` and is still being patched over LastBuild: the source
  // then adds what it draws.
  bool Keep(const Mark& at, const Span& span);
  // Steps over what a run of sources added in LastBuild from `from` up to `to`, with the groups that they began
  // there. Gives false, and adds nothing, unless the build stands at `from` and is still being patched.
  bool KeepRun(const Mark& from, const Mark& to);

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
    // How many vertices were added with it.
    uint32_t Vertices = 0;
    // In the camera's -1 to 1 square, with the room that was set.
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
  void AddPiece(const Batch& content, uint32_t vertices, const Rect& bounds);
  // In a patch: whether the next piece of the last list is this one, with these indices. If so, takes the vertices
  // in its place and steps over it.
  bool PatchPiece(const Batch& content, const Rect& bounds, std::span<const Vertex> vertices,
                  std::span<const uint32_t> indices);
  // Ends a patch where it stands: what follows is added afresh.
  void Diverge();
  void CountPiece();
  // The bounds by which a piece is joined: its own, and the room while one is set.
  Rect JoinBounds(const Rect& bounds);
  void JoinOrStartChain(int pieceIndex);
  void Join();

  Matrix4 m_ViewProjection;
  std::vector<Vertex> m_Vertices;
  std::vector<uint32_t> m_SubmittedIndices;
  std::vector<Piece> m_Pieces;
  // In the order in which they were begun; Finish sorts a copy.
  std::vector<Group> m_Groups;
  std::vector<Group> m_Sorted;
  std::vector<Chain> m_Chains;
  std::vector<uint32_t> m_Indices;
  std::vector<Batch> m_Batches;
  std::optional<Room> m_Room;
  Room m_Reach;
  uint64_t m_Build = 0;
  uint64_t m_LastBuild = 0;
  // While patching: where the next piece goes, the groups of the last list, and whether the batches must be joined
  // again because a piece's bounds or a group changed.
  bool m_Patching = false;
  Mark m_At;
  std::vector<Group> m_LastGroups;
  bool m_Rejoin = false;
  std::vector<uint32_t> m_Scratch;
};

}  // namespace velmora
