#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/prefab/TemplateNode.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRules.h"

namespace velmora {

class Theme;

// The attributes of one element, for whatever is built from it. A Read leaves its target alone when the attribute is
// absent, says whether it was there, and throws TemplateError for a bad value. An attribute that nobody reads is an
// error.
class TemplateAttributes {
 public:
  template <class T>
  using Choices = std::initializer_list<std::pair<std::string_view, T>>;

  TemplateAttributes(const TemplateNode& node, const Theme& theme, SceneObject& object);

  bool Has(std::string_view name) const { return Find(name) != nullptr; }

  bool Read(std::string_view name, std::string& value);
  bool Read(std::string_view name, bool& value);
  bool Read(std::string_view name, int& value);
  bool Read(std::string_view name, float& value);
  // One number stands for all.
  bool Read(std::string_view name, Vector2& value);
  bool Read(std::string_view name, Vector3& value);
  bool Read(std::string_view name, Edges& value);
  bool Read(std::string_view name, Color& value);
  bool Read(std::string_view name, Ref<Sprite>& value);
  template <class T>
  bool Read(std::string_view name, T& value, Choices<T> choices) {
    std::string word;
    if (!Read(name, word)) return false;
    const auto choice = std::ranges::find(choices, word, &std::pair<std::string_view, T>::first);
    if (choice == choices.end()) FailValue(name);
    value = choice->second;
    return true;
  }
  // As fractions of a rectangle, from its bottom-left corner.
  bool ReadPlace(std::string_view name, Vector2& value);

  template <class T>
  T Get(std::string_view name, T fallback = {}) {
    Read(name, fallback);
    return fallback;
  }

  // What to show for a literal text or an "@Key", and that key alone (empty for a literal).
  std::string GetText(std::string_view name) { return Resolve(Get<std::string>(name)); }
  std::string GetTextKey(std::string_view name);
  static std::string Resolve(std::string_view text);

  // The element that the attribute names. Without the attribute, the one below that is named like it with a capital, if
  // any.
  Handle<SceneObject> Part(std::string_view name);
  std::vector<Handle<SceneObject>> Parts(std::string_view name);
  template <class T>
  Handle<T> Part(std::string_view name) {
    const auto part = Part(name);
    if (part && !part->FindComponent<T>()) Fail("the part '" + part->Name() + "' is no " + TypeName<T>());
    return part ? part->GetComponent<T>() : nullptr;
  }

  [[noreturn]] void Fail(const std::string& problem) const;
  [[noreturn]] void FailValue(std::string_view name) const;
  void CheckAllRead() const;

  // The colour of a text here that names none.
  Color Ink = Color::White();

 private:
  // Each element is asked for some forty names and holds a few of them. A bit for each length and pair of end letters
  // that it holds answers most of the others without comparing names.
  static uint64_t NameBit(std::string_view name);
  const TemplateAttribute* Find(std::string_view name) const;
  std::vector<float> Numbers(std::string_view name, std::initializer_list<size_t> allowedCounts);
  Handle<SceneObject> FindPart(const std::string& word) const;

  const TemplateNode& m_Node;
  const Theme& m_Theme;
  SceneObject& m_Object;
  // By the attribute's place in the node.
  std::vector<bool> m_Read;
  uint64_t m_NameBits = 0;
};

}  // namespace velmora
