/*
 * Holds colours, styles, defaults by tag and macros, and looks them up through a chain of themes.
 * Import reads a theme file and hands its elements to Define, which a template's own definitions
 * reach directly. A lookup tries the theme itself and then its base, so a template can replace a
 * shared entry for itself without changing the shared theme. That one is read at its first use and
 * kept until ForgetShared.
 */
#include "engine/prefab/Theme.h"

#include <algorithm>

#include "base/AppStatic.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"

namespace velmora {
namespace {

constexpr int kDeepestImport = 8;

struct SharedTheme {
  Theme Value;
  bool IsRead = false;
};

std::string Required(const TemplateNode& node, const std::string& attribute) {
  if (!node.Find(attribute)) throw TemplateError(node.Position, "<" + node.Tag + "> needs '" + attribute + "'");
  return node.ValueOf(attribute);
}

// What is there already stays, so whoever calls this first wins.
void FillIn(TemplateNode& node, const std::vector<TemplateAttribute>& attributes) {
  for (const TemplateAttribute& attribute : attributes) {
    if (!node.Find(attribute.Name)) node.Attributes.push_back(attribute);
  }
}

}  // namespace

const Theme& Theme::Shared() {
  SharedTheme& shared = AppStatic<SharedTheme>();
  // IsRead is set after Import has returned. While the file is absent or has a mistake, each call
  // tries again, and an absent file leaves the theme as it is.
  if (!shared.IsRead && AssetLibrary::Instance().FindSource(kAssetName)) {
    shared.Value.Import(kAssetName, {}, 0);
    shared.IsRead = true;
  }
  return shared.Value;
}

// Pointers that were found in the shared theme's tables do not outlive this.
void Theme::ForgetShared() { AppStatic<SharedTheme>() = SharedTheme(); }

bool Theme::IsDefinition(const TemplateNode& node) {
  return node.Tag == "Color" || node.Tag == "Style" || node.Tag == "Define";
}

void Theme::Define(TemplateNode definition) {
  if (definition.Tag == "Color") {
    m_Colors[Required(definition, "name")] = Required(definition, "value");
  } else if (definition.Tag == "Style") {
    DefineStyle(std::move(definition));
  } else if (definition.Tag == "Define") {
    DefineMacro(std::move(definition));
  } else {
    throw TemplateError(definition.Position, "a theme cannot hold <" + definition.Tag + ">");
  }
}

// The table is a member pointer, so that the same search can go on in the base. The nearest entry
// hides the one below as a whole; the two are not merged.
template <class T>
const T* Theme::Find(ByName<T> Theme::*table, std::string_view name) const {
  const auto found = (this->*table).find(name);
  if (found != (this->*table).end()) return &found->second;
  return m_Base ? m_Base->Find(table, name) : nullptr;
}

const Theme::Macro* Theme::FindMacro(std::string_view tag) const { return Find(&Theme::m_Macros, tag); }

const std::string* Theme::FindColor(std::string_view name) const { return Find(&Theme::m_Colors, name); }

std::map<std::string, std::string> Theme::AllColors() const {
  std::map<std::string, std::string> colors = m_Base ? m_Base->AllColors() : std::map<std::string, std::string>();
  for (const auto& [name, value] : m_Colors) colors[name] = value;
  return colors;
}

void Theme::ApplyStyles(TemplateNode& node) const {
  const auto names = SplitWords(node.Take("style"));
  // Backwards, because FillIn keeps what it finds: with style="a b" the node's own attributes win,
  // then b, then a.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    const auto* style = Find(&Theme::m_Styles, *name);
    if (!style) throw TemplateError(node.Position, "unknown style '" + *name + "'");
    FillIn(node, *style);
  }
}

void Theme::ApplyDefaults(std::string_view tag, TemplateNode& node) const {
  if (const auto* defaults = Find(&Theme::m_Defaults, tag)) FillIn(node, *defaults);
}

void Theme::Import(const std::string& assetName, const SourcePosition& from, int depth) {
  const auto source = AssetLibrary::Instance().FindSource(assetName);
  if (!source) throw TemplateError(from, "there is no '" + assetName + "'");
  if (depth > kDeepestImport) throw TemplateError(from, "theme files import each other");
  // Imports are relative to the importing file. A name without a slash gives an empty folder, as
  // npos + 1 is 0.
  const std::string folder = assetName.substr(0, assetName.rfind('/') + 1);
  m_HoldsEscapes |= source->Text().find("$$") != std::string_view::npos;
  if (std::ranges::find(m_Files, assetName) == m_Files.end()) m_Files.push_back(assetName);
  for (TemplateNode& root : TemplateNode::ParseFile(source->Origin, source->Text())) {
    for (TemplateNode& node : root.Children) {
      if (node.Tag == "Import") {
        // An import takes effect where it stands, so definitions after it replace those it
        // brought.
        Import(folder + Required(node, "src"), node.Position, depth + 1);
      } else {
        Define(std::move(node));
      }
    }
  }
}

void Theme::DefineStyle(TemplateNode style) {
  const std::string name = style.Take("name");
  const auto tags = SplitWords(style.Take("for"));
  if (name.empty() && tags.empty()) throw TemplateError(style.Position, "<Style> needs 'name' or 'for'");
  // Styles named by this one are copied in now. They have to be defined before it, and replacing
  // them later does not change it.
  ApplyStyles(style);
  for (TemplateAttribute& attribute : style.Attributes) attribute.FromStyle = true;
  if (!name.empty()) m_Styles[name] = style.Attributes;
  // A second style for the same tag replaces the first completely.
  for (const std::string& tag : tags) m_Defaults[tag] = style.Attributes;
}

void Theme::DefineMacro(TemplateNode definition) {
  if (definition.Children.size() != 1) throw TemplateError(definition.Position, "a macro has exactly one root element");
  // The body is stored as written. Its styles and macros are looked up at each use, so they may be
  // defined later, or replaced by the template.
  Macro macro{.Body = std::move(definition.Children.front())};
  for (const std::string& parameter : SplitWords(definition.ValueOf("params"))) {
    const size_t equals = parameter.find('=');
    // params="title icon=star" gives an empty title and the icon "star". Only the first "="
    // divides, so a value may hold more of them.
    macro.Parameters[parameter.substr(0, equals)] = equals == std::string::npos ? "" : parameter.substr(equals + 1);
  }
  for (const std::string& tag : SplitWords(Required(definition, "name"))) m_Macros[tag] = macro;
}

}  // namespace velmora
