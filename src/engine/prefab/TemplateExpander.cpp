/*
 * Turns the XML text of a template into one tree that needs no theme to read. ExpandTemplate
 * starts an Expander on the outermost file. ExpandFile gathers that file's definitions in a theme
 * of its own, laid over the shared one, and Expand rewrites the other elements into a list of
 * results. Macro calls and repeats make nodes that go through Expand again, while an include goes
 * back to ExpandFile. The element count, the store of included files and the lists in the result
 * belong to the whole run, so an Expander serves one template.
 */
#include "engine/prefab/TemplateExpander.h"

#include <algorithm>
#include <map>

#include "base/Parse.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"

namespace velmora {
namespace {

constexpr int kDeepestExpansion = 100;
constexpr int kMostElements = 20'000;

using Variables = std::map<std::string, std::string, std::less<>>;
using Nodes = std::vector<TemplateNode>;

// Marks a macro's <Self>, which is the component of that name and not the macro again. No XML name looks like it.
const std::string kBareMark = "#bare";

// Besides the empty value only the exact word "false" means no: if="0" holds.
bool IsTrue(const std::string& value) { return !value.empty() && value != "false"; }

// The variable that `text` starts with, and the length of its mention. "title-key" wins over "title".
std::pair<const std::string*, size_t> MatchVariable(std::string_view text, const Variables& variables) {
  std::pair<const std::string*, size_t> best{nullptr, 0};
  for (const auto& [name, value] : variables) {
    const bool isBraced = text.starts_with('{') && text.substr(1).starts_with(name) && text.size() > name.size() + 1 &&
                          text[name.size() + 1] == '}';
    if (isBraced) return {&value, name.size() + 2};
    if (!text.starts_with(name) || name.size() <= best.second) continue;
    // A "-" ends a word. With only "title" known, "$title-key" gives its value and "-key", while
    // "$titles" does not match and has to be written "${title}s".
    const bool wordGoesOn = text.size() > name.size() && std::isalnum(static_cast<unsigned char>(text[name.size()]));
    if (!wordGoesOn) best = {&value, name.size()};
  }
  return best;
}

// Unknown variables and "$$" stay, for a repeat or macro further in.
std::string Substituted(std::string_view text, const Variables& variables) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '$') {
      result += text[i];
    } else if (text.substr(i).starts_with("$$")) {
      result += "$$";
      ++i;
    } else {
      // An unknown name has length 0: its "$" is written here and its letters follow as plain
      // text. A value that is put in is not searched again in this pass.
      const auto [value, length] = MatchVariable(text.substr(i + 1), variables);
      result += value ? *value : "$";
      i += length;
    }
  }
  return result;
}

void Substitute(TemplateNode& node, const Variables& variables) {
  for (TemplateAttribute& attribute : node.Attributes) {
    // Most values mention no variable, and a copy of each was a large share of a macro's use.
    if (attribute.Value.find('$') != std::string::npos) attribute.Value = Substituted(attribute.Value, variables);
  }
  for (TemplateNode& child : node.Children) Substitute(child, variables);
}

void BindSelf(TemplateNode& node, const std::string& tag) {
  if (node.Tag == "Self") {
    node.Tag = tag;
    node.Set({kBareMark, "true", node.Position});
  }
  for (TemplateNode& child : node.Children) BindSelf(child, tag);
}

// Moves the given children into their slots, and removes them from `given`.
void FillSlots(TemplateNode& node, std::map<std::string, Nodes>& given) {
  for (TemplateNode& child : std::exchange(node.Children, {})) {
    FillSlots(child, given);
    if (child.Tag != "Slot") {
      node.Children.push_back(std::move(child));
      continue;
    }
    // Children without a slot name are kept under the empty name, which an unnamed <Slot> asks
    // for. A filling is handed out once, so a second slot of the same name falls back on its own
    // children.
    const auto filling = given.extract(child.ValueOf("name"));
    std::ranges::move(filling ? filling.mapped() : child.Children, std::back_inserter(node.Children));
  }
}

// What is said where a macro or include is used wins over what its root says, except that components add up.
void Override(TemplateNode& root, std::vector<TemplateAttribute> attributes) {
  for (TemplateAttribute& attribute : attributes) {
    if (attribute.Name == "with") attribute.Value = root.ValueOf("with") + " " + attribute.Value;
    root.Set(std::move(attribute));
  }
}

int Count(const TemplateNode& repeat, const std::string& attribute) {
  const auto count = repeat.Find(attribute) ? TryParse<int>(repeat.ValueOf(attribute)) : 0;
  // `from` may be negative, and a negative count repeats nothing. In 64 bits abs is defined for
  // the smallest int too.
  if (!count || std::abs(int64_t{*count}) > kMostElements) {
    throw TemplateError(repeat.Position, "'" + attribute + "' is not a small whole number");
  }
  return *count;
}

