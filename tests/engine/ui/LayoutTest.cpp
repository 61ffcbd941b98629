#include <gtest/gtest.h>

#include "engine/assets/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Screen.h"
#include "engine/support/UIStage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class LayoutTest : public testing::Test, protected UIStage {};

// Counts how often a layout moves its object.
class MoveCounter final : public Component {
 public:
  VELMORA_COMPONENT(MoveCounter)
  explicit MoveCounter(int& moves) : m_Moves(&moves) {}

 protected:
  void OnLocalPositionSet() override { ++*m_Moves; }

 private:
  int* m_Moves;
};
VELMORA_DEFINE_COMPONENT(MoveCounter);

TEST_F(LayoutTest, ContainersPlaceTheirChildren) {
  const struct {
    const char* Xml;
    const char* Bounds;  // of the element "It"
  } cases[] = {
      {R"(<Box pad="10 20"><Box key="It" margin="5"/></Box>)", "25 15 1030 1890"},
      {R"(<Box><Box key="It" at="bottom-right" size="100 50" x="-10" y="20"/></Box>)", "970 1850 100 50"},
      {R"(<Box><Box key="It" w="50%" max-h="100"/></Box>)", "270 910 540 100"},
      {R"(<Box><Box key="It" at="top-left" pad="10"><Box size="80 40"/></Box></Box>)", "0 0 100 60"},
      {R"(<Column pad="10" gap="5"><Box h="100"/><Box key="It" h="50" margin="1 2 3 4"/></Column>)", "14 116 1054 50"},
      {R"(<Column><Box h="100" active="false"/><Box h="9" at="top"/><Box key="It" size="80"/></Column>)",
       "500 0 80 80"},
      {R"(<Column><Space/><Box key="It" size="80" self="end"/></Column>)", "1000 1840 80 80"},
      {R"(<Row h="100"><Box w="180"/><Box grow="1"/><Box key="It" grow="2" h="fill"/></Row>)", "480 910 600 100"},
      {R"(<Row h="100"><Box grow="1" max-w="80"/><Box key="It" grow="1" h="20"/></Row>)", "80 950 1000 20"},
      {R"(<Row justify="between" align="start"><Box size="80"/><Box key="It" size="80"/></Row>)", "1000 0 80 80"},
      {R"(<Row wrap="true" gap="10"><Box size="600 50"/><Box key="It" size="600 20"/></Row>)", "0 60 600 20"},
      {R"(<Grid columns="2" gap="20" cell="0 90"><Box/><Box/><Box/><Box key="It"/></Grid>)", "550 110 530 90"},
      {R"(<Grid cell="500 90"><Box/><Box/><Box key="It"/></Grid>)", "0 90 500 90"},
      {R"(<Grid rows="2" cell="50"><Box/><Box/><Box key="It"/></Grid>)", "50 0 50 50"},
      {R"(<Grid cell="500 90" justify="end" pad="0 10"><Box/><Box key="It"/></Grid>)", "570 0 500 90"},
      {R"(<Grid cell="0 50"><Box size="300 50"/><Box size="200 50"/><Box key="It"/></Grid>)", "600 0 300 50"},
      {R"(<Row justify="evenly"><Box size="80"/><Box key="It" size="80"/></Row>)", "693 920 80 80"},
      // A row is as wide as its children together, a column as its widest.
      {R"(<Box><Row key="It" at="top-left"><Box size="100 50"/><Box size="200 50"/></Row></Box>)", "0 0 300 50"},
      {R"(<Box><Column key="It" at="top-left"><Box size="100 50"/><Box size="200 50"/></Column></Box>)", "0 0 200 100"},
      // What wraps is as tall as the room that it is given makes it: here one line.
      {R"(<Column><Row key="It" wrap="true" pad="10"><Box size="500 50"/><Box size="500 50"/></Row></Column>)",
       "0 0 1080 70"},
      {R"(<Column><Box key="It" pad="10"><Row wrap="true"><Box size="500 50"/><Box size="500 50"/></Row></Box></Column>)",
       "0 0 1080 70"},
      {R"(<Column><Box key="It" pad="10"><Row wrap="true" w="60%"><Box size="300 50"/><Box size="300 50"/></Row></Box>
          </Column>)",
       "0 0 1080 70"},
      {R"(<Column><Box h="120"/><ScrollView key="It"><Box h="5000"/></ScrollView><Box h="300"/></Column>)",
       "0 120 1080 1500"},
      {R"(<Column><ScrollView key="It" grow="1"><Box h="10"/></ScrollView><Box h="20"/></Column>)", "0 0 1080 1900"},
  };
  for (const auto& [xml, bounds] : cases) {
    Show(xml);
    EXPECT_EQ(Bounds("It"), bounds) << xml;
  }
}

