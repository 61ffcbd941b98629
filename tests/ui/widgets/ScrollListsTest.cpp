/*
 * Checks which item the UI's lists draw at a given place and what their rows hear while shown.
 * Each test builds a small XML view on a stage, binds a list to it with a callback that fills a
 * cell for an index, then shows, scrolls or taps and reads the outcome from labels, counters or
 * recorded clicks. The first tests cover lists that draw little more than the lines in view, the
 * next ones short lists and typed rows with their listeners, the last ones paged views.
 */
#include <algorithm>
#include <map>

#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/support/WidgetFixture.h"
#include "ui/widgets/LoopList.h"
#include "ui/widgets/ScrollViewListener.h"
#include "ui/widgets/ShortList.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class LoopListTest : public WidgetFixture {
 protected:
  // Both attribute strings go into the XML unchanged, so each test sets its own geometry. The
  // label is 100 tall, which gives the height of a line where the grid names no cell size.
  void ShowList(const std::string& view, const std::string& grid, int count) {
    Show(R"(<Box><ScrollView key="List" )" + view + "><Grid key=\"Grid\" " + grid +
         R"(><Box collector="true"><Text key="Label" h="100"/></Box></Grid></ScrollView></Box>)");
    m_List.Bind(Get("List"), {this, [this](ListCell& cell, int index) {
                                cell.RC().Get<Text>("Label")->SetText(std::to_string(index));
                                // Counts fillings, not cells: a cell that is reused for another
                                // index counts again.
                                ++m_Fills;
                              }});
    m_List.Show(count);
  }

  // The item drawn that far right of and below the list's top-left corner.
  std::string ItemAt(float x, float y) {
    // Screen rects grow upwards, so a distance below the top is taken off the view's upper edge.
    const Rect view = Get<RectTransform>("List")->ScreenRect();
    for (const auto& label : Get("Grid")->GetComponentsInChildren<Text>()) {
      if (label->Transform().ScreenRect().Contains({view.x + x, view.Max().y - y})) return label->GetText();
    }
    return "none";
  }
  // The grid also holds the pattern that the cells are made from, which is left out here.
  int CellCount() { return Get("Grid")->ChildCount() - 1; }
  int ShownCells() {
    int shown = 0;
    // The pattern is included, so the sum is right only while the pattern stays hidden.
    for (int i = 0; i < Get("Grid")->ChildCount(); ++i) shown += Get("Grid")->Child(i)->ActiveSelf();
    return shown;
  }

  // Three cells of 100 with two gaps of 10 fill the width of 320 exactly. A line takes 110 with
  // its gap, so a height of 500 shows five lines at the start, the fifth cut off.
  static constexpr const char* kView = R"(size="320 500")";
  static constexpr const char* kGrid = R"(columns="3" cell="100" gap="10")";

  LoopList<> m_List;
  int m_Fills = 0;
};

