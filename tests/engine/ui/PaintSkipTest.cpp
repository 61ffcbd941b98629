#include <gmock/gmock.h>

#include "engine/scene/Looks.h"
#include "engine/support/CheckedDrawing.h"
#include "engine/support/UIStage.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PaintSkipping.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A graphic that counts how often it is painted.
class CountedGraphic final : public Graphic {
 public:
  VELMORA_COMPONENT(CountedGraphic)
  explicit CountedGraphic(int& paints) : m_Paints(&paints) {}
  void Paint(Painter& /*painter*/, const Rect& /*rect*/) override { ++*m_Paints; }

 private:
  int* m_Paints;
};
VELMORA_DEFINE_COMPONENT(CountedGraphic);

// Forty rows of 100 in a view of 500, and forty lines of 100 down a screen of 1920: twenty show, and one more lies
// within its own height of the edge. A graphic outside its clip is not painted anyway, but one off the screen was.
class PaintSkipTest : public CheckedDrawingTest, public UIStage {
 public:
  void SetUp() override {
    Show(R"(<Box>
              <ScrollView key="List" at="top" size="600 500">
                <Column><Repeat count="40"><Box key="Row$i" h="100"><Box key="Mark$i" size="20" tint="#ff0000"/></Box></Repeat></Column>
              </ScrollView>
              <Column key="Long" at="top-left" w="100"><Repeat count="40"><Box key="Line$i" h="100"/></Repeat></Column>
            </Box>)");
    for (int i = 0; i < 40; ++i) Get("Line" + std::to_string(i))->AddComponent<CountedGraphic>(m_Paints);
  }
  void TearDown() override {
    SetPaintSkipsUnseen(true);
    CheckedDrawingTest::TearDown();
  }

  int PaintsInAFreshFrame() {
    m_Paints = 0;
    Looks::ChangedEverywhere();
    Frame();
    return m_Paints;
  }

  int m_Paints = 0;
  LogCapture m_Log;
};

TEST_F(PaintSkipTest, RowsOutsideTheViewAreSteppedOverAndTheCheckFindsNoDifference) {
  EXPECT_EQ(PaintsInAFreshFrame(), 21);
  SetPaintSkipsUnseen(false);
  EXPECT_EQ(PaintsInAFreshFrame(), 40);
  SetPaintSkipsUnseen(true);

  StartChecking();
  Get("Row2")->SetLocalPosition({0, 0, 0});
  Frame();
  EXPECT_THAT(m_Log.Errors(), testing::IsEmpty());
}

// A row below the view whose mark sticks out into it: stepping over the row would lose the mark, and the check,
// which paints again without stepping over anything, says so.
TEST_F(PaintSkipTest, TheCheckFindsWhatSteppingOverWouldLose) {
  StartChecking();
  Get("Mark10")->SetLocalPosition({0, 600, 0});
  Frame();
  EXPECT_TRUE(m_Log.Contains("stepped over something that it would have painted"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
