#include "pack/Views.h"

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>

#include "base/Files.h"
#include "base/Format.h"
#include "engine/prefab/TemplateExpander.h"
#include "engine/prefab/TemplateLayout.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

// The C++ type that a tag, or a name in `with=` or `<Add component=...>`, makes in the game, and its header. A tag
// that makes no component of its own (a container, <Node>) stands for the object.
struct ComponentType {
  std::string_view Name;
  std::string_view Header;
  // It belongs to the element around it (<Tween>, <Clip>) and makes no element.
  bool JoinsParent = false;
  // An object of the world, without a rectangle.
  bool IsSpatial = false;
};

const std::map<std::string_view, ComponentType, std::less<>>& ComponentTypes() {
  static const std::map<std::string_view, ComponentType, std::less<>> types = {
      {"Animator", {"Animator", "engine/motion/Animator.h", true}},
      {"Clip", {"Animator", "engine/motion/Animator.h", true}},
      {"Transition", {"Animator", "engine/motion/Animator.h", true}},
      {"Tween", {"TweenAnimation", "engine/motion/TweenAnimation.h", true}},
      {"Pose", {"Figure", "engine/render/Figure.h", true}},
      {"Faces", {"MeshRenderer", "engine/render/MeshRenderer.h", true}},
      {"Sprite", {"SpriteRenderer", "engine/render/SpriteRenderer.h", false, true}},
      {"Figure", {"Figure", "engine/render/Figure.h", false, true}},
      {"Model", {"MeshRenderer", "engine/render/MeshRenderer.h", false, true}},
      {"Particles", {"ParticleSystem", "engine/render/ParticleSystem.h", false, true}},
      {"Trail", {"TrailRenderer", "engine/render/TrailRenderer.h", false, true}},
      {"Camera", {"Camera", "engine/render/Camera.h", false, true}},
      {"Text", {"CommonText", "core/widgets/CommonText.h"}},
      {"CommonText", {"CommonText", "core/widgets/CommonText.h"}},
      {"CaptainText", {"CaptainText", "core/widgets/CaptainText.h"}},
      {"Image", {"CommonImage", "core/widgets/CommonImage.h"}},
      {"CommonImage", {"CommonImage", "core/widgets/CommonImage.h"}},
      {"InputField", {"CommonInputField", "ui/widgets/CommonInputField.h"}},
      {"CommonInputField", {"CommonInputField", "ui/widgets/CommonInputField.h"}},
      {"RawImage", {"RawImage", "engine/ui/Image.h"}},
      {"Button", {"Button", "engine/ui/Button.h"}},
      {"Toggle", {"Toggle", "engine/ui/Toggle.h"}},
      {"ToggleGroup", {"ToggleGroup", "engine/ui/Toggle.h"}},
      {"Slider", {"Slider", "engine/ui/Slider.h"}},
      {"Dropdown", {"Dropdown", "engine/ui/Dropdown.h"}},
      {"ScrollView", {"ScrollView", "engine/ui/ScrollView.h"}},
      {"Canvas", {"Canvas", "engine/ui/Canvas.h"}},
      {"CanvasScaler", {"CanvasScaler", "engine/ui/Canvas.h"}},
      {"Mask", {"Mask", "engine/ui/CanvasGroup.h"}},
      {"CommonButton", {"CommonButton", "core/widgets/CommonButton.h"}},
      {"CloseSelfButton", {"CloseSelfButton", "core/widgets/CommonButton.h"}},
      {"CommonDragButton", {"CommonDragButton", "core/widgets/CommonButton.h"}},
      {"CommonCheckBox", {"CommonCheckBox", "core/widgets/CommonCheckBox.h"}},
      {"CommonEvents", {"CommonEvents", "core/services/objects/ViewHooks.h"}},
      {"CommonInput", {"CommonInput", "core/widgets/CommonInput.h"}},
      {"CommonPage", {"CommonPage", "core/widgets/CommonTab.h"}},
      {"CommonTab", {"CommonTab", "core/widgets/CommonTab.h"}},
      {"CommonTabGroup", {"CommonTabGroup", "core/widgets/CommonTab.h"}},
      {"CommonSwitchShow", {"CommonSwitchShow", "core/widgets/CommonSwitchShow.h"}},
      {"CommonTimer", {"CommonTimer", "core/widgets/CommonTimer.h"}},
      {"ProgressBar", {"ProgressBar", "core/widgets/ProgressBar.h"}},
      {"ComponentClickHandler", {"ComponentClickHandler", "core/widgets/ComponentHandlers.h"}},
      {"ComponentDragHandler", {"ComponentDragHandler", "core/widgets/ComponentHandlers.h"}},
      {"ComponentZoomHandler", {"ComponentZoomHandler", "core/widgets/ComponentHandlers.h"}},
      {"DontRecord", {"DontRecord", "ui/forms/UIForm.h"}},
      {"Overlay", {"Overlay", "ui/forms/UIForm.h"}},
      {"CommonUIDepth", {"CommonUIDepth", "ui/effects/EffectPlacement.h"}},
      {"EffectClip", {"EffectClip", "ui/effects/EffectPlacement.h"}},
      {"EffectClipImage", {"EffectClipImage", "ui/effects/EffectPlacement.h"}},
      {"ExtendSkinnedMeshRender", {"ExtendSkinnedMeshRender", "ui/effects/EffectPlacement.h"}},
      {"NcDisableDelayActive", {"NcDisableDelayActive", "ui/effects/EffectPlacement.h"}},
      {"Delay", {"Delay", "ui/effects/TimedEffects.h"}},
      {"DestroyByTime", {"DestroyByTime", "ui/effects/TimedEffects.h"}},
      {"RippleClickEvent", {"RippleClickEvent", "ui/effects/TimedEffects.h"}},
      {"UIEffectDuration", {"UIEffectDuration", "ui/effects/TimedEffects.h"}},
      {"ParticleScale", {"ParticleScale", "ui/effects/PictureEffects.h"}},
      {"PlayUIParticle", {"PlayUIParticle", "ui/effects/PictureEffects.h"}},
      {"SequenceFrame", {"SequenceFrame", "ui/effects/PictureEffects.h"}},
      {"SimpleBlurEffect", {"SimpleBlurEffect", "ui/effects/PictureEffects.h"}},
      {"UVScroll", {"UVScroll", "ui/effects/PictureEffects.h"}},
      {"PlayUISound", {"PlayUISound", "ui/effects/UISounds.h"}},
      {"PlayUIBackgroundMusic", {"PlayUIBackgroundMusic", "ui/effects/UISounds.h"}},
      {"ContentSort", {"ContentSort", "ui/widgets/ContentSort.h"}},
      {"ExtendedSlider", {"ExtendedSlider", "ui/widgets/ExtendedSlider.h"}},
      {"HeroImgButton", {"HeroImgButton", "ui/widgets/DragButtons.h"}},
      {"PveBattleButton", {"PveBattleButton", "ui/widgets/DragButtons.h"}},
      {"InputFloatLimit", {"InputFloatLimit", "ui/widgets/CommonInputField.h"}},
      {"InputLetters", {"InputLetters", "ui/widgets/CommonInputField.h"}},
      {"JumpingNumber", {"JumpingNumber", "ui/widgets/JumpingNumber.h"}},
      {"LayoutElementBaseOnMaxSize", {"LayoutElementBaseOnMaxSize", "ui/widgets/LayoutElementBaseOnMaxSize.h"}},
      {"ScrollViewListener", {"ScrollViewListener", "ui/widgets/ScrollViewListener.h"}},
      {"TextMeshClick", {"TextMeshClick", "ui/widgets/TextMeshClick.h"}},
      {"Typewriter", {"Typewriter", "ui/widgets/Typewriter.h"}},
      {"LongTimeClickCard", {"LongTimeClickCard", "panels/heroes/LongTimeClickCard.h"}},
  };
  return types;
}

