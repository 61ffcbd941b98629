#include "data/TableMgr.h"
#include "data/rows/DRPlot.h"
#include "drive/Elements.h"
#include "panels/guide/GuideShared.h"
#include "panels/support/ScreenFixture.h"
#include "tutorial/StoryDialogFormController.h"
#include "ui/ids/Tutorial.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class StoryDialogTest : public ScreenFixture {
 protected:
  using Story = StoryDialogFormController::Parameters;

  void Play(int plotId) {
    Open(UIFormId::StoryDialog, Story::Fill(plotId, {kUnowned, [this] { ++m_Finished; }}));
  }

  Handle<SceneObject> Portrait() { return m_Player.Find("StoryDialog/NpcImage"); }

  int m_Finished = 0;
};

TEST_F(StoryDialogTest, AStoryWithoutLinesEndsAsItOpens) {
  UIExtension::OpenUIForm(UIFormId::StoryDialog, Story::Fill(987654, {kUnowned, [this] { ++m_Finished; }}));
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::StoryDialog));
  EXPECT_EQ(m_Finished, 1);
}

TEST_F(StoryDialogTest, ThePortraitStandsOnItsSideAndTheLastTouchCallsBackOnce) {
  Play(1);
  m_Player.Advance(1);
  m_Player.ExpectText("StoryDialog/DialogueText", "*Pirates are making for the harbour*");
  // The first line speaks from the left at full size, the second from the right a little further back, each with
  // its own speaker's portrait.
  EXPECT_EQ(Portrait()->Parent()->Name(), "NpcLeftPos");
  EXPECT_FLOAT_EQ(Portrait()->LocalScale().x, 1);
  m_Player.ExpectPicture("StoryDialog/NpcImage", "*ErectDrawing/Hero23*");
  m_Player.Tap("StoryDialog/RootButton");
  m_Player.Advance(1);
  Shot("story-dialog");
  EXPECT_EQ(Portrait()->Parent()->Name(), "NpcRightPos");
  EXPECT_FLOAT_EQ(Portrait()->LocalScale().x, 0.75f);
  EXPECT_TRUE(drive::IsVisible(*Portrait()));
  m_Player.ExpectPicture("StoryDialog/NpcImage", "*ErectDrawing/Hero37*");
  // The third line has a figure and no picture.
  m_Player.Tap("StoryDialog/RootButton");
  m_Player.Advance(1);
  EXPECT_FALSE(drive::IsVisible(*Portrait()));
  EXPECT_EQ(m_Finished, 0);
  m_Player.Tap("StoryDialog/RootButton");
  m_Player.WaitClosed("StoryDialog");
  EXPECT_EQ(m_Finished, 1);
}

// Each line names its own speaker: tables/tutorial/plot.txt gives the opening's lines to Avatarcards_Name23,
// Avatarcards_Name37 and Avatarcards_Name23 again, whom the sample's texts name Rook Tallow and Lark Ashby.
TEST_F(StoryDialogTest, EachLineNamesItsOwnSpeaker) {
  struct Line {
    const char* Speaker;
    const char* Words;
  };
  constexpr Line kOpening[] = {{"Rook Tallow", "*Pirates are making for the harbour*"},
                               {"Lark Ashby", "Then we meet them at sea*"},
                               {"Rook Tallow", "Aye. Give the order, and we sail."}};
  Play(1);
  for (size_t line = 0; line < std::size(kOpening); ++line) {
    SCOPED_TRACE(line + 1);
    if (line > 0) m_Player.Tap("StoryDialog/RootButton");
    m_Player.ExpectText("StoryDialog/NameText", kOpening[line].Speaker);
    m_Player.ExpectText("StoryDialog/DialogueText", kOpening[line].Words);
  }
}

TEST_F(StoryDialogTest, SkippingEndsTheStoryOnceAsReachingItsEndWould) {
  Play(1);
  m_Player.Tap("StoryDialog/SkipButton");
  m_Player.WaitClosed("StoryDialog");
  EXPECT_EQ(m_Finished, 1);
  // Reopened from the pool, it starts again at the first line.
  Play(1);
  m_Player.ExpectText("StoryDialog/DialogueText", "*Pirates are making for the harbour*");
  EXPECT_EQ(m_Finished, 1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
