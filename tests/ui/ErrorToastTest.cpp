/*
 * Drives the error toast from outside: a message goes in through ErrorCodeManager, the fixture
 * moves time on, and the test reads the toast's view. The view arrives some steps after the
 * component starts, so a test calls Start first and waits for the view before reading its text.
 */
#include "core/framework/GameComponentManager.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "ui/ErrorToast.h"
#include "ui/support/UIFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class ErrorToastTest : public UIFixture {
 protected:
  void Start() {
    StartUI({{"ErrorMessage", R"(<Box><Text key="Text"/></Box>)"}});
    m_Toast = &GameComponentManager::StartComponent<ErrorToast>();
  }

  // False both before the view has loaded and while it is hidden.
  bool Shows() const { return m_Toast->View() && m_Toast->View()->ActiveSelf(); }
  // Needs a loaded view.
  std::string Shown() const {
    return m_Toast->View()->GetComponent<ReferenceCollector>()->Get<Text>("Text")->GetText();
  }

  ErrorToast* m_Toast = nullptr;
};

TEST_F(ErrorToastTest, ANoticeShowsForTwoSecondsAndTheNextReplacesIt) {
  Start();
  ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(m_Toast->View()); }));
  EXPECT_FALSE(Shows());

  ErrorCodeManager::ShowMessage(std::string("Not enough fish"));
  Step();
  ASSERT_TRUE(Shows());
  EXPECT_EQ(Shown(), "Not enough fish");

  Advance(1.8f);
  EXPECT_TRUE(Shows());
  // The two advances add up to 2.1 seconds, just past the notice's two.
  Advance(0.3f);
  EXPECT_FALSE(Shows());

  ErrorCodeManager::ShowMessage(std::string("The harbour is full"));
  Step();
  ASSERT_TRUE(Shows());
  ErrorCodeManager::ShowMessage(std::string("The yard is busy"));
  Step();
  EXPECT_EQ(Shown(), "The yard is busy");
}

TEST_F(ErrorToastTest, ANoticeThatComesBeforeTheLineHasLoadedShowsOnceItHas) {
  Start();
  ErrorCodeManager::ShowMessage(std::string("Not enough fish"));
  // The second message replaces the first while both wait for the view, so only the later one
  // appears.
  ErrorCodeManager::ShowMessage(std::string("The harbour is full"));
  ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(m_Toast->View()); }));
  Step();
  ASSERT_TRUE(Shows());
  EXPECT_EQ(Shown(), "The harbour is full");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
