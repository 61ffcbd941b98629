// A tap that lands right after a form has closed reaches what the form uncovered: nothing of the closed form, nor
// anything that comes up with the main screen again, takes it. Each form is closed by its own control and by the back
// key, and the next tap lands in the first, second, fifth and tenth frame after the form has gone.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Input.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr float kFrame = drive::Player::kFrameSeconds;

struct Case {
  // A main screen's element, or else a point of the harbour as in a screenshot.
  std::string Opener;
  Vector2 OpenerPoint;
  std::string Form;
  // Empty: the back key.
  std::string Close;
  std::string Next;
  std::string NextForm;
};

class TapAfterCloseTest : public ScreenFixture {
 protected:
  bool IsOpen(const std::string& name) {
    for (const auto& form : m_Client.Forms()) {
      if (form.Name == name) return true;
    }
    return false;
  }

  // Down in one frame and up in the next, as the quickest finger does.
  void Press(Vector2 point) {
    Input::Post(TouchEvent{0, TouchPhase::Began, point});
    m_Client.Step(kFrame);
    Input::Post(TouchEvent{0, TouchPhase::Ended, point});
    m_Client.Step(kFrame);
  }

  // Leaves the form just gone: in the frame of the click, or of the back key's turn.
  void CloseByItself(const Case& test) {
    if (!test.Close.empty()) {
      Input::Post(TouchEvent{0, TouchPhase::Began, m_Player.Shown(test.Close).Center()});
      m_Client.Step(kFrame);
      Input::Post(TouchEvent{0, TouchPhase::Ended, m_Player.Shown(test.Close).Center()});
    } else {
      Input::Post(KeyEvent{Key::Back});
    }
    for (int frames = 0; frames < 3 && IsOpen(test.Form); ++frames) m_Client.Step(kFrame);
    ASSERT_FALSE(IsOpen(test.Form));
  }
};

TEST_F(TapAfterCloseTest, TheFirstTapAfterAFormClosesReachesTheScreenBelow) {
  m_Player.Advance(8);
  const Case cases[] = {
      {"SLGMain/Mail", {}, "Mail", "Mail/ReturnBtn", "SLGMain/Daily", "Daily"},
      {"SLGMain/Mail", {}, "Mail", "", "SLGMain/Daily", "Daily"},
      {"SLGMain/Daily", {}, "Daily", "Daily/CloseBtn", "SLGMain/ChapterBtn", "ChapterTask"},
      {"SLGMain/Daily", {}, "Daily", "", "SLGMain/Mail", "Mail"},
      {"SLGMain/ChapterBtn", {}, "ChapterTask", "ChapterTask/CloseBtn", "SLGMain/Mail", "Mail"},
      {"SLGMain/ChapterBtn", {}, "ChapterTask", "", "SLGMain/Daily", "Daily"},
      // The clinic's room in the veteran's harbour, and the research queue's book.
      {"", {307, 1374}, "CityClinicCure", "CityClinicCure/CloseBtn", "SLGMain/Mail", "Mail"},
      {"", {307, 1374}, "CityClinicCure", "", "SLGMain/Mail", "Mail"},
      {"", {85, 358}, "CollegeTechTree", "CollegeTechTree/ReturnBtn", "SLGMain/ChapterBtn", "ChapterTask"},
      {"", {85, 358}, "CollegeTechTree", "", "SLGMain/Daily", "Daily"},
  };
  for (const Case& test : cases) {
    for (const int frame : {1, 2, 5, 10}) {
      SCOPED_TRACE(test.Form + " closed by " + (test.Close.empty() ? "the back key" : test.Close) + ", then " +
                   test.Next + " in frame " + std::to_string(frame));
      const Vector2 next = m_Player.Shown(test.Next).Center();
      test.Opener.empty() ? m_Player.TapAt(test.OpenerPoint) : m_Player.Tap(test.Opener);
      m_Player.WaitOpen(test.Form);
      m_Player.Advance(1);
      CloseByItself(test);
      for (int i = 1; i < frame; ++i) m_Client.Step(kFrame);
      Press(next);
      m_Player.Advance(1);
      EXPECT_TRUE(IsOpen(test.NextForm));
      m_Player.GoHome();
    }
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