class Expander {
 public:
  explicit Expander(ExpandedTemplate& result)
      : m_Colors(result.Colors), m_Files(result.Files), m_Names(result.Included) {}

  TemplateNode ExpandFile(const std::string& fileName, std::string_view xml, int depth) {
    m_Files.push_back(fileName);
    m_HoldsEscapes |= xml.find("$$") != std::string_view::npos;
    Theme theme(&Theme::Shared());
    Nodes roots;
    for (TemplateNode& node : TemplateNode::ParseFile(fileName, xml)) {
      // Definitions hold from where they stand, so a root above a macro or style does not see it.
      // They stay within this file, but colours are also copied to the result, before the node is
      // moved away.
      if (node.Tag == "Color") m_Colors.Define(node);
      if (Theme::IsDefinition(node)) {
        theme.Define(std::move(node));
      } else {
        Expand(std::move(node), theme, depth, roots);
      }
    }
    // This counts what came out: a root whose condition fails adds nothing, and a <Repeat> at the
    // top may add several.
    if (roots.size() != 1) {
      throw TemplateError({std::make_shared<std::string>(fileName), 1}, "a template has exactly one root element");
    }
    return std::move(roots.front());
  }

  // Whether a file that it read writes a "$$": only then can a value of the result hold one.
  bool HoldsEscapes() const { return m_HoldsEscapes; }

 private:
  // Appends what `node` becomes to `into`, which may be nothing, one node or several. `depth`
  // grows with plain nesting as well as with calls and includes, so a macro that uses itself runs
  // into the limit.
  void Expand(TemplateNode node, const Theme& theme, int depth, Nodes& into) {
    if (depth > kDeepestExpansion) throw TemplateError(node.Position, "a macro or include goes on for ever");
    if (++m_ElementCount > kMostElements) throw TemplateError(node.Position, "the template has too many elements");
    // Conditions come before empty attributes are dropped: if="$icon" with an empty icon turns
    // into if="", which has to remove the element, whereas a missing `if` keeps it.
    const bool isWanted = !node.Find("if") || IsTrue(node.Take("if"));
    if (!isWanted || IsTrue(node.Take("unless"))) return;
    // From here an empty attribute counts as absent, so that styles, defaults and a macro's own
    // parameter values can take its place.
    std::erase_if(node.Attributes, [](const TemplateAttribute& attribute) { return attribute.Value.empty(); });
    if (node.Tag == "Repeat") return Repeat(node, theme, depth, into);

    // Styles come before the macro is called, so what they say can serve as its arguments.
    theme.ApplyStyles(node);
    const Theme::Macro* macro = IsTrue(node.Take(kBareMark)) ? nullptr : theme.FindMacro(node.Tag);
    if (macro) return Expand(Call(*macro, std::move(node), theme), theme, depth + 1, into);

    // The children are taken out first, as Include replaces the node by the finished root of
    // another file. They are expanded with this file's theme and follow the children that root
    // already has.
    Nodes children = std::exchange(node.Children, {});
    if (node.Tag == "Include") {
      node = Include(std::move(node), depth);
    } else {
      theme.ApplyDefaults(node.Tag, node);
    }
    for (TemplateNode& child : children) Expand(std::move(child), theme, depth + 1, node.Children);
    into.push_back(std::move(node));
  }

  void Repeat(const TemplateNode& repeat, const Theme& theme, int depth, Nodes& into) {
    // each="a b" from="3" count="2" runs through a, b, 3 and 4.
    std::vector<std::string> values = SplitWords(repeat.ValueOf("each"));
    const int first = Count(repeat, "from");
    for (int i = 0, count = Count(repeat, "count"); i < count; ++i) values.push_back(std::to_string(first + i));
    const std::string variable = repeat.Find("as") ? repeat.ValueOf("as") : "i";
    for (const std::string& value : values) {
      // Each round changes a fresh copy, and does so before Expand reads the conditions in it. A
      // repeat inside needs another `as`, or the outer value replaces its variable first.
      for (TemplateNode child : repeat.Children) {
        Substitute(child, {{variable, value}});
        Expand(std::move(child), theme, depth + 1, into);
      }
    }
  }