TEST_F(LayoutTest, ALongTextWrapsAndPushesWhatFollowsWhileAShortLabelKeepsItsLine) {
  Show(R"(<Column key="Panel" w="400">
            <Row><Text key="Label" text="Crew on deck"/><Text key="Story" grow="1"/></Row>
            <Box key="Below" h="10"/>
          </Column>)");
  Get<Text>("Label")->SetFontSize(20);
  const float before = Center("Below").y;
  Get<Text>("Story")->SetText("The harbour master waves the whole fleet through before the storm");

  EXPECT_LT(Center("Below").y, before - 60);
  EXPECT_EQ(Get<Text>("Label")->Layout().Lines().size(), 1u);
  EXPECT_FALSE(Get<Text>("Story")->Layout().Overflows());

  // Narrower, it wraps into more lines and pushes further.
  const size_t lines = Get<Text>("Story")->Layout().Lines().size();
  const float wide = Center("Below").y;
  Get<RectTransform>("Panel")->SetWidth(300);
  EXPECT_GT(Get<Text>("Story")->Layout().Lines().size(), lines);
  EXPECT_LT(Center("Below").y, wide - 30);
}

// A label that neither wraps nor shrinks nor ends in dots keeps its whole width in a row too narrow for it.
TEST_F(LayoutTest, ALabelThatCannotGiveWayKeepsItsWidth) {
  Show(R"(<Row w="100" at="left"><Text key="It" wrap="false" text="Admiral of the Fleet"/></Row>)");
  EXPECT_EQ(Get<RectTransform>("It")->Size().x, Get<Text>("It")->PreferredWidth());
  EXPECT_GT(Get<RectTransform>("It")->Size().x, 100);
}

TEST_F(LayoutTest, FollowsChangesOfTheTreeAndOfTheScreen) {
  Show(R"(<Column><Column key="Panel"><Box key="First" h="100"/></Column><Box key="It" h="10"/></Column>)");
  EXPECT_EQ(Bounds("It"), "0 100 1080 10");

  Get("Panel")->SetActive(false);
  EXPECT_EQ(Bounds("It"), "0 0 1080 10");
  Get("First")->Clone(Get("Panel"));
  Get<RectTransform>("First")->SetHeight(30);
  EXPECT_EQ(Get<RectTransform>("Panel")->Height(), 130) << "a hidden element can be measured";
  Get("Panel")->SetActive(true);
  EXPECT_EQ(Bounds("It"), "0 130 1080 10");

  Screen::SetSize({1000, 960});
  FrameLoop::Step(kFrame);
  EXPECT_EQ(Bounds("It"), "0 65 1000 5");
}

TEST_F(LayoutTest, WhatCodeSetsOutlastsTheNextLayout) {
  Show(R"(<Box><Column key="It" at="top-left"><Box key="Inner" size="100"/></Column></Box>)");
  const auto rect = Get<RectTransform>("It");
  rect->SetSizeDelta({300, rect->SizeDelta().y});
  Get("It")->SetPosition({50, 1900, 0});
  Get<RectTransform>("Inner")->SetHeight(40);
  EXPECT_EQ(Bounds("It"), "50 20 300 40");
}

