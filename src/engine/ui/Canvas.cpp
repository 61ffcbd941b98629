/*
 * Keeps the list of enabled canvases, fits the root ones to the screen, paints them into draw
 * lists and searches them for what lies under the pointer. UpdateAll runs in the layout phase;
 * Draw then either adds the pieces kept from an earlier painting or paints the whole canvas again.
 * The setters mark the canvas when a value changes, and the next Draw that reaches it takes up the
 * mark. What Draw needs to know of the tree, such as root, camera, scale and group alpha, comes
 * from Stands, which works it out again when the drawing round or the revision of the marks has
 * moved on.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "base/AppStatic.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PaintSkipping.h"
#include "engine/ui/Painter.h"

namespace velmora {
namespace {

// In the order in which they were enabled, which breaks ties in drawing.
struct EnabledCanvases {
  // A handle in here may have become null, so every loop over the list tests it first.
  std::vector<Handle<Canvas>> List;
};

// Numbers every whole painting of any canvas, so that a piece kept by a canvas that is gone is never taken for one of
// a new canvas in its place.
struct Paintings {
  uint64_t Count = 0;
};

// Starts at the parent: the object's own group is not visited. For the pointer, HitSearch::Visit
// asks that one.
template <class Visit>
void ForEachGroupAbove(const SceneObject& object, Visit visit) {
  for (const SceneObject* above = object.ParentPointer(); above; above = above->ParentPointer()) {
    const RectTransform* rect = RectTransform::Of(*above);
    if (rect && rect->Siblings().Group) visit(*rect->Siblings().Group);
  }
}

// Collects hits from front to back by walking against the drawing order: the last child first, and
// children before the object they lie on.
struct HitSearch {
  const Canvas& Owner;
  const Camera* View;
  Vector2 Point;
  std::vector<Handle<SceneObject>>& Hits;

  bool Covers(const RectTransform& rect) const {
    const auto local = rect.ScreenToLocal(Point, View);
    return local && rect.CurrentRect().Contains(*local);
  }

  void VisitChildren(const SceneObject& object) const {
    const auto children = object.ChildSpan();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if ((*child)->ActiveSelf()) Visit(**child);
    }
  }

  void Visit(SceneObject& object) const {
    const RectTransform* rect = RectTransform::Of(object);
    if (!rect) return VisitChildren(object);
    const RectTransform::Parts& parts = rect->Siblings();
    if (const Canvas* nested = parts.OwnCanvas.Get(); nested && nested != &Owner) {
      // A nested canvas that sorts on its own is left to its own Raycast; searching it here as
      // well could report its objects twice and at the wrong depth. A disabled one hides all that
      // is below it.
      if (nested->OverrideSorting() || !nested->Enabled()) return;
    }
    if (parts.Group && !parts.Group->BlocksRaycasts) return;
    // Only a clip cuts off the children. Without one, a child that sticks out of its parent can
    // still be hit, because the parent's own rectangle is tested for its picture alone.
    if (parts.Clip && parts.Clip->Enabled() && !Covers(*rect)) return;

    VisitChildren(object);
    const Graphic* graphic = parts.Picture.Get();
    if (graphic && graphic->Enabled() && graphic->RaycastTarget && Covers(*rect)) Hits.emplace_back(object);
  }
};

}  // namespace

void Canvas::MarkSelf() {
  m_Repaint = true;
  Looks::ChangedBelow(Object());
}

void Canvas::SetMode(Space mode) {
  // Setting the value it already has marks nothing, so a setter may be called every frame without
  // causing a repaint. The setters below work the same way.
  if (std::exchange(m_Mode, mode) != mode) MarkSelf();
}

void Canvas::SetWorldCamera(Handle<Camera> camera) {
  if (std::exchange(m_WorldCamera, camera) != camera) MarkSelf();
}

void Canvas::SetPlaneDistance(float distance) {
  if (std::exchange(m_PlaneDistance, distance) != distance) MarkSelf();
}

// Whether it sorts on its own decides which canvas paints what lies below it.
void Canvas::SetOverrideSorting(bool overrides) {
  if (std::exchange(m_OverrideSorting, overrides) == overrides) return;
  MarkSelf();
  // The elements pass from the outer canvas to this one or back, so the outer one has to paint
  // again too. The search for it starts at the parent, since from here it would find this canvas.
  if (const SceneObject* parent = Object().ParentPointer()) Looks::Changed(*parent);
}

void Canvas::SetSortingOrder(int order) {
  if (std::exchange(m_SortingOrder, order) != order) MarkSelf();
}

void Canvas::SortAt(int order) {
  SetOverrideSorting(true);
  SetSortingOrder(order);
}

void Canvas::SetSortingLayer(std::string name) {
  // Looked up before anything is stored: if the name is unknown and this throws, the canvas keeps
  // its old layer.
  const int value = SortingLayers::Value(name);
  m_SortingLayer = std::move(name);
  if (std::exchange(m_SortingLayerValue, value) != value) MarkSelf();
}

int Canvas::EffectiveSortingOrder() const {
  // Outer() is not null here, because a canvas without an outer one is its own root and so sorts
  // on its own.
  return SortsOnItsOwn() ? m_SortingOrder : Outer()->EffectiveSortingOrder();
}

// The nearest canvas above, whether it is enabled or not.
const Canvas* Canvas::Outer() const {
  for (const SceneObject* above = Object().ParentPointer(); above; above = above->ParentPointer()) {
    const RectTransform* rect = RectTransform::Of(*above);
    if (rect && rect->Siblings().OwnCanvas) return rect->Siblings().OwnCanvas.Get();
  }
  return nullptr;
}

const Canvas& Canvas::Root() const {
  const Canvas* outer = Outer();
  return outer ? outer->Root() : *this;
}

Camera* Canvas::ViewCamera() const {
  const Canvas& root = Root();
  if (root.m_Mode == Space::Overlay) return nullptr;
  return root.m_WorldCamera || root.m_Mode == Space::Camera ? root.m_WorldCamera.Get() : Camera::Main().Get();
}

Camera* Canvas::CameraOf(const SceneObject& object) {
  const auto canvas = object.GetComponentInParent<Canvas>();
  return canvas ? canvas->ViewCamera() : nullptr;
}

float Canvas::ScaleFactor() const {
  const auto* scaler = Root().Object().FindComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1;
}

std::vector<Canvas*> Canvas::FrontToBack() {
  std::vector<Canvas*> canvases;
  for (const auto& canvas : AppStatic<EnabledCanvases>().List) {
    if (canvas && canvas->SortsOnItsOwn()) canvases.push_back(canvas.Get());
  }
  // Sorted from back to front, then reversed. False sorts before true, so overlays end up in front
  // of everything that has a camera; then camera depth, layer and order decide. The stable sort
  // keeps equals in the order of enabling, so after the reversal the one enabled last is in front.
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    const Camera* camera = canvas->ViewCamera();
    return std::tuple(camera == nullptr, camera ? camera->Depth : 0, canvas->SortingLayerValue(),
                      canvas->SortingOrder());
  });
  std::ranges::reverse(canvases);
  return canvases;
}

void Canvas::UpdateAll() {
  for (const auto& canvas : AppStatic<EnabledCanvases>().List) {
    if (!canvas || canvas->Outer()) continue;
    canvas->FitToScreen();
    canvas->Transform().UpdateLayout();
  }
}

void Canvas::FitToScreen() {
  if (m_Mode == Space::World || Outer()) return;
  const Vector2 screen(Screen::Size());
  const float scale = ScaleFactor();
  RectTransform& rect = Transform();
  rect.SetAnchors({0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  // In canvas units: a screen 1440 pixels wide at a scale of 1.25 gives a width of 1152, which the
  // local scale below stretches over the screen again.
  rect.SetSize(screen / scale);

  const Camera* camera = ViewCamera();
  if (!camera) {
    Object().SetLocalScale(scale);
    Object().SetPosition(Vector3(screen / 2.0f, 0));
    return;
  }
  const SceneObject& eye = camera->Object();
  const float halfHeight = camera->Orthographic ? camera->OrthographicSize
                                                : m_PlaneDistance * std::tan(glm::radians(camera->FieldOfView) / 2);
  // At the plane's distance the view is 2 * halfHeight world units high, and the canvas has
  // screen.y / scale units to fill it. With a field of view of 60 degrees, a distance of 100, 2400
  // pixels and a scale of 1.25, that is 115.5 / 1920, or about 0.06 world units for each canvas
  // unit.
  Object().SetLocalScale(2 * halfHeight * scale / screen.y);
  if (Object().Rotation() != eye.Rotation()) Object().SetRotation(eye.Rotation());
  Object().SetPosition(eye.Position() + eye.Forward() * m_PlaneDistance);
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<Handle<SceneObject>>& hits) const {
  const Camera* camera = ViewCamera();
  bool reachable = ReceivesPointer && Root().Enabled() && (!camera || camera->IsActiveAndEnabled());
  // The walk starts at the canvas and never meets the groups above it, so they are asked here. One
  // that blocks no raycasts takes the whole canvas out of reach.
  ForEachGroupAbove(Object(), [&](const CanvasGroup& group) { reachable = reachable && group.BlocksRaycasts; });
  if (reachable) HitSearch{*this, camera, screenPoint, hits}.Visit(Object());
}

const Canvas::Standing& Canvas::Stands() {
  const uint64_t round = DrawSource::Round();
  const uint64_t revision = Looks::Revision();
  if (m_Stands.Round == round && m_Stands.Revision == revision) return m_Stands;
  const Canvas* outer = Outer();
  m_Stands = {round, revision, outer, outer ? &outer->Root() : this};
  // For a canvas that the outer one paints, View, Scale and Alpha stay at their defaults; Draw
  // returns before it reads them.
  if (outer && !m_OverrideSorting) return m_Stands;
  m_Stands.View = ViewCamera();
  m_Stands.Scale = ScaleFactor();
  m_Stands.Alpha = 1;
  ForEachGroupAbove(Object(), [&](const CanvasGroup& group) { m_Stands.Alpha *= group.Alpha(); });
  return m_Stands;
}

namespace {

// Whether painting the canvas afresh, stepping over nothing, adds what the list holds from `from` on.
bool PaintsAsAdded(const Canvas& canvas, const DrawList& list, const SortKey& key, const DrawList::Mark& from,
                   float scale, float alpha) {
  DrawList::Recording added;
  list.Record(from, added);
  DrawList fresh;
  fresh.Reset(list.ViewProjection());
  fresh.BeginGroup(key);
  const DrawList::Mark start = fresh.Here();
  // The switch is shared by all painting, so its old value is put back afterwards. No list of
  // pieces is handed to the painter, which leaves what the canvas keeps as it was.
  const bool skips = PaintSkipsUnseen();
  SetPaintSkipsUnseen(false);
  Painter(fresh, scale).PaintCanvas(canvas, alpha);
  SetPaintSkipsUnseen(skips);
  DrawList::Recording painted;
  fresh.Record(start, painted);
  return painted == added;
}

}  // namespace

void Canvas::Draw(DrawList& list, const Camera* camera) {
  const Standing& stands = Stands();
  // One inside another is painted by the outer one, unless it sorts on its own.
  if (!m_OverrideSorting && stands.Outer) return;
  const Canvas& root = *stands.Root;
  const bool inWorld = root.m_Mode == Space::World;
  // A world canvas goes into the list of every camera that sees its layer, any other into that of
  // its one camera. For an overlay both sides are null, so it is drawn when Draw is called without
  // a camera.
  const bool seen = inWorld ? camera && camera->Sees(Object().Layer()) : camera == stands.View;
  if (!seen || !root.Enabled() || (&root != this && !m_OverrideSorting)) return;

  SortKey key{.Layer = m_SortingLayerValue, .Order = m_SortingOrder};
  if (inWorld) key.Distance = glm::distance(camera->Object().Position(), root.Object().Position());
  list.BeginGroup(key);

  const Paint now{camera,       list.ViewProjection(), Object().LocalToWorld(), Screen::Size(),
                  stands.Alpha, stands.Scale,          Looks::Epoch()};
  const DrawList::Mark from = list.Here();
  // What it added to the build that this one is built over stands there still, unless something before it differed.
  const uint64_t drewIn = std::exchange(m_DrewIn, list.Build());
  // Zero means that there is no earlier build. Without that test, a canvas that has never drawn,
  // whose m_DrewIn is also zero, would pass for one whose pieces are already in the list.
  const bool keeps = list.LastBuild() != 0 && drewIn == list.LastBuild();
  // A mark or a different view asks for a full painting: a camera that moves changes
  // ViewProjection, and a fading group above changes Alpha.
  if (!m_Repaint && now.SameView(m_Painted)) {
    const bool pieces = ReplayPieces(list, now.Scale, keeps);
    // A frame that would draw nothing is drawn for the check alone, and tells how.
    if (!list.IsCheck || m_DrawnIn != Time::FrameCount()) {
      m_DrawnIn = Time::FrameCount();
      m_LastDrawWasPieces = pieces;
      m_LastDrawWasKept = !pieces;
    }
    if (Looks::IsChecking()) CheckKept(list, key, from);
    return;
  }
  m_DrawnIn = Time::FrameCount();
  m_LastDrawWasKept = false;
  m_LastDrawWasPieces = false;

  // A layout brought up to date while painting marks the canvas again, for the next frame.
  m_Repaint = false;
  // Painting the whole canvas renews its stale pieces as well.
  m_PieceRepaint = false;
  // With the new number, KeepsApart no longer holds for an object whose piece dates from an
  // earlier painting.
  m_Painting = ++AppStatic<Paintings>().Count;
  Painter(list, now.Scale).PaintCanvas(*this, now.Alpha, &m_Kept);
  m_Painted = now;
  if (Looks::IsChecking() && !PaintsAsAdded(*this, list, key, from, now.Scale, now.Alpha)) {
    Log::Error("The canvas '{0}' stepped over something that it would have painted.", Object().Path());
  }
}

bool Canvas::ReplayPieces(DrawList& list, float scale, bool keeps) {
  const auto add = [&](PaintedPiece& piece) {
    // Read before anything is added, so it marks where the piece begins in this build. The next
    // build hands it to Keep to find the piece again.
    const DrawList::Mark at = list.Here();
    if (!keeps || !list.Keep(piece.At, piece.Kept.Size())) list.Replay(piece.Kept);
    piece.At = at;
  };
  // The mark is cleared as it is read. Without it no piece can need painting, and all of them are
  // added as they are.
  if (!std::exchange(m_PieceRepaint, false)) {
    for (PaintedPiece& piece : m_Kept) add(piece);
    return false;
  }
  // Goes through the pieces in their kept order and paints stale ones at their turn, so what lies
  // in front and behind stays the same.
  for (PaintedPiece& piece : m_Kept) {
    const RectTransform* rect = piece.IsApart && piece.Root ? RectTransform::Of(*piece.Root) : nullptr;
    if (!piece.IsApart || (rect && !rect->Kept().Stale)) {
      add(piece);
    } else if (!piece.Root || !piece.Root->ActiveSelf()) {
      // Gone or hidden: it paints nothing until it is marked again.
      piece.Kept = {};
    } else {
      Painter(list, scale).PaintApart(*this, piece);
    }
  }
  return true;
}

DrawList::Room Canvas::RoomOf(const SceneObject& object) const {
  const auto piece =
      std::ranges::find_if(m_Kept, [&](const PaintedPiece& it) { return it.IsApart && it.Root.Get() == &object; });
  return piece != m_Kept.end() ? piece->ReachBefore : DrawList::Room{};
}

void Canvas::CheckKept(const DrawList& list, const SortKey& key, const DrawList::Mark& from) {
  if (PaintsAsAdded(*this, list, key, from, m_Painted.Scale, m_Painted.Alpha)) return;
  Log::Error("The canvas '{0}' drew what it had kept, but something that it paints had changed without a mark.",
             Object().Path());
  // Besides the report, the next Draw paints everything afresh, so the outdated picture does not
  // stay.
  m_Repaint = true;
}

// Transform() follows the RectTransform without a test, so there must be one from the start.
// OwnCanvas is how Outer and HitSearch recognise an object with a canvas.
void Canvas::OnAttached() { Object().GetOrAddComponent<RectTransform>()->Siblings().OwnCanvas = this; }

void Canvas::Remap(const CloneMap& map) { map(m_WorldCamera); }

void Canvas::OnEnable() {
  DrawSource::OnEnable();
  AppStatic<EnabledCanvases>().List.emplace_back(this);
  FrameLoop::Join(FramePhase::Layout, &Canvas::UpdateAll);
  EventSystem::Instance();  // the first canvas brings it to life
}

void Canvas::OnDisable() {
  DrawSource::OnDisable();
  // Sweeps out handles that have become null along with this canvas.
  std::erase_if(AppStatic<EnabledCanvases>().List, [this](const auto& canvas) { return !canvas || canvas == this; });
}

// The smaller ratio wins, so the reference fits both ways: 1440 by 2400 against 1080 by 1920 gives
// 1.33 and 1.25, hence 1.25.
float CanvasScaler::ScaleFactor() const {
  const Vector2 ratio = Vector2(Screen::Size()) / ReferenceResolution;
  return std::min(ratio.x, ratio.y);
}

VELMORA_DEFINE_COMPONENT(Canvas);
VELMORA_DEFINE_COMPONENT(CanvasScaler);

}  // namespace velmora
