#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/prefab/TemplateAttributes.h"

namespace velmora {

// The components that templates may name. The engine's own are there from the start.
class TemplateComponents {
 public:
  // It runs once the whole tree exists, after the readers of the elements below.
  template <class T>
  using Reader = std::function<void(T& component, TemplateAttributes& attributes)>;

  struct Kind {
    std::function<Component&(SceneObject&)> Create;
    Reader<Component> Read;
    // As a tag it makes an object of the world, as <Node> does, and not a rectangle.
    bool IsSpatial = false;
    // As a tag it makes no object, and belongs to the element around it as with <Add>.
    bool JoinsParent = false;
  };

  TemplateComponents();
  static TemplateComponents& Instance();

  // A name that is taken is given the new meaning: that is how the game puts its own text in place of the engine's.
  template <class T>
  Kind& Add(std::string name, Reader<T> read = {}) {
    const auto create = [](SceneObject& object) -> Component& { return *object.AddComponent<T>(); };
    const auto readAs = [read](Component& component, TemplateAttributes& attributes) {
      if (read) read(static_cast<T&>(component), attributes);
    };
    return m_Kinds[std::move(name)] = {create, readAs};
  }
  template <class T>
  void AddSpatial(std::string name, Reader<T> read = {}) {
    Add<T>(std::move(name), std::move(read)).IsSpatial = true;
  }
  // For a tag that adds something, such as a clip, to the one T of the element around it.
  template <class T>
  void AddDetail(std::string name, Reader<T> read) {
    Kind& kind = Add<T>(std::move(name), std::move(read));
    kind.Create = [](SceneObject& object) -> Component& { return *object.GetOrAddComponent<T>(); };
    kind.JoinsParent = true;
  }

  // Null for an unknown name.
  const Kind* Find(std::string_view name) const;

  // Gives the text of an "@Key". Without it the key is shown.
  std::function<std::string(std::string_view key)> Localize;

 private:
  // Each element looks up its tag two or three times, so by hash. Nothing lists the kinds in order.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  std::unordered_map<std::string, Kind, NameHash, std::equal_to<>> m_Kinds;
};

class Button;
class Dropdown;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;
class ToggleGroup;

// The readers of the engine's elements, for the widgets that derive from them.
void ReadText(Text& text, TemplateAttributes& attributes);
void ReadImage(Image& image, TemplateAttributes& attributes);
void ReadButton(Button& button, TemplateAttributes& attributes);
void ReadToggle(Toggle& toggle, TemplateAttributes& attributes);
void ReadToggleGroup(ToggleGroup& group, TemplateAttributes& attributes);
void ReadSlider(Slider& slider, TemplateAttributes& attributes);
void ReadInputField(InputField& field, TemplateAttributes& attributes);
void ReadDropdown(Dropdown& dropdown, TemplateAttributes& attributes);
void ReadScrollView(ScrollView& view, TemplateAttributes& attributes);

}  // namespace velmora
