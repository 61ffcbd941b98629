/*
 * Drives buttons, toggles, sliders, input fields, dropdowns and rich text with simulated taps,
 * keys and typing, then reads back their state. A test shows a piece of XML, finds elements by
 * key, and sends input through the same stage, so focus and the place of the last tap carry over
 * from step to step. Handlers added to the controls push into local vectors, which pins the order
 * of reports as well as their values. Pointer positions count up from the bottom of the screen,
 * while the strings of Bounds count down from its top.
 */
#include <gmock/gmock.h>

#include "engine/scene/FrameLoop.h"
#include "engine/support/UIStage.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;

class ControlsTest : public testing::Test, protected UIStage {
 protected:
  // The attributes are pasted into the opening tag of the field, so they must be whole, quoted XML
  // attributes. The tap gives the field the focus; without it, what a test types next would not
  // reach it.
  Handle<InputField> FocusField(const std::string& attributes = "") {
    Show(R"(<Box><InputField key="Field" size="400 90" )" + attributes +
         R"(><Text key="Display"/></InputField></Box>)");
    Tap("Field");
    return Get<InputField>("Field");
  }
};

// A pressed button shrinks by its press scale, but by no more than 14 pixels across its longer side, and is shaded;
// lifted, or never pressed, it stands as it is.
TEST_F(ControlsTest, APressedButtonShrinksAtMostFourteenPixelsAndStandsAgainWhenLifted) {
  Show(
      R"(<Box><Button key="Small" size="100 40" at="top-left"/><Button key="Wide" size="700 100" at="bottom"/></Box>)");
  for (const char* key : {"Small", "Wide"}) Get<Button>(key)->SetPressScale(0.9f);
  EXPECT_EQ(Get<Button>("Small")->CurrentLook().Zoom, 1);
  // Small would lose 100 * 0.1 = 10 pixels, under the limit, so it keeps 0.9. Wide would lose 70,
  // so it is held to 14 and stands at 1 - 14 / 700 = 0.98.
  const struct {
    const char* key;
    float zoom;
  } cases[] = {{"Small", 0.9f}, {"Wide", 1 - 14.0f / 700}};
  for (const auto& [key, zoom] : cases) {
    Press(Center(key));
    EXPECT_FLOAT_EQ(Get<Button>(key)->CurrentLook().Zoom, zoom) << key;
    EXPECT_NE(Get<Button>(key)->CurrentLook().Tint, Color::White()) << key;
    Lift(Center(key));
    EXPECT_EQ(Get<Button>(key)->CurrentLook().Zoom, 1) << key;
  }
}