const ComponentType& TypeOf(const TemplateNode& node, std::string_view name) {
  const auto& types = ComponentTypes();
  const auto found = types.find(name);
  if (found == types.end()) {
    throw TemplateError(node.Position,
                        Format("the views know no C++ type for '{0}': add it to tools/pack/Views.cpp", name));
  }
  return found->second;
}

bool IsCppKeyword(std::string_view word) {
  static const std::set<std::string_view, std::less<>> keywords = {
      "alignas",  "alignof",  "and",     "asm",     "auto",      "bool",      "break",    "case",      "catch",
      "char",     "class",    "concept", "const",   "consteval", "constexpr", "continue", "default",   "delete",
      "do",       "double",   "else",    "enum",    "explicit",  "export",    "extern",   "false",     "float",
      "for",      "friend",   "goto",    "if",      "inline",    "int",       "long",     "mutable",   "namespace",
      "new",      "noexcept", "not",     "nullptr", "operator",  "or",        "private",  "protected", "public",
      "register", "requires", "return",  "short",   "signed",    "sizeof",    "static",   "struct",    "switch",
      "template", "this",     "throw",   "true",    "try",       "typedef",   "typeid",   "typename",  "union",
      "unsigned", "using",    "virtual", "void",    "volatile",  "while",     "xor",      "Bind",      "kTemplate"};
  return keywords.contains(word);
}

}  // namespace VELMORA_UNITY_ID

