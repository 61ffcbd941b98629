/*
 * Exercises the UI's smaller widgets one at a time: timers, tabs, inputs, a slider, a rolling
 * number, a fan of cards and others. Each test builds the widget from a line of XML, drives it by
 * touch, keys or direct calls, and lets frames or seconds pass where the effect takes time.
 * Callbacks note words into the fixture, and one comparison of the words heard then checks which
 * events came, how often and in what order. An event that should not come is tested the same way,
 * by its word being absent.
 */
#include "core/widgets/CommonCheckBox.h"
#include "core/widgets/CommonInput.h"
#include "core/widgets/CommonTab.h"
#include "core/widgets/CommonTimer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "ui/support/WidgetFixture.h"
#include "ui/widgets/CommonInputField.h"
#include "ui/widgets/ContentSort.h"
#include "ui/widgets/ExtendedSlider.h"
#include "ui/widgets/JumpingNumber.h"
#include "ui/widgets/LinkLine.h"
#include "ui/widgets/TabBase.h"
#include "ui/widgets/TapBtn.h"
#include "ui/widgets/Typewriter.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using WidgetsTest = WidgetFixture;

TEST_F(WidgetsTest, ATimerTicksBeforeItWritesAndCanBeRestartedFromItsFinish) {
  Show(
      R"(<Box><Text key="Time" with="CommonTimer" progress="Bar"/><Image key="Bar" with="ProgressBar" fill="left"/></Box>)");
  const auto timer = Get<CommonTimer>("Time");
  std::vector<int> seenByTick;
  // The text shows 3 seconds left, and 3 of 6 gives the progress of 0.5. The tick action runs at
  // the start and at the end as well, so three seconds give four calls.
  timer->StartTimer(3, 6, 1, {this, [&] { seenByTick.push_back(timer->RemainingTime()); }});
  // Restarting from inside the finish must not be undone by the countdown that is just ending.
  // 90061 is 86400 + 3600 + 60 + 1, one of each unit in the text.
  timer->OnFinish = Action(this, [&] { timer->StartTimer(90'061, 0); });
  EXPECT_EQ(Get<Text>("Time")->GetText(), "00:00:03");
  EXPECT_EQ(Get<ProgressBar>("Bar")->Progress(), 0.5f);

  Advance(5);
  EXPECT_THAT(seenByTick, testing::ElementsAre(3, 2, 1, 0));
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(Get<Text>("Time")->GetText(), "1D 01:01:01");
}

// An event that ends in 2100 is more seconds away than an int holds.
TEST_F(WidgetsTest, ATimerCountsDownToADateDecadesAwayToTheSecond) {
  Show(R"(<Text key="Time" with="CommonTimer"/>)");
  const auto timer = Get<CommonTimer>("Time");
  // 28935 days are 2499984000 seconds, and the 16001 left over are 04:26:41. A float is too coarse
  // here, as its neighbouring values lie 256 apart at this size.
  timer->StartTimer(2'500'000'001.0, 1);
  EXPECT_EQ(Get<Text>("Time")->GetText(), "28935D 04:26:41");
  Advance(2);
  EXPECT_EQ(Get<Text>("Time")->GetText(), "28935D 04:26:39");
  // The remaining time is returned as the largest int when the true value does not fit, while the
  // text keeps counting exactly.
  EXPECT_EQ(timer->RemainingTime(), std::numeric_limits<int>::max());
}

TEST_F(WidgetsTest, TabsShowTheirPagesAlsoAfterBeingHiddenAndALockedOneOnlyReports) {
  const auto view = Show(R"(<Column with="CommonTabGroup">
      <CommonTab key="A" h="90" on="true" page="PageA"/>
      <CommonTab key="B" h="90" page="PageB" tab-tag="b"/>
      <CommonTab key="C" h="90" locked="true"><Box name="Lock"/></CommonTab>
      <Box key="PageA"/><Box key="PageB"/>
    </Column>)");
  const auto group = view->GetComponent<CommonTabGroup>();
  // Note only makes the listener; the second pair of parentheses calls it at once, since the word
  // is known only when the click comes.
  group->AddTabsClickEvent({this, [this](CommonTab& tab, const PointerEventData&) { Note(tab.Object().Name())(); }});
  Get<CommonTab>("C")->OnLock.Add(this, Note("locked"));
  view->SetActive(false);
  // Tab "b" is chosen while the whole view is inactive, and its page has to be the one shown once
  // the view is back. The choice is made by code and is not heard as a click.
  group->TurnTabOn("b");
  view->SetActive(true);
  EXPECT_TRUE(Get("PageB")->ActiveSelf() && !Get("PageA")->ActiveSelf());

  Tap("A");
  Tap("C");
  // An unknown tag still calls back, with an empty handle, and leaves the current tab alone. The
  // locked tab tapped before it reports through OnLock only and changes no page.
  group->TurnTabOn("unknown", {this, [this](Handle<CommonTab> tab) { Note(tab ? "found" : "absent")(); }});
  EXPECT_EQ(Heard(), "A locked absent");
  EXPECT_EQ(group->curTab(), Get<CommonTab>("A"));
  EXPECT_TRUE(Get("PageA")->ActiveSelf() && !Get("PageB")->ActiveSelf());
}

TEST_F(WidgetsTest, ACheckBoxReportsClicksOnly) {
  Show(R"(<Box><CommonCheckBox key="Box" size="90"><Box key="Check"/></CommonCheckBox></Box>)");
  Get<CommonCheckBox>("Box")->OnChange.Add(this, Note("change"));
  // Set by code, the box is checked without a word. The tap then unchecks it and gives the single
  // "change".
  Get<CommonCheckBox>("Box")->SetCheck(true);
  Tap("Box");
  EXPECT_EQ(Heard(), "change");
  EXPECT_FALSE(Get("Check")->ActiveSelf());
}

TEST_F(WidgetsTest, DragAwareButtonsClickOnlyWhenTapped) {
  Show(R"(<Box><ScrollView key="List"><Column>
            <HeroImgButton key="Hero" h="600"/><PveBattleButton key="Card" h="600"/><Box h="3000"/>
          </Column></ScrollView></Box>)");
  for (const char* key : {"Hero", "Card"}) {
    Get<Button>(key)->OnClick.Add(Note(key));
    // Each button is dragged before it is tapped, so a drag that counted as a click would put its
    // word in twice. If both drags scrolled, the content would stand at 200 rather than 100.
    Drag(Center(key), {0, 100});
    Tap(key);
  }
  EXPECT_EQ(Heard(), "Hero Card");
  EXPECT_NEAR(Get<ScrollView>("List")->Content->AnchoredPosition().y, 100, 1) << "the card's drag alone scrolls";
}

TEST_F(WidgetsTest, TwoFingersZoomAndHoldTheDragBack) {
  const auto input = Show(R"(<CommonInput/>)")->GetComponent<CommonInput>();
  float closing = 0;
  input->OnContinuousZoomEvent.Add(this, [&](float delta) { closing += delta; });
  input->OnDiscreteZoomEvent.Add(this, [this](bool apart) { Note(apart ? "apart" : "closer")(); });
  input->OnEndContinuousZoomEvent.Add(Note("end"));
  input->OnDragEvent.Add(this, Note("drag"));
  Press({400, 900});
  Press({600, 900}, 1);
  // The fingers start 200 apart and go to 260, 320 and 210. Spreading counts as negative, so the
  // sum is -60 - 60 + 110 = -10. The two steps outwards give one "apart", the way back one
  // "closer".
  for (const float x : {660, 720, 610}) MoveTo({x, 900}, 1);
  // One finger stays down. Lifting the other ends the zoom, and no drag is heard at any point.
  Lift({610, 900}, 1);
  Step();
  EXPECT_EQ(Heard(), "apart closer end");
  EXPECT_EQ(closing, -10);
}

TEST_F(WidgetsTest, InputFiltersCorrectWhatIsTyped) {
  const std::string number = R"(with="InputFloatLimit" limit-num="100" default-num="1" precision="2")";
  struct Case {
    std::string attributes;
    std::string typed;
    int erased;
    std::string kept;
  };
  // The second point is dropped and the decimals stop at two, so 3.1.49 leaves 3.14. 150 comes
  // down to the limit of 100, 05 loses its leading zero, and 42 erased to nothing becomes the
  // default 1. The letter filter also drops the accented letter.
  const Case cases[] = {{number, "3.1.49", 0, "3.14"},
                        {number, "150", 0, "100"},
                        {number, "05", 0, "5"},
                        {number, "42", 2, "1"},
                        {R"(with="InputLetters")", "a1 éZ", 0, "aZ"}};
  for (const auto& [attributes, typed, erased, kept] : cases) {
    Show(R"(<Box><InputField key="Field" )" + attributes + R"(><Text name="Display"/></InputField></Box>)");
    // The tap gives the field the focus, without which the typing would not reach it.
    Tap("Field");
    Type(typed);
    for (int i = 0; i < erased; ++i) Hit(Key::Backspace);
    EXPECT_EQ(Get<InputField>("Field")->GetText(), kept) << typed << " with " << erased << " erased";
  }
}

TEST_F(WidgetsTest, SliderButtonsStepWithinTheRangeUnlessReplaced) {
  const auto slider = Show(R"(<ExtendedSlider layout="column">
      <Button key="Decrease" h="90"/><Slider h="90" value="0.995"/><Button key="Increase" h="90"/>
    </ExtendedSlider>)")
                          ->GetComponent<ExtendedSlider>();
  // Assigned rather than added: the action takes the place of the built-in step, so the tap on
  // Decrease leaves the value as it is.
  slider->onDecrease = Note("less");
  Tap("Increase");
  Tap("Decrease");
  slider->SetInteractable(false);
  Tap("Decrease");
  // A step up from 0.995 would pass the end, so the value stops at 1. The last tap came after the
  // slider was disabled and adds no second "less".
  EXPECT_EQ(slider->Slider->Value(), 1);
  EXPECT_EQ(Heard(), "less");
}

TEST_F(WidgetsTest, ANumberRollsOnThroughAnExtensionAndEndsOnItsTarget) {
  const auto number = Show(R"(<JumpingNumber digits="A0 A1 A2 A3" next-digits="B0 B1 B2 B3">
      <Repeat count="4"><Text key="A$i" size="40"/><Text key="B$i" size="40"/></Repeat>
    </JumpingNumber>)")
                          ->GetComponent<JumpingNumber>();
  const auto shown = [&] {
    std::string digits;
    // Numbers runs from the ones upwards, so each digit goes in front of those before it. Hidden
    // digits add nothing.
    for (const auto& digit : number->Numbers) digits.insert(0, digit->Object().ActiveSelf() ? digit->GetText() : "");
    return std::stoi(digits);
  };
  number->OnComplete.Add(Note("done"));
  number->JumpNumber(0, 60);
  Advance(1);
  // The first roll is still under way, so the number goes on from where it is. A value below 30
  // right after the call shows that it did not leap to 60.
  number->JumpNumber(60, 100);
  EXPECT_LT(shown(), 30);
  Advance(7);
  EXPECT_EQ(shown(), 100);
  number->SetNumber(98);
  Advance(1);
  EXPECT_EQ(shown(), 98);
  EXPECT_EQ(Heard(), "done done");
}

// The cards stand on an arc below the hub, each `angle` from the next, and the arc turns a degree for each
// `scroll-per-degree` that the content has moved.
TEST_F(WidgetsTest, AFanSetsItsCardsOnAnArcThatTurnsWithTheContent) {
  Show(R"(<Box key="Content" with="ContentSort" center="Hub" radius="100" angle="30" lift="20" scroll-per-degree="10"
              move-speed="1000"><Box name="Hub" at="center"/><Box key="A"/><Box key="B"/><Box key="C"/></Box>)");
  const auto fan = Get<ContentSort>("Content");
  for (const char* card : {"A", "B", "C"}) fan->AddItem(Get(card));
  // At 10 units for each degree, 50 units turn the fan by 5 degrees, so the cards stand at -25, 5
  // and 35.
  Get<RectTransform>("Content")->SetAnchoredPosition({50, 0});
  Step();
  // The hub is a child of the content and moves with it, so it is read after the step. The arc's
  // centre lies 80 below it, which puts a card at 0 degrees 20 above the hub, the lift.
  const Vector3 hub = fan->center->Position() + Vector3(0, 20 - 100, 0);
  const std::pair<const char*, double> cards[] = {{"A", 5 - 30}, {"B", 5}, {"C", 5 + 30}};
  for (const auto& [card, degrees] : cards) {
    const Vector3 at = Get(card)->Position();
    // Angles run clockwise from straight up, hence the sine for x. Card B at 5 degrees stands
    // about 8.7 to the right of the hub and 19.6 above it.
    EXPECT_NEAR(at.x, hub.x + 100 * std::sin(glm::radians(degrees)), 0.01) << card;
    EXPECT_NEAR(at.y, hub.y + 100 * std::cos(glm::radians(degrees)), 0.01) << card;
  }
  fan->UpdateSize(3);
  EXPECT_EQ(Get<RectTransform>("Content")->Width(), 3 * ContentSort::kCellWidth + 2 * ContentSort::kEdge);
}

TEST_F(WidgetsTest, ATypewriterRevealsWholeCharacters) {
  Show(R"(<Box><Text key="Line" with="Typewriter" type-speed="0"/></Box>)");
  Get<Typewriter>("Line")->OnComplete.Add(Note("done"));
  // Each of these characters takes three bytes in UTF-8, so a cut by bytes could split one. Two of
  // the three stand after half a second.
  Get<Typewriter>("Line")->SetContent("起航了");
  Advance(0.5f);
  EXPECT_EQ(Get<Text>("Line")->GetText(), "起航");
  Advance(1);
  EXPECT_EQ(Heard(), "done");
}

TEST_F(WidgetsTest, AnElementGivesUpHeightToKeepItsContainerWithinAMaximum) {
  // The two parts ask for 100 + 900 = 1000. The element with the limit shrinks to 400, so that the
  // container ends at 500.
  Show(R"(<Box><Column key="Tip" at="top">
            <Box h="100"/><Box with="LayoutElementBaseOnMaxSize" size-root="Tip" max-root-h="500"><Box h="900"/></Box>
          </Column></Box>)");
  Step();
  EXPECT_EQ(Get<RectTransform>("Tip")->Height(), 500);
}

TEST_F(WidgetsTest, ASelectedMailTabIgnoresClicksAndAContactTabDoesNot) {
  Show(
      R"(<Column><CommonButton key="Mail" h="90" collector="true"/><CommonButton key="Letter" h="90" collector="true"/></Column>)");
  TapBtn mail;
  LetterTapBtn letter;
  mail.Init(Get("Mail"), {this, Note("mail")}, Msg::EMailType{});
  letter.Init(Get("Letter"), {this, Note("letter")}, CantactType::Friend);
  // The second tap on Mail finds it already selected and stays silent, while Letter answers both
  // of its taps.
  for (const char* key : {"Mail", "Mail", "Letter", "Letter"}) Tap(key);
  EXPECT_EQ(Heard(), "mail letter letter");
}

TEST_F(WidgetsTest, PagesAndLinesHonourWhatTheyWereToldWhileLoading) {
  // Records the calls in order. They have to come after construction: a virtual call from the
  // base's constructor would not reach these overrides.
  struct Page : TabBase {
    using TabBase::TabBase;
    void OnInit() override { Calls += "init "; }
    void OnShow() override { Calls += "show "; }
    void OnHide() override { Calls += "hide "; }
    std::string Calls;
  };
  ProvideAssets({{"Assets/Res/UI/UIForms/Page.prefab", "<Box/>"},
                 {"Assets/Res/UI/UIForms/Link.prefab",
                  R"(<Box at="center"><Box key="open,firstNodeOpen,secondNodeOpen"/></Box>)"}});
  Step();
  const auto view = Show("<Box/>");
  Page shown("Page", view, 0);
  Page hidden("Page", view, 1);
  LinkLine line(view, 100);
  LinkLine destroyed(view, 100);
  // These calls come straight after construction, before any frame has passed, and have to take
  // effect once the prefab is there. A page hidden again by then is still set up but never told
  // that it is shown.
  shown.Show();
  hidden.Show();
  hidden.Hide();
  line.Setup(LinkLine::Type::LeftDown, false);
  destroyed.Destory();
  StepFrames(10);

  EXPECT_EQ(shown.Calls, "init show ");
  EXPECT_EQ(hidden.Calls, "init ");
  // Two pages and one line remain; the line destroyed before it had loaded must not turn up later.
  EXPECT_EQ(view->ChildCount(), 3);
  // The line's object goes by the name of its type. It starts at 540, the middle of a screen 1080
  // wide, and is 100 long as its constructor was told.
  EXPECT_EQ(view->Find("LeftDown")->GetComponent<RectTransform>()->ScreenRect(), (Rect{540, 904, 100, 12}));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
