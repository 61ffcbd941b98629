/*
 * Keeps the loaded scenes in order, and searches, unloads and finally frees what is in them. Each
 * scene owns a hidden holder object whose children are the scene's roots, so searches and
 * unloading start from that holder. Destroyed objects and unloaded scenes wait in m_Destroyed
 * until FreeDestroyed runs, which keeps their memory valid for code that is still using them.
 */
#include "engine/scene/Scene.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

Handle<SceneObject> FindActive(const SceneObject& parent, std::string_view path) {
  if (auto found = parent.Find(path); found && found->ActiveInHierarchy()) return found;
  for (const auto& child : parent.ChildSpan()) {
    // What lies below an inactive child is inactive too, so its whole subtree is skipped.
    if (!child->ActiveSelf()) continue;
    if (auto found = FindActive(*child, path)) return found;
  }
  return nullptr;
}

Handle<SceneObject> FindTaggedBelow(const SceneObject& parent, std::string_view tag) {
  for (const auto& child : parent.ChildSpan()) {
    if (!child->ActiveSelf()) continue;
    if (child->Tag() == tag) return child.get();
    if (const auto found = FindTaggedBelow(*child, tag)) return found;
  }
  return nullptr;
}

}  // namespace

Scene::Scene(std::string name) : m_Name(std::move(name)), m_Holder(new SceneObject(m_Name)) {
  m_Holder->m_Scene = this;
  // Set by hand, because MarkActive gives true only below an active parent and the holder has
  // none.
  m_Holder->m_ActiveInHierarchy = true;
}

SceneTree& SceneTree::Instance() { return AppStatic<SceneTree>(); }

// Main() takes the front without a check, so this scene must come first.
SceneTree::SceneTree() { CreateScene("Main"); }

SceneTree::~SceneTree() { Clear(); }

Scene& SceneTree::CreateScene(std::string name) {
  return *m_Scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

Handle<Scene> SceneTree::FindScene(std::string_view name) const {
  const auto found = std::ranges::find(m_Scenes, name, &Scene::m_Name);
  return found != m_Scenes.end() ? found->get() : nullptr;
}

std::vector<Handle<Scene>> SceneTree::Scenes() const {
  std::vector<Handle<Scene>> scenes;
  for (const auto& scene : m_Scenes) scenes.emplace_back(scene.get());
  return scenes;
}

void SceneTree::Unload(Scene& scene) {
  // An OnDestroy may create further roots.
  while (scene.m_Holder->ChildCount() > 0) {
    const int before = scene.m_Holder->ChildCount();
    scene.m_Holder->DestroyChildren();
    // Stops when a pass gains nothing: a root whose OnDestroy creates another root leaves 1 where
    // 1 was, and the loop would not end.
    if (scene.m_Holder->ChildCount() >= before) break;
  }
  const auto place = std::ranges::find(m_Scenes, &scene, &std::unique_ptr<Scene>::get);
  if (place == m_Scenes.begin() || place == m_Scenes.end()) return;
  scene.EndLife();
  FreeLater(std::move(*place));
  m_Scenes.erase(place);
}

void SceneTree::Clear() {
  while (m_Scenes.size() > 1) Unload(*m_Scenes.back());
  Unload(Main());
}

Handle<SceneObject> SceneTree::Find(std::string_view path) const {
  for (const auto& scene : m_Scenes) {
    if (auto found = FindActive(*scene->m_Holder, path)) return found;
  }
  return nullptr;
}

Handle<SceneObject> SceneTree::FindWithTag(std::string_view tag) const {
  for (const auto& scene : m_Scenes) {
    if (const auto found = FindTaggedBelow(*scene->m_Holder, tag)) return found;
  }
  return nullptr;
}

void SceneTree::FreeDestroyed() {
  // A destructor may destroy more.
  while (!m_Destroyed.empty()) std::exchange(m_Destroyed, {});
}

}  // namespace velmora