std::string MemberName(std::string_view key) {
  std::string name;
  for (const char c : key) name += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '_';
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name.insert(0, "_");
  if (IsCppKeyword(name)) name += '_';
  return name;
}

inline namespace VELMORA_UNITY_ID {

// One keyed element, or one binding of a picture.
struct Member {
  std::string Key;
  std::string Type;  // "SceneObject" for the object itself
  std::vector<std::string> Also;
  bool IsAsset = false;
  // Its own collector: the view of its keys.
  std::shared_ptr<struct Collector> Inner;
  // Where its collector's elements were written: the same for each copy that one repeat, macro or inclusion made.
  std::string Origin;
};

struct Collector {
  std::string TypeName;  // of the nested view; empty for the template's own
  std::string Included;  // the view of the template it includes, when its keys are that template's exactly
  std::vector<Member> Members;
  std::vector<std::shared_ptr<Collector>> Unkeyed;  // collectors that no key reaches, for rows of lists
  std::string Origin;                               // of an unkeyed one, as a member's
};

class ViewWriter {
 public:
  struct Known {
    std::string TypeName;
    std::string Header;
    std::string Body;  // of its collector, to tell whether an inclusion added to it
  };

  ViewWriter(const std::map<std::string, Known>& byRoot) : m_ByRoot(byRoot) {}

  std::set<std::string> Headers;
  std::set<std::string> IncludedViews;

  std::shared_ptr<Collector> Read(const TemplateNode& root) {
    auto collector = std::make_shared<Collector>();
    // The root's keys go to its own collector, the template's, ahead of its elements' keys, as the collector binds
    // them; its children may give it components (<Animator>, <Clip>) first.
    Member member = Describe(root);
    ReadChildren(root, *collector, &member);
    std::vector<Member> own;
    AddKeys(root, member, own);
    std::erase_if(collector->Members, [&](const Member& m) {
      return std::ranges::any_of(own, [&](const Member& o) { return o.Key == m.Key; });
    });
    collector->Members.insert(collector->Members.begin(), own.begin(), own.end());
    return collector;
  }

  std::string Write(const Collector& collector, const std::string& typeName, int indent, bool isTop) {
    const std::string pad(indent, ' ');
    m_TypePath.push_back(typeName);
    std::string out = pad + "struct " + typeName + " {\n";
    if (isTop) out += pad + "  static constexpr std::string_view kTemplate = \"" + m_Template + "\";\n\n";
    out += Body(collector, indent + 2);
    out += pad + "};\n";
    m_TypePath.pop_back();
    return out;
  }

  std::string Body(const Collector& collector, int indent) {
    const std::string pad(indent, ' ');
    std::string types, members, binds;
    std::set<std::string> named;
    WriteUnkeyed(collector, indent, types);
    const auto kinds = Kinds(collector);
    const auto runs = Runs(collector.Members, kinds);
    const auto shared = SharedTypes(collector, kinds, runs);
    std::set<size_t> inRun;
    for (const auto& run : runs) inRun.insert(run.Places.begin(), run.Places.end());
    for (size_t place = 0; place < collector.Members.size(); ++place) {
      const Member& member = collector.Members[place];
      const auto run = std::ranges::find_if(runs, [&](const Run& r) { return r.Places.front() == place; });
      if (inRun.contains(place) && run == runs.end()) continue;
      const std::string name = run != runs.end() ? run->Name : MemberName(member.Key);
      if (!named.insert(name).second) {
        members += pad + "// '" + member.Key + "' is reached by string: another key makes the name " + name + "\n";
        continue;
      }
      if (run == runs.end()) {
        const auto type = shared.find(place);
        // A copy keeps the name that its view would have alone.
        if (type != shared.end() && type->second.Name != MemberName(member.Key) + "View") {
          types += pad + "using " + MemberName(member.Key) + "View = " + type->second.Name + ";\n\n";
        }
        m_LastInner.clear();
        const std::string elementType = type == shared.end() ? ElementType(member, name, indent, types)
                                                             : ElementType(member, name, indent, types, type->second);
        if (Index) Record(member, name, std::exchange(m_LastInner, ""));
        members += pad + elementType + " " + name + ";\n";
        binds += pad + "  binder(" + name + ", " + Quote(member.Key) + ");\n";
        continue;
      }
      std::string type;
      for (size_t i = 0; i < run->Places.size(); ++i) {
        const Member& element = collector.Members[run->Places[i]];
        const std::string path = name + run->Subscript(i);
        const auto sharedType = shared.find(run->Places[i]);
        m_LastInner.clear();
        const std::string elementType = sharedType == shared.end()
                                            ? ElementType(element, path, indent, types)
                                            : ElementType(element, path, indent, types, sharedType->second);
        if (i == 0) type = elementType;
        if (Index) Record(element, path, std::exchange(m_LastInner, ""));
      }
      const std::string range = "  // " + collector.Members[run->Places.front()].Key + " .. " +
                                collector.Members[run->Places.back()].Key + "\n";
      const auto keysOf = [&](size_t from, size_t count) {
        std::string keys;
        for (size_t at = from; at < from + count; ++at) {
          keys += (keys.empty() ? "" : ", ") + Quote(collector.Members[run->Places[at]].Key);
        }
        return keys;
      };
      if (run->Columns == 0) {
        members += pad + "std::array<" + type + ", " + std::to_string(run->Places.size()) + "> " + name + ";" + range;
        binds += pad + "  binder(" + name + ", {" + keysOf(0, run->Places.size()) + "});\n";
      } else {
        const size_t rows = run->Places.size() / run->Columns;
        members += pad + "std::array<std::array<" + type + ", " + std::to_string(run->Columns) + ">, " +
                   std::to_string(rows) + "> " + name + ";" + range;
        for (size_t row = 0; row < rows; ++row) {
          binds += pad + "  binder(" + name + "[" + std::to_string(row) + "], {" +
                   keysOf(row * run->Columns, run->Columns) + "});\n";
        }
      }
    }
    std::string out = types + members;
    out += "\n" + pad + "void Bind(ReferenceCollector& collector) {\n";
    out += pad + "  ViewBinder binder(collector, kTemplate);\n";
    out += pad + "  Bind(binder);\n";
    out += pad + "}\n";
    // A collector that holds no keys of its own (a guide's anchor) binds nothing, and names no binder it would not use.
    out += pad + (binds.empty() ? "void Bind(ViewBinder& /*binder*/) {\n" : "void Bind(ViewBinder& binder) {\n") +
           binds + pad + "}\n";
    return out;
  }

  std::string m_Template;
  // When set, gets a line for each member that Body writes.
  std::vector<std::string>* Index = nullptr;

 private:
  // Keys that count up, as places in the collector's members: a row, or a grid of `Columns` to a row.
  struct Run {
    std::string Name;
    std::vector<size_t> Places;
    size_t Columns = 0;  // 0 for a row

    std::string Subscript(size_t i) const {
      if (Columns == 0) return "[" + std::to_string(i) + "]";
      return "[" + std::to_string(i / Columns) + "][" + std::to_string(i % Columns) + "]";
    }
  };

  // The nested view that a member with a collector shares with others, and whether it is the one that writes it.
  struct SharedType {
    std::string Name;
    bool Writes = false;
  };

  static std::string Quote(const std::string& key) {
    std::string quoted = "\"";
    for (const char c : key) quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "\"";
  }

  // The body of a nested view, to tell collectors with the same keys.
  std::string Shape(const Collector& inner) const {
    ViewWriter probe(m_ByRoot);
    return probe.Body(inner, 0);
  }

  // For each member, what its collector's view is: the template it includes, or its body; empty without one.
  std::vector<std::string> Kinds(const Collector& collector) const {
    std::vector<std::string> kinds;
    for (const Member& member : collector.Members) {
      if (!member.Inner) {
        kinds.emplace_back();
      } else {
        kinds.push_back(member.Inner->Included.empty() ? Shape(*member.Inner) : "=" + member.Inner->Included);
      }
    }
    return kinds;
  }

  // The names of the nested views that members and unkeyed collectors of `collector` would have alone.
  static std::set<std::string> OwnTypeNames(const Collector& collector) {
    std::set<std::string> names;
    for (const Member& member : collector.Members) {
      if (member.Inner && member.Inner->Included.empty()) names.insert(MemberName(member.Key) + "View");
    }
    for (const auto& unkeyed : collector.Unkeyed) names.insert(unkeyed->TypeName);
    return names;
  }

  // Members with collectors of one shape share one nested view: a run's is named after the run, and copies that one
  // repeat or macro made are named after the first.
  std::map<size_t, SharedType> SharedTypes(const Collector& collector, const std::vector<std::string>& kinds,
                                           const std::vector<Run>& runs) const {
    std::map<size_t, SharedType> shared;
    std::set<std::string> taken = OwnTypeNames(collector);
    for (const Run& run : runs) {
      const Member& first = collector.Members[run.Places.front()];
      if (!first.Inner || !first.Inner->Included.empty()) continue;
      std::string name = run.Name + "View";
      if (taken.contains(name)) name = MemberName(first.Key) + "View";
      for (const size_t place : run.Places) shared[place] = {name, place == run.Places.front()};
    }
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> copies;
    for (size_t place = 0; place < collector.Members.size(); ++place) {
      const Member& member = collector.Members[place];
      if (!member.Inner || !member.Inner->Included.empty() || shared.contains(place)) continue;
      copies[{member.Origin, kinds[place]}].push_back(place);
    }
    for (const auto& [kind, places] : copies) {
      if (places.size() < 2) continue;
      const std::string name = MemberName(collector.Members[places.front()].Key) + "View";
      for (const size_t place : places) shared[place] = {name, place == places.front()};
    }
    return shared;
  }

  // Collectors that no key reaches are written once for each shape that one repeat or macro made, named after what
  // their names share when they are a numbered run (Profession1 .. Profession3 make ProfessionView).
  void WriteUnkeyed(const Collector& collector, int indent, std::string& types) {
    static const std::regex numbered(R"(^(.*[^0-9])[0-9]+View$)");
    std::vector<std::pair<std::string, std::vector<const Collector*>>> groups;  // by origin and shape
    for (const auto& unkeyed : collector.Unkeyed) {
      const std::string kind = unkeyed->Origin + "\n" + Shape(*unkeyed);
      const auto group = std::ranges::find(groups, kind, &decltype(groups)::value_type::first);
      if (group == groups.end()) {
        groups.push_back({kind, {unkeyed.get()}});
      } else {
        group->second.push_back(unkeyed.get());
      }
    }
    const std::set<std::string> taken = OwnTypeNames(collector);
    for (const auto& [kind, copies] : groups) {
      std::string name = copies.front()->TypeName;
      std::smatch first;
      if (copies.size() > 1 && std::regex_match(name, first, numbered)) {
        const std::string stem = first[1];
        const bool shareStem = std::ranges::all_of(copies, [&](const Collector* copy) {
          std::smatch match;
          return std::regex_match(copy->TypeName, match, numbered) && match[1] == stem;
        });
        if (shareStem && !taken.contains(stem + "View")) name = stem + "View";
      }
      auto* const index = std::exchange(Index, nullptr);
      types += Write(*copies.front(), name, indent, false) + "\n";
      Index = index;
    }
  }

  // Keys that differ only in a number at the end, counted up by one from 0 or 1 without a gap and of one type,
  // become an array named by what they share, unless a key has that name already. The numbers are written either
  // with as many digits (Star01 .. Star05) or with none to spare, so that a run goes on past a new digit (Item0 ..
  // Item10). Numbers of two halves that each count so (0100 .. 0503) make an array of rows. Elements with collectors
  // join a run when their collectors hold the same keys.
  static std::vector<Run> Runs(const std::vector<Member>& members, const std::vector<std::string>& kinds) {
    static const std::regex numbered(R"(^(.*[^0-9])([0-9]+)$)");
    std::map<std::string, std::vector<std::pair<std::string, size_t>>> groups;
    std::set<std::string> keys;
    for (size_t place = 0; place < members.size(); ++place) {
      keys.insert(MemberName(members[place].Key));
      std::smatch match;
      if (members[place].IsAsset) continue;
      if (!std::regex_match(members[place].Key, match, numbered) || match[2].length() > 4) continue;
      groups[match[1]].push_back({match[2], place});
    }
    std::vector<Run> runs;
    for (auto& [stem, found] : groups) {
      // By number, then as written: "10" after "9", and "01" beside "1", where it breaks the count.
      std::ranges::sort(found, [](const auto& x, const auto& y) {
        return std::pair(std::stoi(x.first), x.first) < std::pair(std::stoi(y.first), y.first);
      });
      const size_t digits = found.front().first.size();
      const bool sameWidth = std::ranges::all_of(found, [&](const auto& next) { return next.first.size() == digits; });
      const bool noPadding = std::ranges::all_of(
          found, [](const auto& next) { return next.first.size() == 1 || next.first.front() != '0'; });
      if (!sameWidth && !noPadding) continue;
      const Member& first = members[found.front().second];
      const bool alike = std::ranges::all_of(found, [&](const auto& next) {
        const Member& member = members[next.second];
        return member.Type == first.Type && member.Also == first.Also &&
               kinds[next.second] == kinds[found.front().second];
      });
      std::vector<int> numbers;
      for (const auto& [number, place] : found) numbers.push_back(std::stoi(number));
      size_t columns = 0;
      if (!Counts(numbers)) {
        columns = sameWidth ? GridColumns(found, digits) : 0;
        if (columns == 0) continue;
      }
      std::string name = MemberName(stem);
      while (name.size() > 1 && name.back() == '_' && !keys.contains(name.substr(0, name.size() - 1))) name.pop_back();
      if (found.size() < 2 || !alike || keys.contains(name)) continue;
      Run run{name, {}, columns};
      for (const auto& [number, place] : found) run.Places.push_back(place);
      runs.push_back(std::move(run));
    }
    return runs;
  }

  // Whether the numbers, in order, count up by one from 0 or 1.
  static bool Counts(const std::vector<int>& numbers) {
    if (numbers.empty() || (numbers.front() != 0 && numbers.front() != 1)) return false;
    for (size_t i = 1; i < numbers.size(); ++i) {
      if (numbers[i] != numbers[i - 1] + 1) return false;
    }
    return true;
  }

  // The columns of a grid that keys numbered in two halves make, sorted by their digits, or 0 when they make none: at
  // least two rows, each with the same count of columns.
  static size_t GridColumns(const std::vector<std::pair<std::string, size_t>>& found, size_t digits) {
    if (digits < 2 || digits % 2 != 0) return 0;
    std::vector<int> rows;
    std::map<int, std::vector<int>> columns;
    for (const auto& [number, place] : found) {
      const int row = std::stoi(number.substr(0, digits / 2));
      if (rows.empty() || rows.back() != row) rows.push_back(row);
      columns[row].push_back(std::stoi(number.substr(digits / 2)));
    }
    if (rows.size() < 2 || !Counts(rows)) return 0;
    const std::vector<int>& firstRow = columns[rows.front()];
    if (firstRow.size() < 2 || !Counts(firstRow)) return 0;
    for (const int row : rows) {
      if (columns[row] != firstRow) return 0;
    }
    return firstRow.size();
  }

  std::string ElementType(const Member& member, const std::string& name, int indent, std::string& types,
                          const SharedType& shared = {"", true}) {
    // Qualified, since a member may be named like a component ("ScrollView").
    if (member.IsAsset) return "Ref<velmora::Sprite>";
    std::string arguments = "velmora::" + member.Type;
    for (const std::string& also : member.Also) arguments += ", velmora::" + also;
    if (!member.Inner) return "Keyed<" + arguments + ">";
    const auto keys = std::exchange(m_KeyPrefix, m_KeyPrefix + member.Key + "/");
    const auto path = std::exchange(m_PathPrefix, m_PathPrefix + name + ".Keys.");
    std::string inner;
    std::string qualified;
    if (!member.Inner->Included.empty()) {
      qualified = inner = member.Inner->Included;
      if (Index) {
        // Only for the index; the included template's nested views are its own.
        auto outer = std::exchange(m_TypePath, {inner});
        Body(*member.Inner, indent);
        m_TypePath = std::move(outer);
      }
    } else {
      inner = shared.Name.empty() ? MemberName(member.Key) + "View" : shared.Name;
      for (const std::string& outer : m_TypePath) qualified += outer + "::";
      qualified += inner;
      if (shared.Writes) {
        types += Write(*member.Inner, inner, indent, false) + "\n";
      } else if (Index) {
        m_TypePath.push_back(inner);
        Body(*member.Inner, indent);
        m_TypePath.pop_back();
      }
    }
    m_LastInner = qualified;
    m_KeyPrefix = keys;
    m_PathPrefix = path;
    return "Collected<" + inner + ", " + arguments + ">";
  }

  // A line of the index: the key, the member, its type, the other components it gives.
  void Record(const Member& member, const std::string& name, const std::string& inner = "") {
    std::string also;
    for (const std::string& other : member.Also) also += (also.empty() ? "" : ",") + other;
    Index->push_back(m_KeyPrefix + member.Key + "\t" + m_PathPrefix + name + "\t" +
                     (member.IsAsset ? "Sprite" : member.Type) + "\t" + also + "\t" + inner);
  }

  std::string m_KeyPrefix;
  std::vector<std::string> m_TypePath;  // the structs being written, outermost first
  std::string m_LastInner;              // the view of the last collector member, qualified
  std::string m_PathPrefix;

  void ReadChildren(const TemplateNode& node, Collector& collector, Member* owner) {
    for (const TemplateNode& child : node.Children) ReadNode(child, collector, owner);
  }

  void ReadNode(const TemplateNode& node, Collector& collector, Member* owner) {
    if (node.Tag == "Asset") {
      for (const std::string& key : Keys(node)) collector.Members.push_back({.Key = key, .IsAsset = true});
      Headers.insert("engine/assets/Sprite.h");
      return;
    }
    if (node.Tag == "Add" || (ComponentTypes().contains(node.Tag) && TypeOf(node, node.Tag).JoinsParent)) {
      const std::string name = node.Tag == "Add" ? node.ValueOf("component") : node.Tag;
      if (owner) AddAlso(*owner, TypeOf(node, name));
      return;
    }
    Member member = Describe(node);
    const bool hasCollector = node.ValueOf("collector") == "true";
    if (hasCollector) {
      member.Inner = std::make_shared<Collector>();
      member.Origin = Origin(node);
      Member* inner = &member;
      ReadChildren(node, *member.Inner, inner);
      MatchInclusion(node, *member.Inner);
    } else {
      ReadChildren(node, collector, &member);
    }
    const auto keys = Keys(node);
    if (keys.empty()) {
      if (member.Inner) {
        const std::string name = node.ValueOf("name");
        if (!name.empty() && !member.Inner->Members.empty()) {
          member.Inner->TypeName = MemberName(name) + "View";
          member.Inner->Origin = member.Origin;
          collector.Unkeyed.push_back(member.Inner);
        }
      }
      return;
    }
    AddKeys(node, member, collector.Members);
  }

  // Where the elements below a collector were written: one repeat, macro or inclusion writes the same for each copy.
  static std::string Origin(const TemplateNode& node) {
    std::string origin;
    for (const TemplateNode& child : node.Children) origin += child.Position.ToString() + "(" + Origin(child) + ")";
    return origin;
  }

  // An element's type and the other components it gives, from its tag and attributes.
  Member Describe(const TemplateNode& node) {
    Member member;
    std::vector<std::string> components;
    if (node.Tag != "Node" && !IsContainerTag(node.Tag)) components.push_back(node.Tag);
    for (const std::string& name : SplitWords(node.ValueOf("with"))) components.push_back(name);
    bool isSpatial = node.Tag == "Node";
    member.Type = "SceneObject";
    for (const std::string& name : components) {
      const ComponentType& type = TypeOf(node, name);
      isSpatial = isSpatial || (name == node.Tag && type.IsSpatial);
      if (member.Type == "SceneObject") {
        member.Type = type.Name;
        Headers.insert(std::string(type.Header));
      } else {
        AddAlso(member, type);
      }
    }
    if (!isSpatial) {
      AddAlso(member, {"RectTransform", "engine/ui/RectTransform.h"});
      const bool drawsItself = std::ranges::any_of(components, [](const std::string& name) {
        return name == "Text" || name == "CommonText" || name == "CaptainText" || name == "Image" ||
               name == "CommonImage" || name == "RawImage";
      });
      if (!drawsItself && (node.Find("bg") || node.Find("tint"))) {
        AddAlso(member, {"CommonImage", "core/widgets/CommonImage.h"});
      }
      if (node.Find("alpha") || node.Find("interactable") || node.Find("blocks")) {
        AddAlso(member, {"CanvasGroup", "engine/ui/CanvasGroup.h"});
      }
      if (node.ValueOf("clip") == "true") AddAlso(member, {"Mask", "engine/ui/CanvasGroup.h"});
      if (node.Find("order") || node.Find("sorting-layer")) AddAlso(member, {"Canvas", "engine/ui/Canvas.h"});
    }
    return member;
  }

  // A member for each key of the element, all naming it.
  static void AddKeys(const TemplateNode& node, const Member& member, std::vector<Member>& members) {
    for (const std::string& key : Keys(node)) {
      // Of two bindings of one key the first wins, as in the collector.
      if (std::ranges::any_of(members, [&](const Member& m) { return m.Key == key; })) continue;
      Member keyed = member;
      keyed.Key = key;
      members.push_back(std::move(keyed));
    }
  }

  // An element that includes another template, whose keys are that template's, takes that template's view.
  void MatchInclusion(const TemplateNode& node, Collector& inner) {
    if (!node.Position.File) return;
    const auto found = m_ByRoot.find(node.Position.ToString());
    if (found == m_ByRoot.end() || found->second.TypeName.empty()) return;
    ViewWriter probe(m_ByRoot);
    probe.m_Template = "";
    if (probe.Body(inner, 2) != found->second.Body) return;
    inner.Included = found->second.TypeName;
    IncludedViews.insert(found->second.Header);
  }

  void AddAlso(Member& member, const ComponentType& type) {
    const std::string name(type.Name);
    if (name == member.Type || std::ranges::find(member.Also, name) != member.Also.end()) return;
    member.Also.push_back(name);
    Headers.insert(std::string(type.Header));
  }

  static std::vector<std::string> Keys(const TemplateNode& node) { return SplitKeys(node.ValueOf("key")); }

  const std::map<std::string, Known>& m_ByRoot;
};

std::string CamelWord(std::string word) {
  std::string out;
  bool upper = true;
  for (const char c : word) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      upper = true;
      continue;
    }
    out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    upper = false;
  }
  return out;
}

}  // namespace VELMORA_UNITY_ID

