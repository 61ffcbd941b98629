/*
 * Collects the triangles and blurs of one view as pieces in sorted groups, and joins them into as
 * few batches as it can without changing what covers what. A build starts with Reset or
 * BeginPatch, takes additions, and ends with one call of Finish. In a patch the old vertices,
 * indices and pieces stay in place while the cursor m_At moves over them; the first mismatch makes
 * Diverge cut them off there, and adding goes on at the end of the vectors. Submitted indices are
 * absolute places in m_Vertices, so joining reorders only indices, and a patch can overwrite
 * vertices without touching the batches.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "base/AppStatic.h"

namespace velmora {
namespace {

constexpr Rect kWholeView{-1, -1, 2, 2};
// Cells of a room for each unit of the -1 to 1 square.
constexpr float kRoomGrid = 4;
// In the square that is 2 units wide, this is a quarter of the view's width or height.
constexpr float kWidestRoom = 0.5f;
// How many earlier pieces one piece is compared with before it settles for a batch of its own.
constexpr int kMaxOverlapTests = 400;

// Distance is taken from the opposite side, so the greater distance comes first while the other
// three rise.
bool DrawsBefore(const SortKey& a, const SortKey& b) {
  return std::tie(a.Layer, a.Order, a.Queue, b.Distance) < std::tie(b.Layer, b.Order, b.Queue, a.Distance);
}

// One counter for all lists, raised before it is read, so no two builds share a number and 0 stays
// free to mean none.
struct DrawListBuilds {
  uint64_t Count = 0;
};

// Room for `more`, growing as push_back would.
template <class T>
void ReserveFor(std::vector<T>& items, size_t more) {
  // Reserving just what is needed would reallocate on nearly every call. With 90 items, a capacity
  // of 100 and 20 more to come, this reserves 200 and not 110.
  if (items.size() + more > items.capacity()) items.reserve(std::max(items.size() + more, 2 * items.capacity()));
}

}  // namespace

// The room and the reach are left as they are. Setting m_LastBuild to 0 makes Finish join
// everything, whatever m_Rejoin holds.
void DrawList::Reset(const Matrix4& viewProjection) {
  m_ViewProjection = viewProjection;
  m_Patching = false;
  m_LastBuild = 0;
  m_Build = ++AppStatic<DrawListBuilds>().Count;
  m_Vertices.clear();
  m_SubmittedIndices.clear();
  m_Pieces.clear();
  m_Groups.clear();
  m_Chains.clear();
  m_Indices.clear();
  m_Batches.clear();
  BeginGroup({});
}

// Vertices, indices, pieces and batches stay as the last Finish left them. Only the groups are set
// aside, to be built again and compared with the old ones.
void DrawList::BeginPatch() {
  m_Patching = true;
  m_LastBuild = std::exchange(m_Build, ++AppStatic<DrawListBuilds>().Count);
  m_At = {};
  m_Rejoin = false;
  m_LastGroups.swap(m_Groups);
  m_Groups.clear();
  BeginGroup({});
}

// Does nothing outside a patch, so callers need not check first. After the cut the sizes of the
// vectors equal m_At, so Here() gives the same place before and after, and indices already worked
// out from it stay right.
void DrawList::Diverge() {
  if (!m_Patching) return;
  m_Patching = false;
  m_Rejoin = true;
  m_Vertices.resize(m_At.Vertex);
  m_SubmittedIndices.resize(m_At.Index);
  m_Pieces.resize(m_At.Piece);
}

void DrawList::BeginGroup(const SortKey& key) {
  // A group that received no pieces is dropped, so FirstPiece rises strictly from group to group,
  // which the search in KeepRun needs.
  if (!m_Groups.empty() && m_Groups.back().PieceCount == 0) m_Groups.pop_back();
  m_Groups.push_back({key, Here().Piece, 0});
}

// Within a build Here() only moves forward, even across Diverge, so a mark taken earlier in the
// same build cannot make these differences wrap.
DrawList::Span DrawList::Since(const Mark& from) const {
  const Mark to = Here();
  return {to.Vertex - from.Vertex, to.Index - from.Index, to.Piece - from.Piece};
}

bool DrawList::Keep(const Mark& at, const Span& span) {
  if (!m_Patching || !(m_At == at) || m_At.Vertex + span.Vertices > m_Vertices.size() ||
      m_At.Index + span.Indices > m_SubmittedIndices.size() || m_At.Piece + span.Pieces > m_Pieces.size()) {
    return false;
  }
  // The pieces stay where they are with their bounds and links; only the cursor moves, and the
  // current group counts them as its own.
  m_At.Vertex += span.Vertices;
  m_At.Index += span.Indices;
  m_At.Piece += span.Pieces;
  if (span.Pieces == 0) return true;
  if (m_Groups.empty()) BeginGroup({});
  m_Groups.back().PieceCount += span.Pieces;
  return true;
}

bool DrawList::KeepRun(const Mark& from, const Mark& to) {
  if (!m_Patching || !(m_At == from) || to.Vertex < m_At.Vertex || to.Index < m_At.Index || to.Piece < m_At.Piece ||
      to.Vertex > m_Vertices.size() || to.Index > m_SubmittedIndices.size() || to.Piece > m_Pieces.size()) {
    return false;
  }
  if (to.Piece > m_At.Piece) {
    // Each source that added pieces began a group for them, so the run's pieces are whole groups of the last build.
    const auto first = std::ranges::lower_bound(m_LastGroups, m_At.Piece, {}, &Group::FirstPiece);
    auto end = first;
    // Groups must follow one another without a gap and end exactly at `to`. From piece 10 to 15,
    // groups of 3 and 2 pieces starting at 10 and 13 fit; a group of 4 at 13 would reach 17 and is
    // refused. Nothing has been changed by then, so the caller can still add its pieces itself.
    for (size_t reached = m_At.Piece; reached < to.Piece; ++end) {
      if (end == m_LastGroups.end() || end->FirstPiece != reached || end->PieceCount == 0 ||
          reached + end->PieceCount > to.Piece) {
        return false;
      }
      reached += end->PieceCount;
    }
    // The run brings its own groups, so an empty one begun just before is dropped, as BeginGroup
    // would do.
    if (!m_Groups.empty() && m_Groups.back().PieceCount == 0) m_Groups.pop_back();
    m_Groups.insert(m_Groups.end(), first, end);
  }
  m_At = to;
  return true;
}

// Gives nothing when all the vertices lie beyond the same side of the view, and the adding
// functions then skip the piece. Without vertices every bit stays set, so empty input is skipped
// too.
std::optional<Rect> DrawList::VisibleBounds(std::span<const Vertex> vertices) const {
  const Matrix4& m = m_ViewProjection;
  float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
  // One bit for each side of the view that every vertex so far lies beyond.
  unsigned beyond = 0b1111;
  bool reachesBehind = false;
  for (const Vertex& vertex : vertices) {
    const Vector3& p = vertex.Position;
    const float x = m[0].x * p.x + m[1].x * p.y + m[2].x * p.z + m[3].x;
    const float y = m[0].y * p.x + m[1].y * p.y + m[2].y * p.z + m[3].y;
    const float w = m[0].w * p.x + m[1].w * p.y + m[2].w * p.z + m[3].w;
    // Comparing with w before dividing keeps the test usable where w is 0 or less. A quad with x /
    // w from 1.2 to 1.5 keeps the second bit set throughout and is dropped; one from 0.8 to 1.5
    // loses it at its first corner.
    beyond &= (x <= -w) | (x >= w) << 1 | (y <= -w) << 2 | (y >= w) << 3;
    reachesBehind = reachesBehind || w <= 0;
    // Dividing by such a w would give meaningless bounds, and the whole view is returned anyway.
    // The loop still goes on, since `beyond` needs every vertex.
    if (reachesBehind) continue;
    left = std::min(left, x / w);
    right = std::max(right, x / w);
    bottom = std::min(bottom, y / w);
    top = std::max(top, y / w);
  }
  if (beyond != 0) return std::nullopt;
  // What reaches behind the camera has no bounds on the screen.
  return reachesBehind ? kWholeView : Rect::FromMinMax({left, bottom}, {right, top});
}

void DrawList::AddQuads(const DrawState& state, std::span<const Vertex> corners) {
  const auto bounds = VisibleBounds(corners);
  if (!bounds) return;
  const Mark at = Here();
  const auto first = static_cast<uint32_t>(at.Index);
  const auto base = static_cast<uint32_t>(at.Vertex);
  // In a patch the indices go to a scratch list first, because m_SubmittedIndices still holds the
  // old ones that PatchPiece compares them with.
  std::vector<uint32_t>& indices = m_Patching ? m_Scratch : m_SubmittedIndices;
  if (m_Patching) indices.clear();
  // Corners left over after the last full four get no indices. With a base of 8, the first quad
  // becomes 8, 9, 10 and 10, 11, 8.
  for (uint32_t corner = base; corner + 4 <= base + corners.size(); corner += 4) {
    indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner + 2, corner + 3, corner});
  }
  const auto count = static_cast<uint32_t>(m_Patching ? indices.size() : indices.size() - first);
  if (m_Patching && PatchPiece({state, first, count, {}}, *bounds, corners, indices)) return;
  if (m_Patching) {
    // Diverge must cut the old tail before anything is appended, or the new indices and vertices
    // would land behind it and not at `first` and `base`.
    Diverge();
    m_SubmittedIndices.insert(m_SubmittedIndices.end(), m_Scratch.begin(), m_Scratch.end());
  }
  m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
  AddPiece({state, first, count, {}}, static_cast<uint32_t>(corners.size()), *bounds);
}

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
  const auto bounds = VisibleBounds(vertices);
  if (!bounds) return;
  const Mark at = Here();
  const auto first = static_cast<uint32_t>(at.Index);
  const auto base = static_cast<uint32_t>(at.Vertex);
  std::vector<uint32_t>& added = m_Patching ? m_Scratch : m_SubmittedIndices;
  if (m_Patching) added.clear();
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    // The indices count from the start of `vertices`. A triangle with one outside that range is
    // left out, as it would otherwise pick up another piece's vertices.
    if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) continue;
    for (const uint32_t index : indices.subspan(i, 3)) added.push_back(base + index);
  }
  const auto count = static_cast<uint32_t>(m_Patching ? added.size() : added.size() - first);
  if (m_Patching && PatchPiece({state, first, count, {}}, *bounds, vertices, added)) return;
  if (m_Patching) {
    Diverge();
    m_SubmittedIndices.insert(m_SubmittedIndices.end(), m_Scratch.begin(), m_Scratch.end());
  }
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  AddPiece({state, first, count, {}}, static_cast<uint32_t>(vertices.size()), *bounds);
}

// A blur has no vertices or indices, but it covers the whole view, so visible pieces added later
// cannot join a batch from before it.
void DrawList::AddBlur(const BlurSettings& settings, const RenderTexture* target) {
  const Batch content{{}, 0, 0, Blur{settings, target}};
  if (m_Patching && PatchPiece(content, kWholeView, {}, {})) return;
  Diverge();
  AddPiece(content, 0, kWholeView);
}

void DrawList::AddPiece(const Batch& content, uint32_t vertices, const Rect& bounds) {
  m_Pieces.push_back({content, vertices, JoinBounds(bounds)});
  CountPiece();
}

Rect DrawList::JoinBounds(const Rect& bounds) {
  if (!m_Room) return bounds;
  const Room own{bounds.Min(), bounds.Max()};
  // Rounded out to a coarse grid, so that a room grows, and the batches are joined again, only now and then.
  m_Reach.Take({glm::floor(own.Min * kRoomGrid) / kRoomGrid, glm::ceil(own.Max * kRoomGrid) / kRoomGrid});
  // A wide room would keep too much from joining: what roams the screen (a label that follows a ship as the sea
  // turns) is joined by its own bounds, and its batches joined again when it moves.
  const Vector2 size = m_Room->Max - m_Room->Min;
  if (size.x > kWidestRoom || size.y > kWidestRoom) return bounds;
  Room joined = *m_Room;
  joined.Take(own);
  return Rect::FromMinMax(joined.Min, joined.Max);
}

void DrawList::CountPiece() {
  if (m_Groups.empty()) BeginGroup({});
  ++m_Groups.back().PieceCount;
}

// Checks everything before it writes, so on false the old list is untouched and the caller can
// diverge. The content includes FirstIndex, so the piece must also stand at the same place.
// Vertices are not compared: they may differ and are simply written over.
bool DrawList::PatchPiece(const Batch& content, const Rect& bounds, std::span<const Vertex> vertices,
                          std::span<const uint32_t> indices) {
  if (m_At.Piece >= m_Pieces.size() || m_At.Vertex + vertices.size() > m_Vertices.size() ||
      m_At.Index + indices.size() > m_SubmittedIndices.size()) {
    return false;
  }
  Piece& piece = m_Pieces[m_At.Piece];
  if (!(piece.Content == content) || piece.Vertices != vertices.size() ||
      !std::ranges::equal(indices, std::span(m_SubmittedIndices).subspan(m_At.Index, indices.size()))) {
    return false;
  }
  const Rect joined = JoinBounds(bounds);
  // Moved bounds may now overlap other pieces, or no longer do so, which can change what may be
  // joined. The piece itself is still patched.
  if (!(piece.Bounds == joined)) {
    piece.Bounds = joined;
    m_Rejoin = true;
  }
  std::ranges::copy(vertices, m_Vertices.begin() + static_cast<ptrdiff_t>(m_At.Vertex));
  m_At.Vertex += vertices.size();
  m_At.Index += indices.size();
  ++m_At.Piece;
  CountPiece();
  return true;
}

void DrawList::Record(const Mark& from, Recording& into) const {
  const Mark to = Here();
  into.m_Vertices.assign(m_Vertices.begin() + static_cast<ptrdiff_t>(from.Vertex),
                         m_Vertices.begin() + static_cast<ptrdiff_t>(to.Vertex));
  into.m_Indices.clear();
  into.m_Indices.reserve(to.Index - from.Index);
  const auto base = static_cast<uint32_t>(from.Vertex);
  // Indices are stored relative to the first recorded vertex, so that Replay can add a new base:
  // index 42 recorded from vertex 40 is kept as 2.
  for (size_t i = from.Index; i < to.Index; ++i) into.m_Indices.push_back(m_SubmittedIndices[i] - base);
  into.m_Pieces.clear();
  for (size_t i = from.Piece; i < to.Piece; ++i) {
    const Piece& piece = m_Pieces[i];
    into.m_Pieces.push_back({piece.Content.State, piece.Content.FirstIndex - static_cast<uint32_t>(from.Index),
                             piece.Content.IndexCount, piece.Vertices, piece.Bounds});
  }
}

// In bulk, since a still frame replays every canvas's recording.
void DrawList::Replay(const Recording& recording) {
  // A recording made in another build may differ from what stands here, and is added afresh.
  Diverge();
  const auto vertexBase = static_cast<uint32_t>(m_Vertices.size());
  const auto indexBase = static_cast<uint32_t>(m_SubmittedIndices.size());
  m_Vertices.insert(m_Vertices.end(), recording.m_Vertices.begin(), recording.m_Vertices.end());
  m_SubmittedIndices.resize(indexBase + recording.m_Indices.size());
  std::ranges::transform(recording.m_Indices, m_SubmittedIndices.begin() + indexBase,
                         [vertexBase](uint32_t index) { return vertexBase + index; });
  if (recording.m_Pieces.empty()) return;
  if (m_Groups.empty()) BeginGroup({});
  ReserveFor(m_Pieces, recording.m_Pieces.size());
  // The bounds go in as recorded, including any room joined then; the room set now plays no part
  // and the reach does not grow.
  for (const Recording::Piece& piece : recording.m_Pieces) {
    m_Pieces.push_back(
        {{piece.State, indexBase + piece.FirstIndex, piece.IndexCount, {}}, piece.Vertices, piece.Bounds});
  }
  m_Groups.back().PieceCount += recording.m_Pieces.size();
}

// A piece may join an earlier batch as long as it overlaps nothing that would then be drawn after it. This is what
// lets a list of rows, each a frame and a label, take two draw calls.
void DrawList::JoinOrStartChain(int pieceIndex) {
  const Piece& piece = m_Pieces[pieceIndex];
  // With no tests left the loop is skipped, so a blur always starts a chain of its own.
  int testsLeft = piece.Content.Blurs ? 0 : kMaxOverlapTests;
  // Goes from the newest chain back. Joining one moves the piece ahead of all the later chains, so
  // each of those must first have been found clear of it. For two separate rows, the second frame
  // passes the first label without overlap and joins the first frame, and the second label then
  // joins the first.
  for (size_t i = m_Chains.size(); i-- > 0 && testsLeft > 0;) {
    Chain& chain = m_Chains[i];
    const Batch& content = m_Pieces[chain.First].Content;
    if (!content.Blurs && content.State == piece.Content.State) {
      m_Pieces[chain.Last].Next = pieceIndex;
      chain.Last = pieceIndex;
      return;
    }
    for (int other = chain.First; other >= 0 && testsLeft > 0; other = m_Pieces[other].Next) {
      // An overlap uses up all the tests, which ends both loops. The piece then starts a new chain
      // at the end, where it is drawn after everything before it.
      testsLeft = m_Pieces[other].Bounds.Overlaps(piece.Bounds) ? 0 : testsLeft - 1;
    }
  }
  m_Chains.push_back({pieceIndex, pieceIndex});
}

// Textures, materials and blur targets are compared by address, and batches one by one, so the
// same picture split into other batches counts as different.
bool DrawList::DrawsAsOther(const DrawList& other) const {
  return m_ViewProjection == other.m_ViewProjection && m_Vertices == other.m_Vertices && m_Indices == other.m_Indices &&
         m_Batches == other.m_Batches;
}

void DrawList::Finish() {
  if (m_LastBuild != 0 && m_Patching) {
    m_Patching = false;
    const bool isWhole =
        m_At.Vertex == m_Vertices.size() && m_At.Index == m_SubmittedIndices.size() && m_At.Piece == m_Pieces.size();
    // The last list had more than was added this time. Diverge acts only while m_Patching is set,
    // so it is set again to have the tail cut off.
    if (!isWhole) {
      m_Patching = true;
      Diverge();
    }
    const auto sameGroup = [](const Group& a, const Group& b) {
      return a.FirstPiece == b.FirstPiece && a.PieceCount == b.PieceCount && a.Key.Layer == b.Key.Layer &&
             a.Key.Order == b.Key.Order && a.Key.Queue == b.Key.Queue && a.Key.Distance == b.Key.Distance;
    };
    // A group can be begun without receiving a piece, and it then has no effect on drawing, so it
    // must not force a join.
    const auto withPieces = [](const Group& group) { return group.PieceCount > 0; };
    if (!std::ranges::equal(m_Groups | std::views::filter(withPieces), m_LastGroups | std::views::filter(withPieces),
                            sameGroup)) {
      m_Rejoin = true;
    }
  }
  if (m_LastBuild != 0) {
    // Patched: the batches stand unless a piece's bounds or a group changed, or the build went on afresh.
    if (!m_Rejoin) return;
    // Links from the last join would otherwise draw pieces into chains they no longer belong to.
    for (Piece& piece : m_Pieces) piece.Next = -1;
    m_Chains.clear();
    m_Indices.clear();
    m_Batches.clear();
  }
  Join();
}

void DrawList::Join() {
  // A copy is sorted because the next patch needs m_Groups in the order they were begun, both for
  // the comparison in Finish and for the search in KeepRun.
  m_Sorted = m_Groups;
  std::ranges::stable_sort(m_Sorted, DrawsBefore, &Group::Key);
  for (const Group& group : m_Sorted) {
    for (size_t i = 0; i < group.PieceCount; ++i) JoinOrStartChain(static_cast<int>(group.FirstPiece + i));
  }
  for (const Chain& chain : m_Chains) {
    // State and blur come from the first piece, which the others in the chain match. FirstIndex is
    // replaced, since from here on it counts in m_Indices and not in m_SubmittedIndices.
    Batch batch = m_Pieces[chain.First].Content;
    batch.FirstIndex = static_cast<uint32_t>(m_Indices.size());
    // Copying piece by piece puts the indices of a batch side by side, as one draw call needs. A
    // blur adds none but still gets its batch.
    for (int piece = chain.First; piece >= 0; piece = m_Pieces[piece].Next) {
      const Batch& content = m_Pieces[piece].Content;
      const auto first = m_SubmittedIndices.begin() + content.FirstIndex;
      m_Indices.insert(m_Indices.end(), first, first + content.IndexCount);
    }
    batch.IndexCount = static_cast<uint32_t>(m_Indices.size()) - batch.FirstIndex;
    m_Batches.push_back(batch);
  }
}

}  // namespace velmora
