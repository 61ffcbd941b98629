/*
 * Creates, copies, moves, switches and destroys the nodes of the object tree together with their
 * components. A parent owns its children through m_Children, where a leaving child leaves an empty
 * place that ChildSpan closes before the children are walked. A move is a Detach followed by an
 * Adopt, after which the caller brings the active flags up to date. RefreshActive and Destroy
 * gather components before running callbacks, which may change the tree, and destroyed things go
 * to SceneTree::FreeLater so that gathered pointers stay valid.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <atomic>

#include "base/Format.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

float DivideOrZero(float value, float divisor) { return divisor != 0 ? value / divisor : 0; }

// Counts what CopyTree will enter in the map: an object with two components and a child with one
// gives (1 + 2) + (1 + 1) = 5.
size_t CountWithComponents(const SceneObject& object) {
  size_t count = 1 + object.ComponentSpan().size();
  for (const auto& child : object.ChildSpan()) count += CountWithComponents(*child);
  return count;
}

Vector3 DivideOrZero(const Vector3& value, const Vector3& divisor) {
  return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y), DivideOrZero(value.z, divisor.z)};
}

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* item) {
  const auto place = std::ranges::find(owners, item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*place);
  owners.erase(place);
  return extracted;
}

}  // namespace

// Visits parents before children. It walks ChildSpan without a copy, so the visitor must not add
// or remove children.
template <class Visit>
void SceneObject::VisitTree(Visit visit) {
  visit(*this);
  for (const auto& child : ChildSpan()) child->VisitTree(visit);
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<SceneObject> parent) {
  SceneObject& owner = parent ? *parent : *SceneTree::Instance().Active().m_Holder;
  std::unique_ptr<SceneObject> created(new SceneObject(std::move(name)));
  SceneObject& object = *created;
  object.m_Layer = owner.m_Layer;
  // A new object has no components to wake, so the flag can be copied without RefreshActive.
  object.m_ActiveInHierarchy = owner.m_ActiveInHierarchy;
  owner.Adopt(std::move(created));
  return object;
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
  return Ref<SceneObject>(std::shared_ptr<SceneObject>(new SceneObject(std::move(name))));
}

SceneObject::~SceneObject() = default;

namespace {

// The answers of IsKindOf, by the pair of types asked about, at most half full.
struct KindAnswers {
  struct Entry {
    const std::type_info* Wanted = nullptr;
    const std::type_info* Kind = nullptr;
    bool Is = false;
  };
  static constexpr size_t kFirstSize = 256;

  std::vector<Entry> Entries = std::vector<Entry>(kFirstSize);
  size_t Count = 0;

  // Finds the entry for the pair, or the empty one where it belongs. The mask needs a size that is
  // a power of two, and the probe needs an empty entry to end at.
  Entry& SlotOf(const std::type_info* wanted, const std::type_info* kind) {
    constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
    const size_t mask = Entries.size() - 1;
    const uint64_t key = reinterpret_cast<uintptr_t>(wanted) ^ (reinterpret_cast<uintptr_t>(kind) * 31);
    size_t slot = static_cast<size_t>((key * kSpread) >> 32) & mask;
    while (Entries[slot].Wanted && (Entries[slot].Wanted != wanted || Entries[slot].Kind != kind)) {
      slot = (slot + 1) & mask;
    }
    return Entries[slot];
  }

  void Grow() {
    std::vector<Entry> entries = std::exchange(Entries, std::vector<Entry>(2 * Entries.size()));
    for (const Entry& entry : entries) {
      if (entry.Wanted) SlotOf(entry.Wanted, entry.Kind) = entry;
    }
  }
};

}  // namespace

// Remembers what isWanted said for each pair of wanted and actual type, so isWanted must depend on
// the type alone and not on the component's state. Each thread has its own table, which therefore
// needs no lock.
bool IsKindOf(const Component& component, const std::type_info& wanted, bool (*isWanted)(const Component&)) {
  const std::type_info* kind = &typeid(component);
  if (kind == &wanted) return true;
  thread_local KindAnswers answers;
  KindAnswers::Entry* entry = &answers.SlotOf(&wanted, kind);
  if (entry->Wanted) return entry->Is;
  // With 256 entries and 128 answers stored, the next one makes 2 * 129 = 258 and doubles the
  // table first. Growing moves the entries, so the slot must be looked up again.
  if (2 * (answers.Count + 1) > answers.Entries.size()) {
    answers.Grow();
    entry = &answers.SlotOf(&wanted, kind);
  }
  *entry = {&wanted, kind, isWanted(component)};
  ++answers.Count;
  return entry->Is;
}

// At most half full, so that a probe ends soon at an empty slot.
void CloneMap::Reserve(size_t count) {
  // Reserve(9) needs 18 slots and so gets 32; sizes stay powers of two for the mask in SlotOf.
  size_t size = 16;
  while (size < 2 * count) size *= 2;
  if (size <= m_Entries.size()) return;
  std::vector<Entry> entries = std::exchange(m_Entries, std::vector<Entry>(size));
  for (const Entry& entry : entries) {
    if (entry.Source) m_Entries[SlotOf(entry.Source)] = entry;
  }
}

void CloneMap::Add(const Trackable* source, Trackable* copy) {
  if (2 * (m_Count + 1) > m_Entries.size()) Reserve(m_Count + 1);
  Entry& entry = m_Entries[SlotOf(source)];
  if (!entry.Source) ++m_Count;
  entry = {source, copy};
}

Trackable* CloneMap::CopyOf(const Trackable* source) const {
  if (!source || m_Entries.empty()) return nullptr;
  return m_Entries[SlotOf(source)].Copy;
}

// The slot that holds the source, or else the empty one where it would go.
size_t CloneMap::SlotOf(const Trackable* source) const {
  constexpr uint64_t kSpread = 0x9E3779B97F4A7C15;
  const size_t mask = m_Entries.size() - 1;
  size_t slot = static_cast<size_t>((reinterpret_cast<uintptr_t>(source) * kSpread) >> 32) & mask;
  while (m_Entries[slot].Source && m_Entries[slot].Source != source) slot = (slot + 1) & mask;
  return slot;
}

// Copies the whole tree before placing it, so a copy may go below its own source. Remap runs once
// everything is in the map, because a component may refer to something that is copied later.
// Without a parent the copy becomes a root of the active scene, wherever the source is.
Handle<SceneObject> SceneObject::Clone(Handle<SceneObject> parent) const {
  CloneMap map;
  // Every object and component of the tree is entered, and growing the map as it goes rehashes it again and again.
  map.Reserve(CountWithComponents(*this));
  std::unique_ptr<SceneObject> tree = CopyTree(map);
  const Handle<SceneObject> copy = tree.get();
  copy->VisitTree([&](SceneObject& object) {
    for (const auto& component : object.m_Components) component->Remap(map);
  });
  (parent ? *parent : *SceneTree::Instance().Active().m_Holder).Adopt(std::move(tree));
  copy->RefreshActive();
  return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyTree(CloneMap& map) const {
  std::unique_ptr<SceneObject> copy(new SceneObject(m_Name));
  copy->m_Tag = m_Tag;
  copy->m_Layer = m_Layer;
  copy->m_ActiveSelf = m_ActiveSelf;
  copy->m_LocalPosition = m_LocalPosition;
  copy->m_LocalRotation = m_LocalRotation;
  copy->m_LocalScale = m_LocalScale;
  map.Add(this, copy.get());

  copy->m_ComponentsStamp = NewComponentsStamp();
  copy->m_Components.reserve(m_Components.size());
  // ChildSpan closes the gaps in m_Children here, so the loop over the children meets no empty
  // place and m_Place can be copied as it is.
  copy->m_Children.reserve(ChildSpan().size());
  for (const auto& component : m_Components) {
    Component& twin = *copy->m_Components.emplace_back(component->Clone());
    const Component& source = *component;
    // A class that merely inherits Clone from its base yields a copy of the base type; this throws
    // instead of losing the derived part.
    if (typeid(twin) != typeid(source)) {
      throw ClientCoreException(Format("{0} lacks VELMORA_COMPONENT.", TypeName(typeid(source))));
    }
    twin.m_Object = copy.get();
    map.Add(&source, &twin);
  }
  for (const auto& child : m_Children) {
    SceneObject& twin = *copy->m_Children.emplace_back(child->CopyTree(map));
    twin.m_Parent = copy.get();
    twin.m_Place = child->m_Place;
  }
  return copy;
}

void SceneObject::Destroy() {
  if (m_Dying) return;
  // Blocks a second Destroy and any SetParent on this object, and makes MarkActive give false.
  // Descendants are not flagged until the callbacks are over, so they can still be moved out.
  m_Dying = true;
  Looks::ChangedActive(*this);
  RefreshActive();

  std::vector<Component*> components;
  VisitTree([&](SceneObject& object) {
    for (const auto& component : object.m_Components) components.push_back(component.get());
  });
  for (Component* component : components) {
    // An earlier OnDestroy may have rescued a child, as a list does when it returns its cells to their pool.
    if (component->m_Object->IsChildOf(*this)) component->Retire();
  }

  VisitTree([](SceneObject& object) {
    object.m_Dying = object.m_Destroyed = true;
    object.EndLife();
    for (const auto& component : object.m_Components) {
      component->m_Destroyed = true;
      component->EndLife();
    }
  });
  if (m_Parent) SceneTree::Instance().FreeLater(Detach());
}

void SceneObject::DestroyChildren() {
  for (const auto& child : Children()) {
    if (child) child->Destroy();
  }
}

void SceneObject::SetLayer(int layer) {
  if (std::exchange(m_Layer, layer) != layer) Looks::Changed(*this);
}

void SceneObject::SetLayerRecursively(int layer) {
  bool changed = false;
  // The exchange stands to the left of ||, or else the first change would keep later objects from
  // getting the layer.
  VisitTree([&](SceneObject& object) { changed = std::exchange(object.m_Layer, layer) != layer || changed; });
  if (changed) Looks::Changed(*this);
}

std::string SceneObject::Path() const { return ParentPointer() ? m_Parent->Path() + "/" + m_Name : m_Name; }

void SceneObject::SetActive(bool active) {
  if (m_ActiveSelf == active) return;
  m_ActiveSelf = active;
  Looks::ChangedActive(*this);
  if (m_Parent) m_Parent->NotifyChildrenChanged();
  RefreshActive();
}

// All flags are set before any callback runs, so each callback sees a consistent tree and may change it.
void SceneObject::RefreshActive() {
  std::vector<Component*> affected;
  MarkActive(affected);
  for (Component* component : affected) component->SyncState();
}

void SceneObject::MarkActive(std::vector<Component*>& affected) {
  const bool active = m_ActiveSelf && !m_Dying && m_Parent && m_Parent->m_ActiveInHierarchy;
  // Descendants take their state from this flag, so the walk ends when it stays the same:
  // switching a child under an inactive parent affects no component.
  if (active == m_ActiveInHierarchy) return;
  m_ActiveInHierarchy = active;
  for (const auto& component : m_Components) affected.push_back(component.get());
  for (const auto& child : ChildSpan()) child->MarkActive(affected);
}

Ptr<Scene> SceneObject::GetScene() const { return m_Parent ? m_Parent->GetScene() : m_Scene; }

void SceneObject::SetParent(Handle<SceneObject> parent, bool keepWorldTransform) {
  if (m_Dying) return;
  if (!m_Parent) throw ClientCoreException(Format("The template '{0}' must be cloned, not moved.", m_Name));
  // An object moved without a parent stays in its own scene; one from inside a template, which has
  // no scene, goes to the active one.
  const Ptr<Scene> scene = GetScene();
  SceneObject& owner = parent ? *parent : *(scene ? *scene : SceneTree::Instance().Active()).m_Holder;
  if (&owner == m_Parent) return;
  if (owner.IsChildOf(*this)) throw ClientCoreException(Format("'{0}' cannot become its own descendant.", m_Name));

  // Read before the move, because they are worked out through the old parent.
  const Vector3 position = Position();
  const Quaternion rotation = Rotation();
  const Vector3 scale = WorldScale();
  owner.Adopt(Detach());
  if (keepWorldTransform) {
    SetRotation(rotation);
    SetLocalScale(DivideOrZero(scale, owner.WorldScale()));
    SetPosition(position);
  }
  // Comes last, so that components are synced with the final transform. OnParentChanged has
  // already run in Adopt, before the world transform was restored.
  RefreshActive();
}

// Appends the child and tells its components and this object's own. It leaves the active flags
// alone, so the caller has to set them.
void SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject& adopted = *m_Children.emplace_back(std::move(child));
  adopted.m_Parent = this;
  adopted.m_Place = m_Children.size() - 1;
  adopted.InvalidateMatrix();
  Looks::Changed(adopted);
  adopted.VisitTree([](SceneObject& object) {
    for (const auto& component : object.m_Components) component->OnParentChanged();
  });
  NotifyChildrenChanged();
}

// Needs a parent. m_Place counts empty places too, so it finds the child without a search or a
// sweep.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  SceneObject& parent = *std::exchange(m_Parent, nullptr);
  Looks::ChildLeft(parent);
  std::unique_ptr<SceneObject> self = std::move(parent.m_Children[m_Place]);
  ++parent.m_ChildHoles;
  // Of 5 children, the third to leave makes 3 empty places against 2 children, and the sweep cuts
  // the vector to 2.
  if (parent.m_ChildHoles > parent.m_Children.size() - parent.m_ChildHoles) (void)parent.ChildSpan();
  parent.NotifyChildrenChanged();
  return self;
}

// Moves the children down in order over the empty places and renumbers them: in [A, empty, C], C
// goes to place 1 and the size becomes 2. Though const, it rewrites m_Children, so a span taken
// before a child leaves may no longer hold.
std::span<const std::unique_ptr<SceneObject>> SceneObject::ChildSpan() const {
  if (m_ChildHoles == 0) return m_Children;
  size_t kept = 0;
  for (size_t place = 0; place < m_Children.size(); ++place) {
    if (!m_Children[place]) continue;
    m_Children[place]->m_Place = kept;
    if (kept != place) m_Children[kept] = std::move(m_Children[place]);
    ++kept;
  }
  m_Children.resize(kept);
  m_ChildHoles = 0;
  return m_Children;
}

void SceneObject::NotifyChildrenChanged() {
  for (const auto& component : m_Components) component->OnChildrenChanged();
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

Handle<SceneObject> SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw ClientCoreException(Format("'{0}' has no child {1}.", Path(), index));
  return m_Children[index].get();
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
  std::vector<Handle<SceneObject>> children;
  children.reserve(ChildSpan().size());
  for (const auto& child : m_Children) children.emplace_back(child.get());
  return children;
}

// For "Panel/Title", a child named Panel that has no Title is passed over and the next Panel is
// tried.
Handle<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : ChildSpan()) {
    if (child->m_Name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (auto found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Handle<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
  for (const auto& child : ChildSpan()) {
    if (child->m_Name == name) return child.get();
    if (auto found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

// Sweeps first, since m_Place counts empty places: after the first of three children leaves, the
// last goes from place 2 to 1.
int SceneObject::SiblingIndex() const {
  if (!m_Parent) return 0;
  (void)m_Parent->ChildSpan();
  return static_cast<int>(m_Place);
}

void SceneObject::SetSiblingIndex(int index) {
  if (!m_Parent) return;
  // ChildCount also sweeps, which has to happen before m_Place is read.
  index = std::clamp(index, 0, m_Parent->ChildCount() - 1);
  auto& siblings = m_Parent->m_Children;
  const auto from = siblings.begin() + static_cast<ptrdiff_t>(m_Place);
  const auto to = siblings.begin() + index;
  if (from == to) return;
  // Shifts the siblings in between by one place: in [A, B, C, D], A to 2 gives [B, C, A, D], and D
  // to 1 gives [A, D, B, C].
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
  for (auto place = std::min(from, to); place <= std::max(from, to); ++place) {
    (*place)->m_Place = static_cast<size_t>(place - siblings.begin());
  }
  Looks::Changed(*m_Parent);
  m_Parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() {
  if (m_Parent) SetSiblingIndex(m_Parent->ChildCount() - 1);
}

void SceneObject::SetLocalPosition(const Vector3& position) {
  if (m_LocalPosition == position) return;
  m_LocalPosition = position;
  InvalidateMatrix();
  Looks::Changed(*this);
  for (const auto& component : m_Components) component->OnLocalPositionSet();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
  // SetRotation and InverseTransformPoint use the conjugate as the inverse, which holds only for a
  // unit quaternion.
  const Quaternion normalized = glm::normalize(rotation);
  if (m_LocalRotation == normalized) return;
  m_LocalRotation = normalized;
  InvalidateMatrix();
  Looks::Changed(*this);
}

void SceneObject::SetLocalScale(const Vector3& scale) {
  if (m_LocalScale == scale) return;
  m_LocalScale = scale;
  InvalidateMatrix();
  Looks::Changed(*this);
}

Quaternion SceneObject::Rotation() const { return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation; }

Vector3 SceneObject::WorldScale() const { return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale; }

void SceneObject::SetPosition(const Vector3& position) {
  SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

// Undoes the transforms from the root down, each in the reverse order of RefreshMatrix: position,
// rotation, scale. It works without inverting a matrix, which a zero scale would make impossible.
Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
  const Vector3 inParent = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
  return DivideOrZero(glm::conjugate(m_LocalRotation) * (inParent - m_LocalPosition), m_LocalScale);
}

// A stale matrix implies stale descendants, so the walk can stop at one.
void SceneObject::InvalidateMatrix() {
  if (m_MatrixStale) return;
  m_MatrixStale = true;
  for (const auto& child : ChildSpan()) child->InvalidateMatrix();
}

// Scales, then rotates, then moves. LocalToWorld refreshes a stale parent first, so an object with
// a valid matrix has only valid ones above it, which InvalidateMatrix relies on.
void SceneObject::RefreshMatrix() const {
  Matrix4 local = glm::mat4_cast(m_LocalRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= m_LocalScale[axis];
  local[3] = Vector4(m_LocalPosition, 1);
  m_LocalToWorld = m_Parent ? m_Parent->LocalToWorld() * local : local;
  m_MatrixStale = false;
  ++m_PlaceCount;
}

uint64_t SceneObject::NewComponentsStamp() {
  static std::atomic<uint64_t> last = 0;
  // Only uniqueness matters, so relaxed order is enough. Stamps start at 1; 0 stays for objects
  // that have not been given one.
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  m_ComponentsStamp = NewComponentsStamp();
  Component& attached = *m_Components.emplace_back(std::move(component));
  attached.m_Object = this;
  attached.OnAttached();
  attached.SyncState();
  Looks::Changed(*this);
}

void SceneObject::Remove(Component& component) {
  m_ComponentsStamp = NewComponentsStamp();
  Looks::Changed(*this);
  component.Retire();
  if (component.m_Destroyed) return;  // Its OnDestroy has destroyed it, or the whole object.
  component.m_Destroyed = true;
  component.EndLife();
  // Freed later, since the component may be removing itself from its own callback.
  SceneTree::Instance().FreeLater(Extract(m_Components, &component));
}

void Component::DestroyComponent() {
  if (!m_Destroyed) m_Object->Remove(*this);
}

}  // namespace velmora