TEST_F(LoopListTest, TenThousandItemsTakeTheVisibleLinesAndTwoMore) {
  ShowList(kView, kGrid, 10'000);
  // Ten thousand items in threes make 3334 lines, the last with a single item. No gap follows the
  // last line, hence the 10 taken off.
  EXPECT_EQ(Get<RectTransform>("Grid")->Height(), 110 * 3334 - 10);

  // Two lines are scrolled before the count starts, then one more. After 330 in all the top line
  // holds 9, 10 and 11, and x = 160 lies in its middle column.
  Drag(Center("List"), {0, 220});
  m_Fills = 0;
  Drag(Center("List"), {0, 110});
  EXPECT_EQ(m_Fills, 3) << "only the line that came in";
  EXPECT_EQ(ItemAt(160, 50), "10");

  Get<ScrollView>("List")->SetVerticalNormalizedPosition(0);
  Step();
  EXPECT_EQ(ItemAt(50, 450), "9999");
  EXPECT_EQ(ItemAt(160, 450), "none");
  EXPECT_EQ(ItemAt(50, 10), "9987");
  EXPECT_EQ(CellCount(), 3 * (5 + 2));
}

TEST_F(LoopListTest, MovingToTheMiddleOfALineShowsTheWholeLine) {
  ShowList(kView, kGrid, 100);
  m_List.MoveToIndex(31);
  EXPECT_EQ(ItemAt(50, 50), "30");
}

TEST_F(LoopListTest, ASidewaysListFillsColumnByColumn) {
  ShowList(R"(size="320 210" scroll="horizontal")", R"(rows="2" cell="100" gap="10")", 100);
  // With two rows, column 15 holds 30 and 31 and moves to the left edge. The point (160, 160) is
  // the lower cell of the next column, 33.
  m_List.MoveToIndex(31);
  EXPECT_EQ(ItemAt(50, 50), "30");
  EXPECT_EQ(ItemAt(160, 160), "33");
}

TEST_F(LoopListTest, NewDataKeepsThePositionOnlyIfAskedAndStillPossible) {
  ShowList(kView, kGrid, 100);
  m_List.MoveToIndex(30);
  // Item 30 begins at 10 * 110 = 1100. Ninety items are still 3290 tall, which leaves 2790 to
  // scroll, so the position can stay.
  m_List.Show(90, true);
  EXPECT_EQ(ItemAt(50, 50), "30");
  // Four items take two lines, 210 in all, which is less than the view. The old position no longer
  // exists and the list goes back to its start.
  m_List.Show(4, true);
  EXPECT_EQ(ItemAt(50, 160), "3");
  EXPECT_EQ(ItemAt(160, 160), "none");
  EXPECT_EQ(ShownCells(), 4);

  m_List.Clear();
  EXPECT_EQ(ItemAt(50, 50), "none");
  m_List.Show(100);
  EXPECT_EQ(ItemAt(50, 50), "0");
  EXPECT_EQ(CellCount(), 21);
}

TEST_F(LoopListTest, MeasuresItsCellsAndFillsATallerScreen) {
  // Neither a view size nor a cell height is given. Lines of 100 put 23 at a depth of 2350, beyond
  // the 20 lines that a screen 1920 tall shows, so the list has to follow the new size.
  ShowList("", R"(columns="1")", 100);
  Screen::SetSize({1080, 2400});
  StepFrames(2);
  EXPECT_EQ(ItemAt(1070, 2350), "23");
}

// Every refresh fills the rows again, as a form does after each change of its data.
using ShortListTest = WidgetFixture;

TEST_F(ShortListTest, ListensOnceForEachRowHoweverOftenItIsFilled) {
  Show(R"(<Column key="Rows"><Row collector="true" h="100"><Button key="Pick" size="200 80"/></Row></Column>)");
  std::vector<Handle<SceneObject>> shown;
  std::vector<int> picked;
  ShortList<> list;
  list.Bind(Get("Rows"), {this, [&](ListCell& cell, int index) {
                            // Kept outside the list, so that the test still reaches a cell after
                            // the list has hidden it.
                            shown.at(index) = cell.transform();
                            // Rows 0 and 1 are filled three times below. If each filling left its
                            // listener behind, one tap would be recorded three times.
                            cell.WhileShown().Listen(cell.RC().Get<Button>("Pick")->OnClick, this,
                                                     [&picked, index] { picked.push_back(index); });
                          }});
  const auto tapRow = [&](int index) {
    Step();
    Tap(shown.at(index)->GetComponent<ReferenceCollector>()->Get<RectTransform>("Pick")->ScreenRect().Center());
  };
  // The callback writes with at(), which throws on a missing slot, so the slots have to exist
  // before the first Show.
  shown.resize(3);
  for (const int count : {3, 3, 2}) list.Show(count);
  tapRow(1);
  tapRow(0);
  EXPECT_THAT(picked, testing::ElementsAre(1, 0));
  EXPECT_FALSE(shown[2]->ActiveSelf());
  EXPECT_FALSE(Get("Rows")->Child(0)->ActiveSelf()) << "the pattern stays hidden";

  list.Show(3);
  EXPECT_TRUE(shown[2]->ActiveSelf());
  EXPECT_EQ(Get("Rows")->ChildCount(), 4) << "the cells are kept";
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_FALSE(shown[0]->ActiveSelf());
}

// A typed row as forms write them: it finds its elements and wires its button once, and each filling only sets
// what the line shows and what it listens to while shown.
class NamedRow : public ListRow {
 public:
  explicit NamedRow(ListCell& cell) : ListRow(cell), m_Label(RC().Get<Text>("Label")) {
    ++Built;
    // Reads m_Index when tapped. The row is wired once but refilled for other indexes, and a
    // number captured here would go stale.
    RC().Get<Button>("Pick")->OnClick.Add(this, [this] { Picked.push_back(m_Index); });
  }

  // Listens with a lambda that captures a string, which a signal cannot tell from an earlier copy of itself.
  void Show(int index, Signal<>& refreshed, std::vector<std::string>& heard) {
    m_Index = index;
    m_Label->SetText(std::to_string(index));
    WhileShown().Listen(refreshed, this, [&heard, name = std::to_string(index)] { heard.push_back(name); });
  }

  static inline int Built = 0;
  static inline std::vector<int> Picked;

 private:
  Handle<Text> m_Label;
  int m_Index = -1;
};

class TypedListTest : public WidgetFixture {
 protected:
  TypedListTest() {
    // These statics outlive a test, so each test has to start them afresh.
    NamedRow::Built = 0;
    NamedRow::Picked.clear();
  }

  std::function<void(NamedRow&, int)> Filler() {
    return [this](NamedRow& row, int index) {
      // Entries are not removed, so an index that is no longer shown still leads to the row that
      // showed it last.
      m_Rows[index] = &row;
      row.Show(index, m_Refreshed, m_Heard);
    };
  }
  // What the rows heard of one refresh, in the order they subscribed.
  std::vector<std::string> Refresh() {
    m_Heard.clear();
    m_Refreshed.Invoke();
    // Sorting by number makes the result independent of the order of listening; as text, "10"
    // would come before "2". Duplicates stay, so a listener left over from an earlier filling
    // shows up.
    std::sort(m_Heard.begin(), m_Heard.end(), [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); });
    return m_Heard;
  }
  void TapRow(int index) {
    Step();
    Tap(m_Rows.at(index)->RC().Get<RectTransform>("Pick")->ScreenRect().Center());
  }

  static constexpr const char* kCell =
      R"(<Row collector="true" h="100"><Text key="Label" size="200 80"/><Button key="Pick" size="200 80"/></Row>)";

  // The signal and the vector belong to the fixture and so outlive the list in each test, whose
  // rows listen to the one and write to the other by reference.
  Signal<> m_Refreshed;
  std::vector<std::string> m_Heard;
  std::map<int, NamedRow*> m_Rows;
};