  TemplateNode Include(TemplateNode use, int depth) {
    const std::string path = use.Take("src");
    const std::string name = path.starts_with("Assets/") ? path : "Assets/Res/UI/UIForms/" + path + ".prefab";
    const auto source = AssetLibrary::Instance().FindSource(name);
    if (!source) throw TemplateError(use.Position, "there is no template '" + path + "'");
    // A file that is included several times is read and expanded once; each use gets its own copy, and counts its
    // elements again towards the limit.
    auto expanded = m_Included.find(source->Origin);
    // A file is stored once it is finished, so one that includes itself is not found here and goes
    // deeper until Expand stops it. If it counted 300 elements, each later use adds 300.
    if (expanded == m_Included.end()) {
      const int before = m_ElementCount;
      TemplateNode file = ExpandFile(source->Origin, source->Text(), depth + 1);
      expanded = m_Included.emplace(source->Origin, Included{std::move(file), m_ElementCount - before}).first;
      if (std::ranges::find(m_Names, name) == m_Names.end()) m_Names.push_back(name);
    } else if ((m_ElementCount += expanded->second.Elements) > kMostElements) {
      throw TemplateError(use.Position, "the template has too many elements");
    }
    TemplateNode root = expanded->second.Root;
    root.Set({"collector", "true", use.Position});
    if (!use.Find("key") && !root.Find("name")) root.Set({"name", std::filesystem::path(name).stem(), use.Position});
    Override(root, std::move(use.Attributes));
    return root;
  }

  static TemplateNode Call(const Theme::Macro& macro, TemplateNode use, const Theme& theme) {
    TemplateNode defaults;
    theme.ApplyDefaults(use.Tag, defaults);
    Variables variables = macro.Parameters;
    // The use wins over the theme's default for the tag, and that over the macro's own value. Take
    // keeps arguments from becoming attributes of the root as well.
    for (auto& [name, value] : variables) {
      if (defaults.Find(name)) value = defaults.Take(name);
      if (use.Find(name)) value = use.Take(name);
    }
    std::map<std::string, Nodes> given;
    for (TemplateNode& child : use.Children) {
      const std::string slot = child.Take("slot");
      given[slot].push_back(std::move(child));
    }
    // A body may ask if="$slot-footer", so these variables are needed before Substitute runs, and
    // while `given` is still full.
    DeclareSlots(macro.Body, given, variables);

    TemplateNode root = macro.Body;
    // Slots are filled last, so that this macro's variables and <Self> do not reach into the
    // children the caller gave.
    Substitute(root, variables);
    BindSelf(root, use.Tag);
    FillSlots(root, given);
    for (auto& [slot, children] : given) {
      if (!slot.empty()) throw TemplateError(children[0].Position, "<" + use.Tag + "> has no slot '" + slot + "'");
      std::ranges::move(children, std::back_inserter(root.Children));
    }
    // From here the first to speak wins: the use, the body's root, the root's styles, and last the
    // defaults of the tag.
    Override(root, std::move(use.Attributes));
    theme.ApplyStyles(root);
    for (TemplateAttribute& attribute : defaults.Attributes) {
      if (!root.Find(attribute.Name)) root.Set(std::move(attribute));
    }
    root.Position = use.Position;
    return root;
  }

  static void DeclareSlots(const TemplateNode& node, const std::map<std::string, Nodes>& given, Variables& variables) {
    if (node.Tag == "Slot") {
      const std::string name = node.ValueOf("name");
      variables[name.empty() ? "slot" : "slot-" + name] = given.contains(name) ? "true" : "";
    }
    for (const TemplateNode& child : node.Children) DeclareSlots(child, given, variables);
  }

  struct Included {
    TemplateNode Root;
    int Elements = 0;
  };

  Theme& m_Colors;
  std::vector<std::string>& m_Files;
  std::vector<std::string>& m_Names;
  std::map<std::string, Included> m_Included;
  int m_ElementCount = 0;
  bool m_HoldsEscapes = false;
};

// Few values hold a "$$", and a copy of every one of them was a tenth of a large form's first opening.
void UnescapeDollars(TemplateNode& node) {
  for (TemplateAttribute& attribute : node.Attributes) {
    if (attribute.Value.find("$$") != std::string::npos) attribute.Value = ReplaceAll(attribute.Value, "$$", "$");
  }
  for (TemplateNode& child : node.Children) UnescapeDollars(child);
}

}  // namespace

ExpandedTemplate ExpandTemplate(const std::string& fileName, std::string_view xml) {
  ExpandedTemplate result{.Colors = Theme(&Theme::Shared())};
  Expander expander(result);
  result.Root = expander.ExpandFile(fileName, xml, 0);
  // Nothing is substituted after this. Any earlier, "$$i" would become "$i" and be taken for the
  // variable.
  if (expander.HoldsEscapes() || Theme::Shared().HoldsEscapes()) UnescapeDollars(result.Root);
  return result;
}

}  // namespace velmora
