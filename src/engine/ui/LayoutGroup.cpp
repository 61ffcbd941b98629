/*
 * Measures and places the children of rows, columns and grids. ContentWidth and ContentHeight
 * report the room a group wants, and Arrange hands each item its final rectangle through
 * PlaceInFlow. Both sides work from the same helpers, so a height measured at some width matches
 * what is later placed at that width. Widths are settled before heights throughout, since an
 * item's height depends on the width it gets. Each group reuses one list of its items, which the
 * next call of Items() overwrites.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Numeric.h"

namespace velmora {
namespace {

// Sums of floats rarely meet exactly; without this slack an item that just fits could wrap, or a
// grid could lose a column.
constexpr float kRoundingSlack = 0.01f;
constexpr int kSearchSteps = 32;

// Length of a run with gaps only between its cells: 3 cells of 10 with gaps of 5 give 3 * 15 - 5 =
// 40. A cell of 0 yields the gaps alone.
float Span(int count, float cell, float gap) { return count > 0 ? count * (cell + gap) - gap : 0; }

// Center and Stretch both give a half, so a stretched item that its maximum keeps smaller than the
// room sits in the middle.
float FractionOf(Alignment alignment) {
  return alignment == Alignment::Start ? 0 : (alignment == Alignment::End ? 1 : 0.5f);
}

// The item's own alignment wins over the group's. A size of another kind than Content is kept even
// under Stretch.
bool Stretches(const LayoutRules& rules, Axis across, Alignment fallback) {
  return rules.Align.value_or(fallback) == Alignment::Stretch && rules.Size[across].Type == Length::Kind::Content;
}

// A length that follows a common level, as water does in vessels of different widths.
struct Vessel {
  float* Length;
  float Weight;
  float Min;
  float Max;

  // Min is applied last and so wins if the two limits cross.
  float At(float level) const { return std::max(Min, std::min(Max, level * Weight)); }
};

// Sets the lengths for the level at which they add up to `total`, or as near as their limits allow.
void Fill(std::span<const Vessel> vessels, float total) {
  // The sum never falls as the level rises, so halving the range finds the level. At the upper
  // bound even the vessel of least weight would reach `total` alone. If the minimums exceed
  // `total`, the level sinks to 0 and all stay at Min; if the maximums fall short, it climbs and
  // all reach Max.
  float low = 0;
  float high = 0;
  for (const Vessel& vessel : vessels) high = std::max(high, total / vessel.Weight);
  for (int step = 0; step < kSearchSteps; ++step) {
    const float level = (low + high) / 2;
    float sum = 0;
    for (const Vessel& vessel : vessels) sum += vessel.At(level);
    (sum > total ? high : low) = level;
  }
  for (const Vessel& vessel : vessels) *vessel.Length = vessel.At(low);
}

}  // namespace

void LayoutGroup::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Flow = this;
  Transform().MarkLayoutDirty();
}

// Inactive children, those without a rectangle and floating ones take no room. A caller that holds
// the span must not call this again on the same group before it is done.
std::span<RectTransform* const> LayoutGroup::Items() const {
  m_Items.clear();
  for (const auto& child : Object().ChildSpan()) {
    RectTransform* item = child->ActiveSelf() ? RectTransform::Of(*child) : nullptr;
    if (item && !item->Rules().Floating) m_Items.push_back(item);
  }
  return m_Items;
}

// Center and End use a negative `spare` as it is, so an overflowing line spills over both ends or
// over the start. The other cases never pull items together. Evenly with 40 to spare and 3 items
// gives a lead of 10 and 10 more in each gap.
LayoutGroup::Distribution LayoutGroup::Distribute(float spare, size_t itemCount) const {
  const float count = static_cast<float>(itemCount);
  const float free = std::max(spare, 0.0f);
  switch (Justify) {
    case Justification::Center: return {spare / 2, 0};
    case Justification::End: return {spare, 0};
    case Justification::Between: return {0, itemCount > 1 ? free / (count - 1) : 0};
    case Justification::Evenly: return {free / (count + 1), free / (count + 1)};
    default: return {};
  }
}

// Wrap plays no part here: a row asks for the width at which all its items stand on one line.
float LinearLayout::ContentWidth() {
  const auto items = Items();
  float width = 0;
  for (RectTransform* item : items) {
    const float outer = item->PreferredWidth() + item->Rules().Margin.Total().x;
    width = Direction == kHorizontal ? width + outer : std::max(width, outer);
  }
  if (Direction == kHorizontal) width += Span(CountOf(items), 0, Spacing.x);
  return width + Padding.Total().x;
}

float LinearLayout::ContentHeight(float width) {
  const float room = width - Padding.Total().x;
  if (Direction == kVertical) return LengthOf(ColumnLine(room)) + Padding.Total().y;
  const auto lines = RowLines(room);
  float height = Span(CountOf(lines), 0, Spacing.y);
  for (const Line& line : lines) height += Thickness(line);
  return height + Padding.Total().y;
}

void LinearLayout::Arrange(Vector2 size) {
  Rect area{Padding.Left, Padding.Top, size.x - Padding.Total().x, size.y - Padding.Total().y};
  if (Direction == kVertical) {
    Line line = ColumnLine(area.width);
    // ColumnLine filled in preferred heights; now that the column's height is known, they are
    // resolved against it before the spare room is shared.
    for (Slot& slot : line) slot.Size.y = slot.Item->HeightIn(area.height, slot.Size.x);
    ShareOut(line, area.height);
    PlaceLine(line, area);
    return;
  }
  auto lines = RowLines(area.width);
  for (Line& line : lines) {
    // A wrapped line is as high as its thickest item, while a single row offers its items the full
    // height.
    if (Wrap) area.height = Thickness(line);
    for (Slot& slot : line) {
      const LayoutRules& rules = slot.Item->Rules();
      const float room = area.height - rules.Margin.Total().y;
      slot.Size.y =
          Stretches(rules, kVertical, Align) ? rules.Limit(kVertical, room) : slot.Item->HeightIn(room, slot.Size.x);
      // An item too tall for the line is cut down only if it yields, and never past its own
      // limits; others overflow.
      if (slot.Size.y > room && slot.Item->Yields(kVertical)) slot.Size.y = rules.Limit(kVertical, room);
    }
    PlaceLine(line, area);
    area.y += area.height + Spacing.y;
  }
}

std::vector<LinearLayout::Line> LinearLayout::RowLines(float width) const {
  std::vector<Line> lines(1);
  for (RectTransform* item : Items()) {
    const Slot slot{item, {item->WidthIn(width), 0}};
    const float needed = Spacing.x + slot.Size.x + item->Rules().Margin.Total().x;
    // A line takes its first item however wide, so no line but that of an empty group is empty.
    // With a width of 100 and gaps of 10, an item of 30 still fits after one of 60.
    if (Wrap && !lines.back().empty() && LengthOf(lines.back()) + needed > width + kRoundingSlack) lines.emplace_back();
    lines.back().push_back(slot);
  }
  for (Line& line : lines) {
    // Lines are broken by the widths asked for, and only then stretched or shrunk. Heights follow
    // last, as they depend on the shared widths.
    ShareOut(line, width);
    for (Slot& slot : line) slot.Size.y = slot.Item->PreferredHeight(slot.Size.x);
  }
  return lines;
}

LinearLayout::Line LinearLayout::ColumnLine(float width) const {
  Line line;
  for (RectTransform* item : Items()) {
    const LayoutRules& rules = item->Rules();
    const float room = width - rules.Margin.Total().x;
    float itemWidth = item->WidthIn(room);
    if (Stretches(rules, kHorizontal, Align) || (itemWidth > room && item->Yields(kHorizontal))) {
      itemWidth = rules.Limit(kHorizontal, room);
    }
    line.push_back({item, {itemWidth, item->PreferredHeight(itemWidth)}});
  }
  return line;
}

float LinearLayout::Thickness(const Line& row) {
  float thickness = 0;
  for (const Slot& slot : row) thickness = std::max(thickness, slot.Size.y + slot.Item->Rules().Margin.Total().y);
  return thickness;
}

float LinearLayout::LengthOf(const Line& line) const {
  float length = Span(CountOf(line), 0, Spacing[Direction]);
  for (const Slot& slot : line) length += slot.Size[Direction] + slot.Item->Rules().Margin.Total()[Direction];
  return length;
}

// Spare room evens out the growing items by their weights. A shortage is taken from the longest yielding items, so that
// a short label beside a long text keeps its line.
void LinearLayout::ShareOut(Line& line, float room) const {
  // Fixed items, gaps and margins keep their share; `total` is what remains for the vessels.
  // Growing evens out whole lengths, not additions: items of 50 and 100 with equal weights in a
  // room of 300 both become 150. Shrinking items of 40 and 260 to a room of 200 leaves the first
  // at 40 and cuts the second to 160.
  const float spare = room - LengthOf(line);
  if (std::abs(spare) < kRoundingSlack) return;

  std::vector<Vessel> vessels;
  float total = spare;
  for (Slot& slot : line) {
    const LayoutRules& rules = slot.Item->Rules();
    float& length = slot.Size[Direction];
    if (spare > 0 && rules.Grow > 0) {
      // The current length is the minimum here and the maximum in the other case, so growing never
      // shortens an item and shrinking never lengthens one.
      vessels.push_back({&length, rules.Grow, length, rules.Max[Direction]});
    } else if (spare < 0 && slot.Item->Yields(Direction)) {
      vessels.push_back({&length, std::max(rules.Grow, 1.0f), rules.Min[Direction], length});
    } else {
      continue;
    }
    total += length;
  }
  Fill(vessels, total);
}

void LinearLayout::PlaceLine(Line& line, const Rect& area) const {
  const Axis across = Direction == kHorizontal ? kVertical : kHorizontal;
  // Only what ShareOut left over is distributed, so an item that grew to fill the line leaves
  // nothing to justify.
  const Distribution distribution = Distribute(area.Size()[Direction] - LengthOf(line), line.size());
  float pen = area.Min()[Direction] + distribution.Lead;
  for (const Slot& slot : line) {
    const LayoutRules& rules = slot.Item->Rules();
    const Vector2 outer = slot.Size + rules.Margin.Total();
    Vector2 corner(rules.Margin.Left, rules.Margin.Top);
    corner[Direction] += pen;
    // Across the line, an item with an outer height of 40 in an area of 100 starts at 30 when
    // centered.
    corner[across] += area.Min()[across] + (area.Size() - outer)[across] * FractionOf(rules.Align.value_or(Align));
    slot.Item->PlaceInFlow({corner.x, corner.y, slot.Size.x, slot.Size.y});
    pen += outer[Direction] + Spacing[Direction] + distribution.ExtraGap;
  }
}

float GridLayout::NaturalCellWidth() const {
  if (CellSize.x > 0) return CellSize.x;
  float width = 0;
  for (RectTransform* item : Items()) width = std::max(width, item->PreferredWidth());
  return width;
}

Vector2 GridLayout::CellSizeAt(float width) const {
  Vector2 cell = CellSize;
  if (cell.x <= 0) {
    // Adding one gap gives each column a gap of its own, which is then taken off: 3 columns in 320
    // with gaps of 10 get 330 / 3 - 10 = 100.
    const float share = (width - Padding.Total().x + Spacing.x) / static_cast<float>(FixedCount) - Spacing.x;
    cell.x = Fixed == Constraint::FixedColumnCount ? share : NaturalCellWidth();
  }
  if (cell.y <= 0) {
    // Needs the final cell width from above, as the items' heights are asked for at that width.
    for (RectTransform* item : Items()) cell.y = std::max(cell.y, item->PreferredHeight(cell.x));
  }
  return cell;
}

// Gives columns in x and rows in y, rounding up the count that the other one fixes: 7 items at 3
// per line need 3 lines. A flexible grid keeps at least one column, however narrow it is.
Vector2Int GridLayout::Dimensions(int itemCount, float width, float cellWidth) const {
  const auto linesOf = [itemCount](int perLine) { return (itemCount + perLine - 1) / perLine; };
  if (Fixed == Constraint::FixedRowCount) return {linesOf(FixedCount), FixedCount};
  const float fitting =
      (width - Padding.Total().x + Spacing.x + kRoundingSlack) / std::max(cellWidth + Spacing.x, 1.0f);
  const int columns = Fixed == Constraint::FixedColumnCount ? FixedCount : std::max(1, FloorToInt(fitting));
  return {columns, linesOf(columns)};
}

float GridLayout::ContentWidth() {
  const int count = CountOf(Items());
  // A flexible grid asks for room to put all items in one row. The zeros passed otherwise do no
  // harm, since a fixed count doesn't look at the widths.
  const int columns = Fixed == Constraint::Flexible ? count : Dimensions(count, 0, 0).x;
  return Span(columns, NaturalCellWidth(), Spacing.x) + Padding.Total().x;
}

float GridLayout::ContentHeight(float width) {
  const Vector2 cell = CellSizeAt(width);
  return Span(Dimensions(CountOf(Items()), width, cell.x).y, cell.y, Spacing.y) + Padding.Total().y;
}

void GridLayout::Arrange(Vector2 size) {
  const Vector2 cell = CellSizeAt(size.x);
  // Fetched after CellSizeAt, which may refill the same list.
  const auto items = Items();
  const Vector2Int grid = Dimensions(CountOf(items), size.x, cell.x);
  // Columns left empty don't count, so two items in a grid of five columns are justified as a
  // pair.
  const int usedColumns = std::min(grid.x, CountOf(items));
  const auto distribution = Distribute(size.x - Padding.Total().x - Span(usedColumns, cell.x, Spacing.x), usedColumns);
  const Vector2 pitch = cell + Spacing + Vector2(distribution.ExtraGap, 0);
  for (int i = 0; i < CountOf(items); ++i) {
    // With a fixed row count the items run down each column first: with 3 rows, item 4 lands in
    // column 1, row 1.
    const Vector2 place = Fixed == Constraint::FixedRowCount ? Vector2(i / grid.y, i % grid.y)  //
                                                             : Vector2(i % grid.x, i / grid.x);
    const Vector2 corner = Vector2(Padding.Left + distribution.Lead, Padding.Top) + place * pitch;
    items[i]->PlaceInFlow({corner.x, corner.y, cell.x, cell.y});
  }
}

void LayoutElement::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Element = this;
}

void LayoutElement::SetPreferredWidth(float width) {
  // Setting the same value again leaves the layout clean, so this can be called repeatedly at no
  // cost in layout passes.
  if (std::exchange(m_Preferred.x, width) != width) Transform().MarkLayoutDirty();
}

void LayoutElement::SetPreferredHeight(float height) {
  if (std::exchange(m_Preferred.y, height) != height) Transform().MarkLayoutDirty();
}

VELMORA_DEFINE_COMPONENT(LinearLayout);
VELMORA_DEFINE_COMPONENT(GridLayout);
VELMORA_DEFINE_COMPONENT(LayoutElement);

}  // namespace velmora
