#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
struct ExpandedTemplate;
}

namespace velmora {

// A template, built as a hidden tree of which instances are copies. See docs/templates.md.
class Prefab : public Asset {
 public:
  explicit Prefab(Ref<SceneObject> root) : m_Root(std::move(root)) {}

  // Throws TemplateError. The root is named after the file unless it says otherwise.
  static Ref<Prefab> FromText(std::string_view xml, const std::string& fileName = "template");
  // From a template that the pack step expanded. Throws FormatError for spoiled bytes, another version, or an expansion
  // of files that the library now holds otherwise; TemplateError as FromText does.
  static Ref<Prefab> FromPacked(std::string_view bytes, const std::string& fileName);

  const SceneObject& Root() const { return *m_Root; }
  Handle<SceneObject> Instantiate(Handle<SceneObject> parent = nullptr) const { return m_Root->Clone(parent); }

 private:
  static Ref<Prefab> Build(const ExpandedTemplate& expanded, const std::string& fileName);

  Ref<SceneObject> m_Root;
};

}  // namespace velmora
