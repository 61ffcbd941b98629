/*
 * Turns the size, place and container attributes of one element into a layout component,
 * LayoutRules and anchors. ReadLayout reads the rules, adds the element's own flow, and then
 * settles each axis by what surrounds it. Inside a parent's flow a size becomes rules for that
 * flow; without one, or with "at", the anchors do the work. The parent's layout component has to
 * exist by then, since its direction and alignment decide what "fill" and "auto" mean.
 */
#include "engine/prefab/TemplateLayout.h"

#include "base/Parse.h"
#include "engine/prefab/TemplateAttributes.h"
#include "engine/ui/LayoutGroup.h"

namespace velmora {
namespace {

// A length as written.
struct Extent {
  // Unsaid and Auto both carry the content rule but act differently: without a flow around it, an
  // unsaid axis fills the parent unless the element floats, while "auto" keeps to the content.
  enum class Kind { Unsaid, Auto, Fill, Given };

  Kind Type = Kind::Unsaid;
  Length Rule = Length::Content();
};

Extent ReadExtent(Axis axis, TemplateAttributes& attributes) {
  const std::string_view own = axis == kHorizontal ? "w" : "h";
  const auto both = SplitWords(attributes.Get<std::string>("size"));
  if (both.size() > 2) attributes.FailValue("size");
  // size="200 50%" is 200 wide and half as high as the parent, and a single word serves both axes.
  // `w` or `h` then replaces the word for its own axis.
  std::string word = both.empty() ? "" : (axis == kHorizontal ? both.front() : both.back());
  const bool isOwn = attributes.Read(own, word);
  if (word.empty()) return {};
  if (word == "auto") return {Extent::Kind::Auto};
  if (word == "fill") return {Extent::Kind::Fill};
  const bool isShare = word.ends_with('%');
  const auto number = TryParse<float>(isShare ? word.substr(0, word.size() - 1) : word);
  // Written as a negated range so that NaN, which fails every comparison, is refused along with
  // negative and huge numbers.
  if (!number || !(*number >= 0 && *number < LayoutRules::kNoLimit)) attributes.FailValue(isOwn ? own : "size");
  return {Extent::Kind::Given, isShare ? Length::Share(*number / 100) : Length::Fixed(*number)};
}

bool ReadAlignment(TemplateAttributes& attributes, std::string_view name, Alignment& value) {
  using enum Alignment;
  return attributes.Read(name, value, {{"start", Start}, {"center", Center}, {"end", End}, {"stretch", Stretch}});
}

void ReadGrid(GridLayout& grid, TemplateAttributes& attributes) {
  attributes.Read("cell", grid.CellSize);
  if (attributes.Read("columns", grid.FixedCount)) {
    grid.Fixed = GridLayout::Constraint::FixedColumnCount;
  } else if (attributes.Read("rows", grid.FixedCount)) {
    grid.Fixed = GridLayout::Constraint::FixedRowCount;
  }
  if (grid.FixedCount < 1) attributes.Fail("a grid has at least one column and one row");
}

// Null for an element whose children lie on top of each other.
LayoutGroup* AddFlow(SceneObject& object, std::string_view tag, TemplateAttributes& attributes) {
  // The tag is the default, so <Row> and <Box layout="row"> are the same. A tag such as "Image"
  // matches no layout and simply gets no flow; only a written `layout` can be wrong.
  const auto layout = attributes.Get("layout", ToLower(tag));
  if (layout == "grid") {
    const auto grid = object.AddComponent<GridLayout>();
    ReadGrid(*grid, attributes);
    return grid.Get();
  }
  if (layout == "row" || layout == "column") {
    const auto line = object.AddComponent<LinearLayout>(layout == "row" ? kHorizontal : kVertical);
    ReadAlignment(attributes, "align", line->Align);
    if (layout == "row") attributes.Read("wrap", line->Wrap);
    return line.Get();
  }
  if (attributes.Has("layout") && layout != "box") attributes.FailValue("layout");
  return nullptr;
}

void ReadFlow(LayoutGroup& flow, TemplateAttributes& attributes) {
  using enum LayoutGroup::Justification;
  attributes.Read("pad", flow.Padding);
  attributes.Read("gap", flow.Spacing);
  attributes.Read("justify", flow.Justify,
                  {{"start", Start}, {"center", Center}, {"end", End}, {"between", Between}, {"evenly", Evenly}});
}

LayoutRules ReadRules(TemplateAttributes& attributes) {
  LayoutRules rules;
  attributes.Read("min-w", rules.Min.x);
  attributes.Read("min-h", rules.Min.y);
  attributes.Read("max-w", rules.Max.x);
  attributes.Read("max-h", rules.Max.y);
  attributes.Read("margin", rules.Margin);
  attributes.Read("grow", rules.Grow);
  // Align stays empty without `self`, and FitIntoLine relies on that to tell a wish of the element
  // from none.
  if (Alignment own{}; ReadAlignment(attributes, "self", own)) rules.Align = own;
  rules.Floating = attributes.Has("at");
  return rules;
}

// Along the line "fill" means growing, and a `grow` of 2 stays 2. Across it "fill" means
// stretching, even against `self`. "auto" has to step out of a line that stretches its children,
// or it would be stretched like an unsaid size.
void FitIntoLine(const LinearLayout& line, Axis axis, Extent::Kind extent, LayoutRules& rules) {
  if (axis == line.Direction) {
    if (extent == Extent::Kind::Fill && rules.Grow == 0) rules.Grow = 1;
  } else if (extent == Extent::Kind::Fill) {
    rules.Align = Alignment::Stretch;
  } else if (extent == Extent::Kind::Auto && !rules.Align && line.Align == Alignment::Stretch) {
    rules.Align = Alignment::Start;
  }
}

}  // namespace

bool IsContainerTag(std::string_view tag) {
  return tag == "Box" || tag == "Row" || tag == "Column" || tag == "Grid" || tag == "Space";
}

void ReadLayout(RectTransform& rect, std::string_view tag, TemplateAttributes& attributes) {
  LayoutRules rules = ReadRules(attributes);
  if (LayoutGroup* flow = AddFlow(rect.Object(), tag, attributes)) {
    ReadFlow(*flow, attributes);
  } else {
    // Without a flow there is no component to hold the padding, so it goes into the element's own
    // rules.
    attributes.Read("pad", rules.Padding);
  }
  // A <Space> without any size takes up the room that is left, unless `grow` says otherwise.
  if (tag == "Space" && !attributes.Has("size") && !attributes.Has("w") && !attributes.Has("h")) {
    rules.Grow = attributes.Get("grow", 1.0f);
  }

  Vector2 place(0.5f, 0.5f);
  attributes.ReadPlace("at", place);
  Vector2 anchorMin = place;
  Vector2 anchorMax = place;
  const LayoutGroup* around = rect.Parent() && !rules.Floating ? rect.Parent()->Siblings().Flow.Get() : nullptr;
  for (const Axis axis : {kHorizontal, kVertical}) {
    const Extent extent = ReadExtent(axis, attributes);
    rules.Size[axis] = extent.Rule;
    if (const auto* line = dynamic_cast<const LinearLayout*>(around)) FitIntoLine(*line, axis, extent.Type, rules);
    const bool fills = extent.Type == Extent::Kind::Fill || (extent.Type == Extent::Kind::Unsaid && !rules.Floating);
    if (around || !fills) continue;
    // With max-w="600" the width becomes a 100% share, which the limit can cut, and the anchors
    // stay together at `place`.
    if (rules.Max[axis] < LayoutRules::kNoLimit) {
      // Anchors know no limits.
      rules.Size[axis] = Length::Share(1);
    } else {
      anchorMin[axis] = 0;
      anchorMax[axis] = 1;
    }
  }

  rect.SetRules(rules);
  rect.FillParent();
  rect.SetAnchors(anchorMin, anchorMax);
  // The pivot follows the place: at (1, 1) the element's own corner lies on that of its parent,
  // before `x` and `y` shift it.
  rect.SetPivot(attributes.Get("pivot", place));
  rect.SetAnchoredPosition({attributes.Get("x", 0.0f), attributes.Get("y", 0.0f)});
}

}  // namespace velmora