TEST_F(TypedListTest, AShortListBuildsOneRowForEachCellAndEndsItsListenersAtEachFilling) {
  Show(std::string(R"(<Column key="Rows">)") + kCell + "</Column>");
  ShortList<NamedRow> list;
  list.Bind(Get("Rows"), {this, Filler()});

  list.Show(3);
  // A copy of the addresses, so the comparison below asks for the same row objects, not for
  // similar ones.
  const std::map<int, NamedRow*> first = m_Rows;
  for (const int count : {3, 3}) list.Show(count);
  EXPECT_EQ(NamedRow::Built, 3);
  EXPECT_EQ(m_Rows, first) << "each index is shown by the row built for its cell";
  EXPECT_THAT(Refresh(), testing::ElementsAre("0", "1", "2")) << "one listener for each row, after three fillings";
  TapRow(2);
  TapRow(0);
  EXPECT_THAT(NamedRow::Picked, testing::ElementsAre(2, 0)) << "the button wired once answers once";

  list.Show(1);
  EXPECT_THAT(Refresh(), testing::ElementsAre("0")) << "a hidden row hears nothing";
  EXPECT_FALSE(first.at(1)->Object()->ActiveSelf());
  list.Show(5);
  EXPECT_EQ(NamedRow::Built, 5) << "growing builds rows only for the new cells";
  EXPECT_EQ(m_Rows.at(1), first.at(1));
  EXPECT_TRUE(first.at(2)->Object()->ActiveSelf());
  EXPECT_THAT(Refresh(), testing::ElementsAre("0", "1", "2", "3", "4"));

  list.Clear();
  EXPECT_THAT(Refresh(), testing::IsEmpty());
  EXPECT_EQ(Get("Rows")->ChildCount(), 6) << "the pattern and the five cells are kept";
}

