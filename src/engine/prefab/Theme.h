#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefab/TemplateNode.h"

namespace velmora {

// Colours, styles and macros by name: those of the whole game, or those that one template adds for itself.
class Theme {
 public:
  static constexpr const char* kAssetName = "Assets/Res/UI/Theme/Theme.xml";

  struct Macro {
    // With their defaults.
    std::map<std::string, std::string, std::less<>> Parameters;
    TemplateNode Body;
  };

  // What it does not define itself it takes from `base`.
  explicit Theme(const Theme* base = nullptr) : m_Base(base) {}

  // The game's, read on first use. It is empty while the library has none.
  static const Theme& Shared();
  // The next use reads it again, from what the library holds then.
  static void ForgetShared();

  static bool IsDefinition(const TemplateNode& node);
  void Define(TemplateNode definition);

  const Macro* FindMacro(std::string_view tag) const;
  const std::string* FindColor(std::string_view name) const;
  void DefineColor(const std::string& name, std::string value) { m_Colors[name] = std::move(value); }
  // Its own and its base's, by name; its own win.
  std::map<std::string, std::string> AllColors() const;
  // The asset names of the theme files it was read from, each once, in the order they were read.
  const std::vector<std::string>& Files() const { return m_Files; }

  // Each gives the node the attributes that it lacks. The first replaces its "style" attribute.
  void ApplyStyles(TemplateNode& node) const;
  void ApplyDefaults(std::string_view tag, TemplateNode& node) const;

  // Whether a file that it was read from writes a "$$", which its macros may pass on.
  bool HoldsEscapes() const { return m_HoldsEscapes || (m_Base && m_Base->HoldsEscapes()); }

 private:
  // Each element of a template asks for its macro, its defaults and its styles by name, so they are found by hash.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  template <class T>
  const T* Find(ByName<T> Theme::*table, std::string_view name) const;
  void Import(const std::string& assetName, const SourcePosition& from, int depth);
  void DefineStyle(TemplateNode style);
  void DefineMacro(TemplateNode definition);

  const Theme* m_Base;
  bool m_HoldsEscapes = false;
  std::vector<std::string> m_Files;
  ByName<std::string> m_Colors;
  ByName<std::vector<TemplateAttribute>> m_Styles;
  ByName<std::vector<TemplateAttribute>> m_Defaults;
  ByName<Macro> m_Macros;
};

}  // namespace velmora