TEST_F(ControlsTest, AGroupKeepsExactlyOneToggleOnAndReportsChangesFromCodeAtOnce) {
  Show(R"(<Column with="ToggleGroup">
            <Toggle key="A" h="90" on="true"><Box key="MarkA" name="Check"/></Toggle><Toggle key="B" h="90"/>
          </Column>)");
  std::vector<std::string> changes;
  for (const std::string key : {"A", "B"}) {
    // The key is captured by copy because the loop variable is gone by the time the handler runs.
    Get<Toggle>(key)->OnValueChanged.Add(kUnowned, [&, key](bool on) { changes.push_back(key + (on ? "+" : "-")); });
  }
  // A is on already and the group may not be left with none, so this tap reports nothing. The tap
  // on B then reports A going off before B comes on.
  Tap("A");
  Tap("B");
  EXPECT_FALSE(Get("MarkA")->ActiveSelf());
  // B is on already, so this adds no report; the next line swaps the two and gives "B-", "A+".
  Get<Toggle>("B")->SetIsOn(true);
  Get<Toggle>("A")->SetIsOn(true);
  EXPECT_THAT(changes, ElementsAre("A-", "B+", "B-", "A+"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerAndItsLimits) {
  Show(R"(<Box><Slider key="Slider" at="left" size="1000 80" max="10" whole="true">
            <Box key="Bar"/><Box key="Handle" size="80"/>
          </Slider></Box>)");
  const auto slider = Get<Slider>("Slider");
  std::vector<float> values;
  slider->OnValueChanged.Add(kUnowned, [&](float value) { values.push_back(value); });

  // The track is 1000 wide for values from 0 to 10, so x = 310 means 3.1, which whole="true"
  // rounds to 3. The bar then ends at 300, and the handle, 80 wide, is centred there and starts at
  // 260.
  Press({310, 960});
  EXPECT_EQ(Bounds("Bar"), "0 920 300 80");
  EXPECT_EQ(Bounds("Handle"), "260 920 80 80");
  // The pointer is past the right end and far below the track, yet the slider it pressed still
  // follows it, held to 10.
  MoveTo({1070, 100});
  Lift({1070, 100});
  // 25 is held to 10, which is the value already, so nothing is reported. Lowering the maximum
  // pulls the value down with it and does report: 4, then 0, where the range is empty and the bar
  // must still come out with width 0.
  slider->SetValue(25);
  slider->SetMaxValue(4);
  slider->SetMaxValue(0);
  EXPECT_THAT(values, ElementsAre(3, 10, 4, 0));
  EXPECT_EQ(Bounds("Bar"), "0 920 0 80");
}

TEST_F(ControlsTest, AFieldEditsByCharactersWithSelectionAndClipboard) {
  const auto field = FocusField();
  // Backspace takes the whole emoji, Left with selection marks 船, and Cut leaves "Привет". Pasted
  // at the start it gives "船Привет" with the caret after 船, so Delete removes "П". A step that
  // went by bytes would split a character here.
  Type("Привет船😀");
  Hit(Key::Backspace);
  Hit(Key::Left, true);
  Hit(Key::Cut);
  Hit(Key::Home);
  Hit(Key::Paste);
  Hit(Key::Delete);
  EXPECT_EQ(field->GetText(), "船ривет");

  Hit(Key::SelectAll);
  Send(TextEvent{"ha", true});
  EXPECT_EQ(field->GetText(), "船ривет") << "a composition is not text yet";
  // The selection made before the composition is still in force, so the committed character
  // replaces the whole text.
  Type("海");
  Hit(Key::Enter);
  EXPECT_EQ(field->GetText(), "海");
  EXPECT_FALSE(field->IsFocused());
}

// A value shown right-aligned: the tap that focuses the field types after it, wherever it lands; a second tap
// places the caret.
TEST_F(ControlsTest, TheTapThatFocusesAFieldTypesAfterItsValue) {
  Show(R"(<Box><InputField key="Field" size="400 90" value="0">
            <Text key="Display" size="400 90" text-align="right"/></InputField></Box>)");
  const auto field = Get<InputField>("Field");
  // The field is 400 wide, so this is 20 inside its left edge, far from the "0" drawn at the
  // right.
  const Vector2 leftEdge = Center("Field") - Vector2(180, 0);
  Tap(leftEdge);
  Type("1");
  EXPECT_EQ(field->GetText(), "01");
  Tap(leftEdge);
  Type("2");
  EXPECT_EQ(field->GetText(), "201");
}

TEST_F(ControlsTest, BackLeavesAFocusedFieldAndGoesNoFurther) {
  const auto field = FocusField();
  Hit(Key::Back);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_FALSE(Input::KeyDown(Key::Back)) << "the screen behind must not go back too";
  // With no field focused, nothing takes the key, and it shows up as pressed for the rest of the
  // program.
  Hit(Key::Back);
  EXPECT_TRUE(Input::KeyDown(Key::Back));
}

TEST_F(ControlsTest, AFieldFiltersWhatIsTyped) {
  // Attributes, what is typed, what is kept. A minus counts only at the front of an integer, and a
  // decimal keeps its first point alone. With a limit of 3 the emoji is left out whole, since it
  // takes up more than the one place remaining. A disabled field does not take the text, and a
  // line break is dropped from a plain one.
  const std::array<const char*, 3> cases[] = {
      {R"(content="integer")", "-1a2.-3", "-123"},
      {R"(content="decimal")", "1.2.3", "1.23"},
      {R"(content="alphanumeric")", "a_é 1", "a1"},
      {R"(limit="3")", "ab😀", "ab"},
      {R"(read-only="true" value="x")", "y", "x"},
      {R"(enabled="false")", "y", ""},
      {"", "a\nb", "ab"},
  };
  for (const auto& [attributes, typed, kept] : cases) {
    const auto field = FocusField(attributes);
    Type(typed);
    EXPECT_EQ(field->GetText(), kept) << attributes;
  }
}

TEST_F(ControlsTest, ACopyTakesWhatIsSelectedAndNoMore) {
  FocusField();
  Type("schooner");
  // The caret goes behind the "s", and three steps with selection then cover "cho".
  Hit(Key::Home);
  Hit(Key::Right);
  for (int i = 0; i < 3; ++i) Hit(Key::Right, true);
  Hit(Key::Copy);
  EXPECT_EQ(Input::Clipboard(), "cho");
}

// The text of a field too short for it moves so that the caret stays in sight as it goes to either end.
TEST_F(ControlsTest, AFieldShowsItsCaretAtEitherEndOfALongText) {
  FocusField();
  Type("The quick brown schooner jumps over the lazy harbour master");
  const Rect field = Get<RectTransform>("Field")->ScreenRect();
  // Looked up anew on each call, because the caret moves with every key.
  const auto caret = [this] { return Get("Display")->Find("Caret")->GetComponent<RectTransform>()->ScreenRect(); };
  for (const Key end : {Key::End, Key::Home, Key::End}) {
    Hit(end);
    EXPECT_GE(caret().x, field.x - 0.5f);
    EXPECT_LE(caret().Max().x, field.Max().x + 0.5f);
  }
  // Being in sight is not enough: text moved further than needed would leave a gap to the right of
  // the caret.
  EXPECT_GT(caret().x, field.Max().x - 20) << "at the end, the caret stands at the right edge";
}

TEST_F(ControlsTest, APasswordIsNeitherShownNorCopied) {
  FocusField(R"(content="password")");
  Type("rum");
  // All of it is selected, so an empty clipboard shows that the copy was refused, not that there
  // was nothing to copy.
  Hit(Key::SelectAll);
  Hit(Key::Copy);
  EXPECT_EQ(Get<Text>("Display")->GetText(), "•••");
  EXPECT_EQ(Input::Clipboard(), "");
}

TEST_F(ControlsTest, AnEmojiFieldShowsEachTagAsOnePictureAndKeepsTheTagInItsText) {
  const auto field = FocusField(R"(emoji="true")");
  const auto shown = [&] { return RichText::Strip(Get<Text>("Display")->GetText()); };
  Type("a");
  // Typed one character at a time, the tag becomes a picture only once its closing bracket
  // arrives.
  for (const char typed : std::string("<sprite=3>")) Type(std::string(1, typed));
  EXPECT_EQ(field->GetText(), "a<sprite=3>");
  EXPECT_EQ(field->CharacterCount(), 2);
  EXPECT_EQ(shown(), "a\uFFFC");

  Hit(Key::Left);
  Type("b");
  EXPECT_EQ(field->GetText(), "ab<sprite=3>") << "the caret steps over the picture at once";
  // One Backspace removes the picture with all ten characters of its tag.
  Hit(Key::End);
  Hit(Key::Backspace);
  EXPECT_EQ(field->GetText(), "ab");

  // Only a tag that reads back as it was written is a picture; any other markup is shown as typed.
  Type("<sprite=03><b>\U000F0003");
  // The private-use character typed last is dropped. "03" would be written back as "3", so that
  // tag stays plain text.
  EXPECT_EQ(field->GetText(), "ab<sprite=03><b>");
  EXPECT_EQ(shown(), "ab<sprite=03><b>");
  field->SetText("<sprite=12><sprite=7>");
  Hit(Key::SelectAll);
  Hit(Key::Copy);
  EXPECT_EQ(Input::Clipboard(), "<sprite=12><sprite=7>");
  EXPECT_EQ(field->CharacterCount(), 2);

  field->SetText("<sprite=0>");
  EXPECT_EQ(field->CharacterCount(), 1) << "the first picture is one too";
  EXPECT_EQ(field->GetText(), "<sprite=0>");

  // Without the emoji attribute the same tag is ten ordinary characters.
  const auto plain = FocusField();
  Type("<sprite=3>");
  EXPECT_EQ(plain->CharacterCount(), 10);
}

TEST_F(ControlsTest, ADropdownOpensOverItsNeighboursAndClosesOnAChoiceATapElsewhereOrBack) {
  Show(R"(<Column>
            <Dropdown key="Ship" h="100" options="Sloop|Brig|Galleon">
              <Text key="Caption"/>
              <Column key="List" at="bottom" pivot="0.5 1" w="fill"><Toggle name="Item" h="100"><Text/></Toggle></Column>
            </Dropdown>
            <Box tint="black" grow="1"/>
          </Column>)");
  Tap("Ship");
  std::vector<std::string> items;
  // The single Item in the markup serves as the pattern for a row per option, and does not itself
  // show up among the labels.
  for (const auto& label : Get("List")->GetComponentsInChildren<Text>()) items.push_back(label->GetText());
  EXPECT_THAT(items, ElementsAre("Sloop", "Brig", "Galleon"));
  // The list hangs below the 100 high dropdown, so its third row spans 300 to 400 from the top.
  // The black box lies there too and comes later in the column, so the tap reaches Galleon only if
  // the open list is in front.
  Tap(Vector2(540, 1920 - 350));
  EXPECT_EQ(Get<Text>("Caption")->GetText(), "Galleon");
  EXPECT_FALSE(Get("List")->ActiveSelf());

  Tap("Ship");
  // Near the bottom of the screen, off the list: it closes and the choice stays at 2, Galleon
  // counted from zero.
  Tap(Vector2(540, 100));
  EXPECT_FALSE(Get("List")->ActiveSelf());
  EXPECT_EQ(Get<Dropdown>("Ship")->Value(), 2);

  Tap("Ship");
  Hit(Key::Back);
  EXPECT_FALSE(Get("List")->ActiveSelf());
  EXPECT_FALSE(Input::KeyDown(Key::Back)) << "the screen behind must not go back too";
}

TEST_F(ControlsTest, ATextFindsTheLinkUnderAPoint) {
  // The brackets are escaped so that the XML parser passes the link tag on as text.
  Show(R"(<Box><Text key="Chat" at="center">&lt;link=4,7&gt;wreck&lt;/link&gt; ahead</Text></Box>)");
  EXPECT_EQ(Get<Text>("Chat")->LinkAt(Center("Chat") - Vector2(40, 0)), "4,7");
  EXPECT_EQ(Get<Text>("Chat")->LinkAt(Center("Chat") + Vector2(40, 0)), std::nullopt);
  // At the very start of its first letter too.
  const Rect chat = Get<RectTransform>("Chat")->ScreenRect();
  EXPECT_EQ(Get<Text>("Chat")->LinkAt({chat.x + 2, chat.Center().y}), "4,7");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