TEST_F(TypedListTest, ALoopListKeepsItsRowsAsItScrollsAndEndsTheirListenersWhenCleared) {
  Show(R"(<Box><ScrollView key="List" size="320 500"><Grid key="Grid" columns="1" cell="300 100" gap="10">)" +
       std::string(kCell) + "</Grid></ScrollView></Box>");
  LoopList<NamedRow> list;
  list.Bind(Get("List"), {this, Filler()});
  list.Show(100);
  const int cells = Get("Grid")->ChildCount() - 1;
  EXPECT_EQ(NamedRow::Built, cells);

  list.MoveToIndex(50);
  // After the jump each row has shown other indexes before. A listener left from scrolling or from
  // this refill would raise the count above the number of cells.
  list.Show(100, true);
  EXPECT_EQ(NamedRow::Built, cells) << "scrolling and refilling reuse the rows";
  EXPECT_EQ(Refresh().size(), static_cast<size_t>(cells)) << "one listener for each cell";
  // The rows were built for the first few indexes, so the tap has to report the index shown now.
  TapRow(50);
  EXPECT_THAT(NamedRow::Picked, testing::ElementsAre(50));

  list.Clear();
  EXPECT_THAT(Refresh(), testing::IsEmpty());
  list.Show(3);
  EXPECT_THAT(Refresh(), testing::ElementsAre("0", "1", "2"));
  EXPECT_EQ(NamedRow::Built, cells);
}

using PagedViewTest = WidgetFixture;

TEST_F(PagedViewTest, ComesToRestOnTheNearestPageAndReportsOnlyAChange) {
  Show(R"(<Box><ScrollView key="Pages" scroll="horizontal" with="ScrollViewListener" pages="3" dots="Dot0 Dot1 Dot2">
            <Row align="stretch"><Repeat count="3"><Box key="Page$i" grow="1"/></Repeat></Row>
            <Row at="bottom"><Repeat count="3"><Box key="Dot$i"/></Repeat></Row>
          </ScrollView></Box>)");
  std::vector<int> pages;
  Get<ScrollViewListener>("Pages")->OnPageChanged.Add(this, [&](int page) { pages.push_back(page); });
  // A page is 1080 wide. A drag of 700 passes its half and ends on page 1, which is reported; the
  // next one of 300 does not, so the view returns to page 1 and reports nothing.
  for (const float distance : {700, 300}) {
    Drag({900, 900}, {-distance, 0});
    Advance(1.2f);
    EXPECT_EQ(Bounds("Page1"), "0 0 1080 1920");
  }
  EXPECT_THAT(pages, testing::ElementsAre(1));
  EXPECT_TRUE(Get("Dot1")->ActiveSelf() && !Get("Dot0")->ActiveSelf() && !Get("Dot2")->ActiveSelf());
}

TEST_F(PagedViewTest, ASinglePageStaysInPlace) {
  Show(
      R"(<ScrollView scroll="horizontal" with="ScrollViewListener" pages="1"><Row><Box key="Page" size="fill"/></Row></ScrollView>)");
  // With no neighbour to turn to, even a drag over more than half the width has to end at the
  // start.
  Drag({900, 900}, {-700, 0});
  Advance(1.2f);
  EXPECT_EQ(Bounds("Page"), "0 0 1080 1920");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
