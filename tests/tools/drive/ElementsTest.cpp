// What the driver counts as a control that a player cannot wholly see.
#include <gmock/gmock.h>

#include "drive/Elements.h"
#include "engine/support/UIStage.h"
#include "engine/text/RichText.h"
#include "support/Paths.h"

namespace velmora::drive {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class ElementsTest : public testing::Test, protected UIStage {};

// The line of code that set a text is named from the checkout's top, also for a file that the shared compiler cache
// compiled in another checkout, which names that checkout's folder, and for one of a batch of the release build, which
// names it from the top while the compiler names the others absolute.
TEST(CheckoutPathTest, NamesAFileFromTheCheckoutsTopWhereverItWasCompiled) {
  const std::string dropdown = (SourceDir() / "src/engine/ui/Dropdown.cpp").string();
  const std::string beside = (SourceDir() / "tests/tools/drive/ElementsTest.cpp").string();
  const std::pair<std::string, const char*> cases[] = {
      {"../../src/ui/Text.cpp", "src/ui/Text.cpp"},
      {"src/ui/Text.cpp", "src/ui/Text.cpp"},
      {"tools/drive/Elements.cpp", "tools/drive/Elements.cpp"},
      {dropdown, "src/engine/ui/Dropdown.cpp"},
      {beside, "tests/tools/drive/ElementsTest.cpp"},
      {"/nowhere/src/ui/Text.cpp", "src/ui/Text.cpp"},
      {"../../../wt-other/src/economy/daily/DailyTourFormController.cpp",
       "src/economy/daily/DailyTourFormController.cpp"},
      {"../../tools/sandbox/Realm.cpp", "tools/sandbox/Realm.cpp"},
  };
  for (const auto& [compiled, named] : cases) EXPECT_EQ(CheckoutPath(compiled), named) << compiled;
}

TEST_F(ElementsTest, AControlOffTheScreenIsFoundUnlessADragOrAMaskOrAFadeAccountsForIt) {
  const struct {
    const char* Xml;
    bool Found;
  } cases[] = {
      {R"(<Button key="It" at="top" size="200"/>)", false},
      {R"(<Button key="It" at="bottom" size="200" y="-100"/>)", true},
      {R"(<Button key="It" at="right" size="200" x="400"/>)", true},
      {R"(<Button key="It" at="right" size="200" x="400" active="false"/>)", false},
      {R"(<Box alpha="0"><Button key="It" at="right" size="200" x="400"/></Box>)", false},
      // A backdrop that closes the form may be larger than the screen.
      {R"(<Button key="It" size="1200 2100"/>)", false},
      {R"(<Box clip="true" at="top" size="500"><Button key="It" at="top" size="500 2000"/></Box>)", false},
      {R"(<Box clip="true" at="top" size="500 2400"><Button key="It" at="top" size="500 2400"/></Box>)", true},
      {R"(<ScrollView at="top" size="1080 2400"><Button key="It" at="top" size="500 2400"/></ScrollView>)", false},
  };
  for (const auto& [xml, found] : cases) {
    const auto view = Show(std::string("<Box>") + xml + "</Box>");
    const auto controls = ControlsOffScreen(*view);
    if (found) {
      EXPECT_THAT(controls, ElementsAre(HasSubstr("/It at "))) << xml;
    } else {
      EXPECT_THAT(controls, IsEmpty()) << xml;
    }
  }
}

TEST_F(ElementsTest, AControlOffTheScreenIsNamedWithItsFrame) {
  const auto view = Show(R"(<Box><Button key="It" at="bottom-left" size="200 100" y="-50"/></Box>)");
  EXPECT_THAT(ControlsOffScreen(*view), ElementsAre(EndsWith("/It at (0, 1870) 200x100")));
}

// A greyed control or a red shortage is read by its colour: the element's own, else the nearest shown graphic below
// it, and for a text whose markup colours some words, the colour of the first of them.
TEST_F(ElementsTest, TheTintOfAnElementIsWhatAPlayerSeesItDrawnIn) {
  const struct {
    const char* Xml;
    std::optional<std::string> Tint;
  } cases[] = {
      {R"(<Image key="It" color="#808080" size="100"/>)", "#808080"},
      {R"(<Box key="It" size="100"><Image color="#FF0000" size="100"/></Box>)", "#FF0000"},
      {R"(<Box key="It" size="100"><Image color="#FF0000" size="100" active="false"/></Box>)", std::nullopt},
      {R"(<Text key="It" color="#FFFFFF" size="400 100" text="Cost: &lt;color=#00FF00&gt;100&lt;/color&gt;"/>)",
       "#00FF00"},
      {R"(<Text key="It" color="#0000FF" size="400 100" text="Cost: 100"/>)", "#0000FF"},
  };
  for (const auto& [xml, tint] : cases) {
    const auto view = Show(std::string("<Box>") + xml + "</Box>");
    const auto shown = ShownTint(*view->Find("It"));
    if (!tint) {
      EXPECT_FALSE(shown) << xml;
      continue;
    }
    ASSERT_TRUE(shown) << xml;
    const auto wanted = *RichText::ParseColor(*tint);
    EXPECT_EQ(Color32(*shown), Color32(wanted)) << xml;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::drive
