#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace velmora {

// A named set of root objects that are unloaded together.
class Scene final : public Trackable {
 public:
  explicit Scene(std::string name);

  const std::string& Name() const { return m_Name; }
  std::vector<Handle<SceneObject>> Roots() const { return m_Holder->Children(); }
  // Moves the object here as a root.
  void Add(SceneObject& object) { object.SetParent(m_Holder.get()); }

 private:
  friend class SceneObject;
  friend class SceneTree;

  std::string m_Name;
  std::unique_ptr<SceneObject> m_Holder;
};

// The loaded scenes. The first one, "Main", is always there.
class SceneTree {
 public:
  static SceneTree& Instance();

  SceneTree();
  ~SceneTree();

  Scene& Main() const { return *m_Scenes.front(); }
  // Where objects without a parent go.
  Scene& Active() const { return m_Active ? *m_Active : Main(); }
  void SetActive(Scene& scene) { m_Active = scene; }

  Scene& CreateScene(std::string name);
  Handle<Scene> FindScene(std::string_view name) const;
  std::vector<Handle<Scene>> Scenes() const;
  // Destroys the scene's objects and, unless it is the main one, the scene.
  void Unload(Scene& scene);
  // Destroys every object of every scene.
  void Clear();

  // The first active object of that name, or at that path below an object of the first name.
  Handle<SceneObject> Find(std::string_view path) const;
  // The first active object with that tag.
  Handle<SceneObject> FindWithTag(std::string_view tag) const;

  // Keeps the memory of something destroyed until the end of the frame.
  void FreeLater(std::unique_ptr<Trackable> destroyed) { m_Destroyed.push_back(std::move(destroyed)); }
  void FreeDestroyed();

 private:
  std::vector<std::unique_ptr<Scene>> m_Scenes;
  Handle<Scene> m_Active;
  std::vector<std::unique_ptr<Trackable>> m_Destroyed;
};

}  // namespace velmora