void WriteViews(const std::vector<ViewSource>& sources, const fs::path& folder, Build& build) {
  struct Expanded {
    const ViewSource* Source;
    ExpandedTemplate Tree;
    std::string TypeName;
    std::string Header;
  };
  std::vector<Expanded> expanded;
  std::map<std::string, int> stems;
  for (const ViewSource& source : sources) {
    try {
      expanded.push_back({&source, ExpandTemplate(source.Origin, source.Xml), "", ""});
      ++stems[fs::path(source.Below).stem().string()];
    } catch (const std::exception& error) {
      build.Error(source.Origin, error.what());
    }
  }
  // A template is named by its file, unless another file has its name: then by its path below the feature.
  std::set<std::string> taken;
  for (Expanded& view : expanded) {
    const fs::path below(view.Source->Below);
    std::string name = CamelWord(below.stem().string());
    if (stems[below.stem().string()] > 1) {
      name.clear();
      const fs::path rest = fs::path(view.Source->Rest).replace_extension();
      for (const auto& part : rest) name += CamelWord(part.string());
    }
    name += "View";
    if (!taken.insert(name).second) build.Error(view.Source->Origin, Format("a second template makes {0}", name));
    view.TypeName = name;
    view.Header = (fs::path(view.Source->HeaderFolder) / below).replace_extension(".h").string();
  }
  // Templates that others include go first, so that their bodies are known when an inclusion is met. Two rounds
  // suffice for every inclusion but one of an inclusion, which then gets a nested view of its own.
  std::map<std::string, ViewWriter::Known> byRoot;
  std::set<std::string> written;
  // For scripts/views-codemod: a line for each key of each view.
  std::string index = "#template\tview\theader\tkey\tmember\ttype\talso\tview of its keys\n";
  for (int round = 0; round < 3; ++round) {
    for (Expanded& view : expanded) {
      try {
        ViewWriter writer(byRoot);
        std::vector<std::string> lines;
        if (round == 2) writer.Index = &lines;
        writer.m_Template = fs::path(view.Source->Below).replace_extension().string();
        const auto collector = writer.Read(view.Tree.Root);
        ViewWriter probe(byRoot);
        byRoot[view.Tree.Root.Position.ToString()] = {view.TypeName, view.Header, probe.Body(*collector, 2)};
        if (round < 2) continue;
        std::string text =
            Format("// Made by velmora-pack from {0}; change the template, not this.\n", view.Source->Origin);
        text += "#pragma once\n\n#include <array>\n#include <string_view>\n\n#include \"core/widgets/View.h\"\n";
        for (const std::string& header : writer.Headers) text += "#include \"" + header + "\"\n";
        for (const std::string& header : writer.IncludedViews) {
          if (header != view.Header) text += "#include \"" + header + "\"\n";
        }
        text += "\nnamespace velmora {\n\n" + writer.Write(*collector, view.TypeName, 0, true) +
                "\n}  // namespace velmora\n";
        for (const std::string& line : lines) {
          index += writer.m_Template + "\t" + view.TypeName + "\t" + view.Header + "\t" + line + "\n";
        }
        const fs::path file = folder / view.Header;
        written.insert(file.string());
        if (ReadFile(file) == text) continue;
        fs::create_directories(file.parent_path());
        if (!WriteFileAtomically(file, text))
          build.Error(view.Source->Origin, Format("cannot write {0}", file.string()));
      } catch (const std::exception& error) {
        build.Error(view.Source->Origin, error.what());
        break;
      }
    }
  }
  const fs::path indexFile = folder / "views" / "index.tsv";
  if (ReadFile(indexFile) != index && !WriteFileAtomically(indexFile, index)) {
    build.Error(indexFile.string(), "cannot write it");
  }
  // A header whose template has gone goes too, so that an include of it fails.
  std::error_code none;
  for (const auto& entry : fs::recursive_directory_iterator(folder / "views", none)) {
    if (entry.is_regular_file() && entry.path().extension() == ".h" && !written.contains(entry.path().string())) {
      fs::remove(entry.path(), none);
    }
  }
}

}  // namespace velmora::pack