// Code that gives a stretched element a length, or a size delta, sets it over what its margins leave of its parent:
// here 1040 by 1900.
// Attaching a row as code does (to the parent, then at its origin) only marks the list: the frame lays it out once,
// and a read in between sees the laid-out value. The list grows about its middle, so each layout moves every row.
TEST_F(LayoutTest, AttachingRowsLaysOutTheListOnceAFrame) {
  Show(R"(<Box><Column key="List" at="left" gap="2"/><Box key="Row" h="40" active="false"/></Box>)");
  int moves = 0;
  Get("Row")->SetLocalPosition({5, 5, 0});
  Get("Row")->AddComponent<MoveCounter>(moves);
  const auto below = [this](const Handle<SceneObject>& row) {
    return Get<RectTransform>("List")->WorldCorners()[1].y - RectTransform::Of(*row)->WorldCorners()[1].y;
  };
  constexpr int kRows = 300;
  for (int i = 0; i < kRows; ++i) {
    const Handle<SceneObject> row = Get("Row")->Clone(Get("List"));
    row->SetLocalPosition({});
    row->SetActive(true);
    if (i == 10) {
      EXPECT_EQ(below(row), 10 * 42.0f);
    }
  }
  FrameLoop::Step(kFrame);
  EXPECT_LE(moves, 4 * kRows) << "each row is moved a few times, not once for every row after it";
  EXPECT_EQ(Get<RectTransform>("List")->Height(), kRows * 42 - 2);
  EXPECT_EQ(below(Get("List")->Child(kRows - 1)), (kRows - 1) * 42.0f);
}

TEST_F(LayoutTest, APositionSetBeforeALayoutKeepsToItsAnchors) {
  Show(R"(<Box><Box key="Panel" at="top-left"><Box key="Fill" size="200 100"/>
          <Box key="It" at="bottom-right" size="10"/></Box></Box>)");
  Get<RectTransform>("Fill")->SetSize({300, 200});
  Get("It")->SetLocalPosition({-100, 0, 0});
  EXPECT_EQ(Bounds("It"), "-110 -10 10 10") << "read against the panel as laid out";
  Get<RectTransform>("Fill")->SetSize({400, 300});
  EXPECT_EQ(Bounds("It"), "-10 90 10 10") << "and then it keeps to its anchors";
}

TEST_F(LayoutTest, CodeSetsTheLengthOfAStretchedElement) {
  Show(R"(<Box><Box key="It" margin="10 20"/></Box>)");
  const auto rect = Get<RectTransform>("It");
  rect->SetSizeDelta({rect->SizeDelta().x, -100});
  EXPECT_EQ(rect->Size(), Vector2(1040, 1800));
  rect->SetWidth(500);
  EXPECT_EQ(rect->Size(), Vector2(500, 1800));
}

// A picture that keeps its shape is as tall as its width makes it: one twice as tall as wide, 400 across, is 800.
TEST_F(LayoutTest, APictureThatKeepsItsShapeTakesTheHeightOfItsWidth) {
  Show(R"(<Column w="400" at="top"><Image key="It" keep-aspect="true"/></Column>)");
  Get<Image>("It")->SetSprite(MakeRef<Sprite>(MakeRef<Texture>(1, 2, std::vector<uint8_t>(8, 255))));
  EXPECT_EQ(Bounds("It"), "340 0 400 800");
}

TEST_F(LayoutTest, ACellThatLeavesAGridTakesItsOwnPlacementAgain) {
  Show(R"(<Box><Grid key="Grid" cell="50"/><Box key="Frame" at="top-left" size="200"><Box key="It"/></Box></Box>)");
  Get("It")->SetParent(Get("Grid"), false);
  EXPECT_EQ(Bounds("It"), "0 0 50 50");
  Get("It")->SetParent(Get("Frame"), false);
  EXPECT_EQ(Bounds("It"), "0 0 200 200");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
