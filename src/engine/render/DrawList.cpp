#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

namespace velmora {
namespace {

constexpr Rect kWholeView{-1, -1, 2, 2};
// How many earlier pieces one piece is compared with before it settles for a batch of its own.
constexpr int kMaxOverlapTests = 400;

bool DrawsBefore(const SortKey& a, const SortKey& b) {
  return std::tie(a.Layer, a.Order, a.Queue, b.Distance) < std::tie(b.Layer, b.Order, b.Queue, a.Distance);
}

// Room for `more`, growing as push_back would.
template <class T>
void ReserveFor(std::vector<T>& items, size_t more) {
  if (items.size() + more > items.capacity()) items.reserve(std::max(items.size() + more, 2 * items.capacity()));
}

}  // namespace

void DrawList::Reset(const Matrix4& viewProjection) {
  m_ViewProjection = viewProjection;
  m_Vertices.clear();
  m_SubmittedIndices.clear();
  m_Pieces.clear();
  m_Groups.clear();
  m_Chains.clear();
  m_Indices.clear();
  m_Batches.clear();
  BeginGroup({});
}

void DrawList::BeginGroup(const SortKey& key) {
  if (!m_Groups.empty() && m_Groups.back().PieceCount == 0) m_Groups.pop_back();
  m_Groups.push_back({key, m_Pieces.size(), 0});
}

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
    beyond &= (x <= -w) | (x >= w) << 1 | (y <= -w) << 2 | (y >= w) << 3;
    reachesBehind = reachesBehind || w <= 0;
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
  const auto first = static_cast<uint32_t>(m_SubmittedIndices.size());
  const auto base = static_cast<uint32_t>(m_Vertices.size());
  for (uint32_t corner = base; corner + 4 <= base + corners.size(); corner += 4) {
    m_SubmittedIndices.insert(m_SubmittedIndices.end(),
                              {corner, corner + 1, corner + 2, corner + 2, corner + 3, corner});
  }
  m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
  AddPiece({state, first, static_cast<uint32_t>(m_SubmittedIndices.size()) - first, {}}, *bounds);
}

void DrawList::AddTriangles(const DrawState& state, std::span<const Vertex> vertices,
                            std::span<const uint32_t> indices) {
  const auto bounds = VisibleBounds(vertices);
  if (!bounds) return;
  const auto first = static_cast<uint32_t>(m_SubmittedIndices.size());
  const auto base = static_cast<uint32_t>(m_Vertices.size());
  for (size_t i = 0; i + 3 <= indices.size(); i += 3) {
    if (std::max({indices[i], indices[i + 1], indices[i + 2]}) >= vertices.size()) continue;
    for (const uint32_t index : indices.subspan(i, 3)) m_SubmittedIndices.push_back(base + index);
  }
  m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
  AddPiece({state, first, static_cast<uint32_t>(m_SubmittedIndices.size()) - first, {}}, *bounds);
}

void DrawList::AddBlur(const BlurSettings& settings, const RenderTexture* target) {
  AddPiece({{}, 0, 0, Blur{settings, target}}, kWholeView);
}

void DrawList::AddPiece(const Batch& content, const Rect& bounds) {
  if (m_Groups.empty()) BeginGroup({});
  m_Pieces.push_back({content, bounds});
  ++m_Groups.back().PieceCount;
}

void DrawList::Record(const Mark& from, Recording& into) const {
  into.m_Vertices.assign(m_Vertices.begin() + static_cast<ptrdiff_t>(from.Vertex), m_Vertices.end());
  into.m_Indices.clear();
  into.m_Indices.reserve(m_SubmittedIndices.size() - from.Index);
  const auto base = static_cast<uint32_t>(from.Vertex);
  for (size_t i = from.Index; i < m_SubmittedIndices.size(); ++i)
    into.m_Indices.push_back(m_SubmittedIndices[i] - base);
  into.m_Pieces.clear();
  for (size_t i = from.Piece; i < m_Pieces.size(); ++i) {
    const Piece& piece = m_Pieces[i];
    into.m_Pieces.push_back({piece.Content.State, piece.Content.FirstIndex - static_cast<uint32_t>(from.Index),
                             piece.Content.IndexCount, piece.Bounds});
  }
}

// In bulk, since a still frame replays every canvas's recording.
void DrawList::Replay(const Recording& recording) {
  const auto vertexBase = static_cast<uint32_t>(m_Vertices.size());
  const auto indexBase = static_cast<uint32_t>(m_SubmittedIndices.size());
  m_Vertices.insert(m_Vertices.end(), recording.m_Vertices.begin(), recording.m_Vertices.end());
  m_SubmittedIndices.resize(indexBase + recording.m_Indices.size());
  std::ranges::transform(recording.m_Indices, m_SubmittedIndices.begin() + indexBase,
                         [vertexBase](uint32_t index) { return vertexBase + index; });
  if (recording.m_Pieces.empty()) return;
  if (m_Groups.empty()) BeginGroup({});
  ReserveFor(m_Pieces, recording.m_Pieces.size());
  for (const Recording::Piece& piece : recording.m_Pieces) {
    m_Pieces.push_back({{piece.State, indexBase + piece.FirstIndex, piece.IndexCount, {}}, piece.Bounds});
  }
  m_Groups.back().PieceCount += recording.m_Pieces.size();
}

// A piece may join an earlier batch as long as it overlaps nothing that would then be drawn after it. This is what
// lets a list of rows, each a frame and a label, take two draw calls.
void DrawList::JoinOrStartChain(int pieceIndex) {
  const Piece& piece = m_Pieces[pieceIndex];
  int testsLeft = piece.Content.Blurs ? 0 : kMaxOverlapTests;
  for (size_t i = m_Chains.size(); i-- > 0 && testsLeft > 0;) {
    Chain& chain = m_Chains[i];
    const Batch& content = m_Pieces[chain.First].Content;
    if (!content.Blurs && content.State == piece.Content.State) {
      m_Pieces[chain.Last].Next = pieceIndex;
      chain.Last = pieceIndex;
      return;
    }
    for (int other = chain.First; other >= 0 && testsLeft > 0; other = m_Pieces[other].Next) {
      testsLeft = m_Pieces[other].Bounds.Overlaps(piece.Bounds) ? 0 : testsLeft - 1;
    }
  }
  m_Chains.push_back({pieceIndex, pieceIndex});
}

bool DrawList::DrawsAsOther(const DrawList& other) const {
  return m_ViewProjection == other.m_ViewProjection && m_Vertices == other.m_Vertices && m_Indices == other.m_Indices &&
         m_Batches == other.m_Batches;
}

void DrawList::Finish() {
  std::ranges::stable_sort(m_Groups, DrawsBefore, &Group::Key);
  for (const Group& group : m_Groups) {
    for (size_t i = 0; i < group.PieceCount; ++i) JoinOrStartChain(static_cast<int>(group.FirstPiece + i));
  }
  for (const Chain& chain : m_Chains) {
    Batch batch = m_Pieces[chain.First].Content;
    batch.FirstIndex = static_cast<uint32_t>(m_Indices.size());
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
