#include "engine/ui/Painter.h"

#include "base/AppStatic.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PaintSkipping.h"
#include "engine/ui/Selectable.h"

namespace velmora {
namespace {

Rect WorldBounds(const RectTransform& rect) {
  const Rect local = rect.CurrentRect();
  const Matrix4& toWorld = rect.Object().LocalToWorld();
  const Vector2 center(TransformPoint(toWorld, Vector3(local.Center(), 0)));
  const Vector2 half =
      (glm::abs(Vector2(toWorld[0]) * local.width) + glm::abs(Vector2(toWorld[1]) * local.height)) / 2.0f;
  return Rect::FromMinMax(center - half, center + half);
}

bool IsPlacedByFlow(const RectTransform& rect) {
  const RectTransform* parent = rect.Parent();
  const LayoutGroup* flow = parent ? parent->Siblings().Flow.Get() : nullptr;
  return flow && flow->Enabled() && !rect.Rules().Floating;
}

// Painting is one walk at a time, so what the walk under way sees of the screen can stand here.
struct Skipping {
  bool Skips = true;
  // The screen in the plane of the canvas under way; none for a canvas in the world.
  std::optional<Rect> Screen;
};

// The root canvas fills the screen; one inside it may be any size.
void SeeScreenOf(const Canvas& canvas) {
  Skipping& skipping = AppStatic<Skipping>();
  const Canvas& root = canvas.Root();
  skipping.Screen.reset();
  if (root.Mode() != Canvas::Space::World) skipping.Screen = WorldBounds(root.Transform());
}

// Only an item that a layout group placed is stepped over: the group gave it room for what it holds. Its own parts may
// still hang over its edges a little (a frame round an icon, a badge), so it is stepped over only when it lies further
// than its own size from the clip or the screen. Anything else may hang its children anywhere around it, and a
// rectangle without area always does.
bool IsUnseen(const RectTransform& rect, const std::optional<Rect>& clip) {
  const Skipping& skipping = AppStatic<Skipping>();
  if (!skipping.Skips || rect.CurrentRect().IsEmpty() || !IsPlacedByFlow(rect)) return false;
  const Rect bounds = WorldBounds(rect);
  const Rect reach = Rect::FromMinMax(bounds.Min() - bounds.Size(), bounds.Max() + bounds.Size());
  return (clip && !clip->Overlaps(reach)) || (skipping.Screen && !skipping.Screen->Overlaps(reach));
}

}  // namespace

void SetPaintSkipsUnseen(bool skips) { AppStatic<Skipping>().Skips = skips; }

bool PaintSkipsUnseen() { return AppStatic<Skipping>().Skips; }

Painter::Painter(DrawList& list, float pixelsPerUnit) : m_List(list), m_PixelsPerUnit(pixelsPerUnit) {}

void Painter::PaintCanvas(const Canvas& canvas, float alpha, std::vector<PaintedPiece>* pieces) {
  m_Canvas = &canvas;
  SeeScreenOf(canvas);
  m_Pieces = pieces;
  if (m_Pieces) {
    m_Before = std::exchange(*m_Pieces, {});
    m_PieceStart = m_List.Here();
  }
  Inherited inherited;
  inherited.Tint.a = alpha;
  Visit(canvas.Object(), inherited);
  if (m_Pieces) KeepRun();
}

// What the canvas painted since the last piece, as a piece of its own.
void Painter::KeepRun() {
  PaintedPiece& run = m_Pieces->emplace_back();
  m_List.Record(m_PieceStart, run.Kept);
  run.At = m_PieceStart;
}

void Painter::PaintApart(const Canvas& canvas, PaintedPiece& piece) {
  m_Canvas = &canvas;
  SeeScreenOf(canvas);
  m_Pieces = nullptr;
  piece.At = m_List.Here();
  if (RectTransform* rect = RectTransform::Of(*piece.Root)) {
    rect->Kept().Stale = false;
    PaintInRoom(piece, *rect, piece.From);
  }
  m_List.Record(piece.At, piece.Kept);
}

// The room is decided by the frames before this one, so that painting it afresh in this frame gives the same.
void Painter::PaintInRoom(PaintedPiece& piece, RectTransform& rect, const Inherited& inherited) {
  const int64_t frame = Time::FrameCount();
  if (std::exchange(piece.Frame, frame) != frame) piece.ReachBefore = piece.Reach;
  const auto roomBefore = m_List.SetRoom(piece.ReachBefore);
  m_List.TakeReach();
  VisitRect(rect, inherited);
  piece.Reach.Take(m_List.TakeReach());
  m_List.SetRoom(roomBefore);
}

// What lies below it goes into a piece of its own, between two runs of the canvas's own.
void Painter::VisitApart(RectTransform& rect, const Inherited& inherited) {
  KeepRun();
  std::vector<PaintedPiece>& pieces = *std::exchange(m_Pieces, nullptr);
  RectTransform::Keeping& kept = rect.Kept();
  kept.Stale = false;
  kept.KeptBy = m_Canvas;
  kept.Painting = m_Canvas->Painting();
  PaintedPiece& piece =
      pieces.emplace_back(PaintedPiece{true, Handle<SceneObject>(&rect.Object()), inherited, {}, m_List.Here()});
  const auto before = std::ranges::find_if(
      m_Before, [&](const PaintedPiece& old) { return old.IsApart && old.Root.Get() == &rect.Object(); });
  if (before != m_Before.end()) {
    piece.Reach = before->Reach;
    piece.ReachBefore = before->ReachBefore;
    piece.Frame = before->Frame;
  }
  PaintInRoom(piece, rect, inherited);
  m_List.Record(piece.At, piece.Kept);
  m_Pieces = &pieces;
  m_PieceStart = m_List.Here();
}

void Painter::Visit(const SceneObject& object, Inherited inherited) {
  RectTransform* rect = RectTransform::Of(object);
  if (!rect) return VisitChildren(object, inherited);
  const bool isApart = rect->Kept().Apart && &object != &m_Canvas->Object();
  if (m_Pieces && isApart) return VisitApart(*rect, inherited);
  // Painted afresh for the check, what paints apart is joined by the room that its piece moved in, as it was when
  // the piece was painted. Below one that paints apart, the room is that one's.
  if (!isApart || m_List.HasRoom()) return VisitRect(*rect, inherited);
  const auto roomBefore = m_List.SetRoom(m_Canvas->RoomOf(object));
  VisitRect(*rect, inherited);
  m_List.SetRoom(roomBefore);
  m_List.TakeReach();
}

void Painter::VisitRect(RectTransform& rect, Inherited inherited) {
  const SceneObject& object = rect.Object();
  const RectTransform::Parts& parts = rect.Siblings();
  if (const Canvas* nested = parts.OwnCanvas.Get(); nested && nested != m_Canvas) {
    if (nested->OverrideSorting() || !nested->Enabled()) return;
  }
  if (parts.Group) inherited.Tint.a *= parts.Group->Alpha();
  if (inherited.Tint.a <= 0) return;
  // A rectangle below a plain node is out of the canvas's reach for layout.
  if (rect.IsLayoutDirty()) rect.UpdateLayout();
  if (&object != &m_Canvas->Object() && IsUnseen(rect, inherited.Clip)) return;

  if (parts.Control) {
    const Selectable::Look look = parts.Control->CurrentLook();
    const Vector3 center = object.TransformPoint(Vector3(rect.CurrentRect().Center(), 0));
    inherited.Shift += center * inherited.Zoom * (1 - look.Zoom);
    inherited.Zoom *= look.Zoom;
    inherited.Tint = inherited.Tint * look.Tint;
    inherited.Grey = inherited.Grey || look.Grey;
  }

  Paint(rect, inherited);
  if (parts.Clip && parts.Clip->Enabled()) {
    VisitMasked(rect, inherited);
  } else {
    VisitChildren(object, inherited);
  }
}

void Painter::VisitChildren(const SceneObject& object, const Inherited& inherited) {
  for (const auto& child : object.ChildSpan()) {
    if (child->ActiveSelf()) Visit(*child, inherited);
  }
}

void Painter::VisitMasked(const RectTransform& rect, Inherited inherited) {
  const Rect bounds = WorldBounds(rect);
  inherited.Clip = inherited.Clip ? inherited.Clip->Intersection(bounds) : bounds;
  if (inherited.Clip->IsEmpty()) return;
  if (!rect.Siblings().Clip->Shaped()) return VisitChildren(rect.Object(), inherited);

  Paint(rect, inherited, MaskOp::Push);
  ++inherited.MaskDepth;
  VisitChildren(rect.Object(), inherited);
  Paint(rect, inherited, MaskOp::Pop);
}

void Painter::Paint(const RectTransform& rect, const Inherited& inherited, MaskOp mask) {
  Graphic* graphic = rect.Siblings().Picture.Get();
  if (!graphic || !graphic->Enabled()) return;
  if (inherited.Clip && !inherited.Clip->Overlaps(WorldBounds(rect))) return;

  m_ToWorld = rect.Object().LocalToWorld() * inherited.Zoom;
  m_ToWorld[3] += Vector4(inherited.Shift, 0);
  m_Tint = inherited.Tint;
  m_GraphicIsGrey = inherited.Grey;
  m_State = {nullptr, graphic->CustomMaterial().Get(), inherited.Clip, inherited.MaskDepth, mask};
  if (graphic->Clip()) m_State.Clip = graphic->Clip();
  graphic->Paint(*this, rect.CurrentRect());
  Flush();
}

Vector2 Painter::SnapToPixel(Vector2 point) const {
  const Vector4 clip = m_List.ViewProjection() * Vector4(TransformPoint(m_ToWorld, Vector3(point, 0)), 1);
  if (clip.w != 1) return point;  // in perspective there is no grid to keep to
  const Vector2 pixel = (Vector2(clip) + 1.0f) / 2.0f * Vector2(Screen::Size());
  return point + (glm::round(pixel) - pixel) / m_PixelsPerUnit;
}

void Painter::SetTexture(const Texture* texture) {
  if (texture == m_State.MainTexture) return;
  Flush();
  m_State.MainTexture = texture;
}

void Painter::Quad(const Rect& rect, const Rect& uv, const Color& color) {
  const auto cornersOf = [](const Rect& r) {
    return std::array{r.Min(), Vector2(r.x, r.y + r.height), r.Max(), Vector2(r.x + r.width, r.y)};
  };
  if (!rect.IsEmpty()) Quad(cornersOf(rect), cornersOf(uv), color);
}

void Painter::Quad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color) {
  const Color32 tint(color * m_Tint);
  const Color32 params(m_GraphicIsGrey ? 255 : 0, 0, 0, 0);
  for (size_t i = 0; i < corners.size(); ++i) {
    m_Vertices.push_back({TransformPoint(m_ToWorld, Vector3(corners[i], 0)), uvs[i], tint, params});
  }
}

void Painter::Flush() {
  if (m_Vertices.empty()) return;
  m_List.AddQuads(m_State, m_Vertices);
  m_Vertices.clear();
}

}  // namespace velmora
