#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/InterfaceElements.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

// A renderer whose drawing changes in this many frames in a row counts as moving from then on.
constexpr int kFramesToMove = 3;

}  // namespace

void Renderer::SetSortingOrder(int order) {
  if (std::exchange(m_SortingOrder, order) != order) MarkDrawing();
}

void Renderer::SetTint(const Color& tint) {
  if (std::exchange(m_Tint, tint) != tint) MarkDrawing();
}

void Renderer::SetAdditive(bool additive) {
  if (std::exchange(m_Additive, additive) != additive) MarkDrawing();
}

void Renderer::SetClip(std::optional<Rect> clip) {
  if (std::exchange(m_Clip, clip) != clip) MarkDrawing();
}

void Renderer::SetMaterial(Ref<Material> material) {
  if (std::exchange(m_Material, std::move(material)) != m_Material) MarkDrawing();
}

Ref<Material> Renderer::OwnMaterial() {
  if (!m_Material || m_Own.Lock() != m_Material) {
    MarkDrawing();
    m_Material = m_Material ? m_Material->Copy() : MakeRef<Material>(Shader::Default());
    m_Own = m_Material;
  }
  return m_Material;
}

void Renderer::Remap(const CloneMap&) {
  if (m_Material && m_Own.Lock() == m_Material) m_Own = m_Material = m_Material->Copy();
}

void Renderer::SetSortingLayer(std::string name) {
  m_SortingLayerValue = SortingLayers::Value(name);
  m_SortingLayer = std::move(name);
  MarkDrawing();
}

void Renderer::Draw(DrawList& list, const Camera* camera) {
  // What a camera does not see, and a clear tint, add nothing and keep nothing either.
  if (!camera || !camera->Sees(Object().Layer()) || m_Tint.a <= 0) return;
  // Whether it moves, and the room it moves in, are decided in the frames before this one, so that every list of a
  // frame agrees. A room gathered under another view starts over.
  const int64_t frame = Time::FrameCount();
  auto drawn = std::ranges::find(m_Drawn, camera, &Drawn::Eye);
  if (drawn == m_Drawn.end()) drawn = m_Drawn.insert(m_Drawn.end(), {.Eye = camera});
  // A build for the check alone keeps the room that the frame's own build took. What has never moved took none, and
  // its reach stands as it was.
  if (!list.IsCheck && std::exchange(drawn->Frame, frame) != frame && m_MovesFrom >= 0) {
    drawn->ReachBefore = drawn->Reach;
  }
  // A list built over the build that it drew into last has that build's view, under which the room was gathered.
  const bool overLast = drawn->Build != 0 && drawn->Build == list.LastBuild();
  if (!list.IsCheck && !overLast && drawn->ReachView != list.ViewProjection()) {
    drawn->ReachView = list.ViewProjection();
    drawn->Reach = drawn->ReachBefore = {};
  }
  const bool moves = m_MovesFrom >= 0 && frame >= m_MovesFrom;
  const std::optional<DrawList::Room> room = moves ? std::optional(drawn->ReachBefore) : std::nullopt;
  // The place last, since what moves has mostly changed its drawing too; its matrix only if it was worked out again.
  const uint64_t placeCount = Object().PlaceCount();
  const bool isSame = drawn->Build != 0 && drawn->Drawing == m_Drawing && drawn->Layer == Object().Layer() &&
                      drawn->Room == room &&
                      (drawn->PlaceCount == placeCount || drawn->Place == Object().LocalToWorld());
  if (drawn->Build != 0 && !isSame) NoteChanged();
  drawn->PlaceCount = placeCount;
  // Unchanged since the build that this one is built over: it is seen, and stands in the list, as it was then.
  if (isSame && overLast) {
    drawn->Build = list.Build();
    if (!drawn->Key) return;
    list.BeginGroup(*drawn->Key);
    if (list.Keep(drawn->At, drawn->Added)) return;
  }
  drawn->Place = Object().LocalToWorld();
  drawn->Drawing = m_Drawing;
  drawn->Layer = Object().Layer();
  drawn->Room = room;
  drawn->Build = list.Build();
  drawn->Key.reset();
  drawn->Added = {};

  const Vector3 position = Object().Position();
  const float radius = BoundingRadius();
  if (radius == 0 || IsBesideView(list.ViewProjection(), position, radius)) return;

  const float distance = glm::dot(position - camera->Object().Position(), Vector3(camera->Object().LocalToWorld()[2]));
  const int queue = m_Material ? m_Material->RenderQueue() : SortKey::kTransparentQueue;
  drawn->Key = SortKey{m_SortingLayerValue, m_SortingOrder, queue, distance};
  list.BeginGroup(*drawn->Key);
  const auto roomBefore = list.SetRoom(room);
  list.TakeReach();
  drawn->At = list.Here();
  Submit(list, *camera);
  drawn->Added = list.Since(drawn->At);
  if (room && !list.IsCheck) drawn->Reach.Take(list.TakeReach());
  list.SetRoom(roomBefore);
}

// What Draw tests, and nothing more: a clear tint draws nothing.
Vector4 Renderer::Reach() const {
  if (m_Tint.a <= 0) return {};
  return Vector4(Object().Position(), BoundingRadius());
}

void Renderer::MarkDrawing() const {
  ++m_Drawing;
  MarkStale();
  Looks::ChangedDrawing();
}

uint8_t Renderer::Stands() const {
  if (!m_Above.Known) {
    m_Above.InInterface = false;
    for (const SceneObject* above = &Object(); above && !m_Above.InInterface; above = above->ParentPointer()) {
      m_Above.InInterface = IsInterfaceElement(*above);
    }
    m_Above.Known = true;
  }
  return m_Above.InInterface ? kNotInOverlay : kNotInOverlay | kStandsUnlessMarked;
}

void Renderer::AboveChanged() {
  m_Above.Known = false;
  MarkStale();
}

void Renderer::NoteChanged() {
  const int64_t frame = Time::FrameCount();
  if (m_ChangedIn == frame) return;
  m_ChangedFrames = m_ChangedIn == frame - 1 ? m_ChangedFrames + 1 : 1;
  m_ChangedIn = frame;
  // It moves from the next frame on, which changes how it is joined into batches: that frame is built again.
  if (m_MovesFrom < 0 && m_ChangedFrames >= kFramesToMove) {
    m_MovesFrom = frame + 1;
    MarkDrawing();
  }
}

DrawState Renderer::StateFor(const Texture* texture, const Material* material) const {
  DrawState state{
      .MainTexture = texture, .Paint = material && !material->IsPlain() ? material : nullptr, .Clip = m_Clip};
  if (const auto area = material ? material->FindVector(Material::kClipArea) : std::nullopt) {
    state.Clip = Rect::FromMinMax({area->x, area->y}, {area->z, area->w});
  }
  return state;
}

float Renderer::LargestScale() const {
  const Matrix4& m = Object().LocalToWorld();
  return std::sqrt(std::max({SqrLength(Vector3(m[0])), SqrLength(Vector3(m[1])), SqrLength(Vector3(m[2]))}));
}

bool Renderer::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property == AnimatedProperty::Color) value = m_Tint.ToVector();
  if (property == AnimatedProperty::Alpha) value = Vector4(m_Tint.a);
  return property == AnimatedProperty::Color || property == AnimatedProperty::Alpha;
}

bool Renderer::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property == AnimatedProperty::Color) SetTint(Color::FromVector(value));
  if (property == AnimatedProperty::Alpha) SetTint(m_Tint.WithAlpha(value.x));
  return property == AnimatedProperty::Color || property == AnimatedProperty::Alpha;
}

}  // namespace velmora
