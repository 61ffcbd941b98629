/*
 * Drives the common widgets by hand: a test builds an object or a small prefab, calls the pointer
 * handlers or posts touches, lets frames or seconds pass, and compares what the widget shows or
 * reports. Callbacks mostly append words to one string, so a single comparison checks the order
 * and the number of events as well as their kind. Touches posted to Input take effect with a later
 * step, while handlers called directly act without one. The captain's name checks are partly made
 * by the compiler, through concepts that must hold or fail.
 */
#include "base/LookAlike.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/support/CoreFixture.h"
#include "core/support/ProvideAssets.h"
#include "core/widgets/CaptainText.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonImage.h"
#include "core/widgets/CommonInput.h"
#include "core/widgets/CommonSwitchShow.h"
#include "core/widgets/CommonText.h"
#include "core/widgets/CommonTimer.h"
#include "core/widgets/PinchTracker.h"
#include "core/widgets/ProgressBar.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/Texture.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using CoreWidgetsTest = CoreFixture;

// One second is long enough for a long press and 0.2 seconds is not, so the two presses give
// "long" and "click". The click handler is called after both, and the long press has to swallow
// its own.
TEST_F(CoreWidgetsTest, ALongPressFiresOnceAndTakesThePlaceOfTheClick) {
  const auto button = SceneObject::Create("Button")->AddComponent<CommonButton>();
  std::string heard;
  button->OnClick.Add(this, [&] { heard += "click "; });
  button->onLongPress.Add(this, [&] { heard += "long "; });
  const auto press = [&](float seconds) {
    button->OnPointerDown({});
    Advance(seconds);
    button->OnPointerUp({});
    button->OnPointerClick({});
    // Time runs on after the release, so a press that was still being timed would add a second
    // "long" here.
    Advance(1);
  };
  press(1);
  press(0.2f);
  // The pointer leaves before the time is up, which must drop the press: neither word may be added
  // in the second that follows.
  button->OnPointerDown({});
  button->OnPointerExit({});
  Advance(1);
  EXPECT_EQ(heard, "long click ");

  // A button that does nothing on a long press clicks however long it is held.
  const auto plain = SceneObject::Create("Plain")->AddComponent<CommonButton>();
  plain->OnClick.Add(this, [&] { heard += "plain "; });
  plain->OnPointerDown({});
  Advance(1);
  plain->OnPointerUp({});
  plain->OnPointerClick({});
  EXPECT_EQ(heard, "long click plain ");
}

TEST_F(CoreWidgetsTest, ADisabledButtonIsGreyedOrDimmedAndLitAgainWhenEnabled) {
  struct Case {
    bool disableGray;
    Color own, disabled, enabled;
  };
  constexpr Color kBrass{0.8f, 0.6f, 0.2f, 1};
  // Without disableGray the picture turns grey and then white, whatever colour it had. With it the
  // picture turns red and then gets its own colour back, even a fully clear one, so the button has
  // to remember that colour.
  const Case kCases[] = {
      {false, kBrass, Color::Gray(), Color::White()},
      {false, Color::Clear(), Color::Gray(), Color::White()},
      {true, kBrass, Color::Red(), kBrass},
      {true, Color::Clear(), Color::Red(), Color::Clear()},
  };
  for (const Case& each : kCases) {
    const auto object = SceneObject::Create("Button");
    const auto picture = object->AddComponent<Image>();
    picture->SetColor(each.own);
    const auto button = object->AddComponent<CommonButton>();
    button->disableGray = each.disableGray;
    button->SetEnable(false);
    EXPECT_EQ(picture->GetColor(), each.disabled) << each.disableGray << " " << each.own.a;
    button->SetEnable(true);
    EXPECT_EQ(picture->GetColor(), each.enabled) << each.disableGray << " " << each.own.a;
  }
}

TEST_F(CoreWidgetsTest, ATextFollowsItsKeyIntoAnotherLanguage) {
  LocalizationComponent& localization = GameCore::Localization();
  localization.AddRawString("Greeting", "Ahoy there");
  // The leading @ marks the text as a key to look up and not as words to show.
  const Ref<Prefab> prefab = Prefab::FromText(R"(<Text text="@Greeting"/>)");
  EXPECT_EQ(prefab->Instantiate()->GetComponent<CommonText>()->GetText(), "Ahoy there");

  // The string is removed after the change of language, so the same prefab now meets a key without
  // an entry. It must show the key behind a marker instead of an empty text.
  localization.SetLanguage(Language::Korean);
  localization.RemoveRawString("Greeting");
  EXPECT_EQ(prefab->Instantiate()->GetComponent<CommonText>()->GetText(), "<NoKey>Greeting");
}

TEST_F(CoreWidgetsTest, ABarWithoutAFillShrinksAndMovesItsPointers) {
  const auto bar = SceneObject::Create("Bar")->AddComponent<ProgressBar>();
  bar->Object().AddComponent<Image>();
  bar->Transform().SetSize({200, 20});
  bar->ProgressPointers = {SceneObject::Create("Pointer")};

  bar->SetProgress(0.25f);
  // A quarter of 200 is 50. The pointer is measured from the middle of the full bar, so it stands
  // at 50 - 100 = -50.
  EXPECT_EQ(bar->Transform().Width(), 50);
  EXPECT_EQ(bar->ProgressPointers[0]->LocalPosition().x, -50);
  // Progress above 1 counts as 1. The width is again taken from the full 200 and not from the 50
  // left by the last call.
  bar->SetProgress(1.5f);
  EXPECT_EQ(bar->Transform().Width(), 200);
}

TEST_F(CoreWidgetsTest, ABarWithAFillFillsItsPictureAndKeepsItsWidth) {
  const auto bar = SceneObject::Create("Bar")->AddComponent<ProgressBar>();
  const auto picture = bar->Object().AddComponent<Image>();
  picture->SetFill(Image::FillMethod::Left);
  bar->Transform().SetSize({200, 20});
  bar->ProgressPointers = {SceneObject::Create("Pointer")};

  // Too much progress is cut to 1 and a NaN counts as 0, so neither reaches the picture or the
  // pointer. The pointer stands at 200 * kept - 100, which gives -50, 100 and -100 in turn.
  for (const auto& [given, kept] : {std::pair{0.25f, 0.25f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}}) {
    bar->SetProgress(given);
    EXPECT_EQ(picture->FillAmount(), kept) << given;
    EXPECT_EQ(bar->Transform().Width(), 200) << given;
    EXPECT_EQ(bar->ProgressPointers[0]->LocalPosition().x, 200 * kept - 100) << given;
  }
}

// A picture of its own for each language, the English one where a language has none.
TEST_F(CoreWidgetsTest, ALocalizedPictureIsShownInTheLanguageOfItsLastShowing) {
  // Stands in for a real decoder: the file's text is the height of a texture 8 wide. The native
  // size of the image then tells which language's file was loaded, 20 for English and 30 for
  // Korean.
  AssetKinds::Register(".png",
                       [](const auto& source) -> Ref<Asset> { return MakeRef<Texture>(8, std::stoi(source.Text())); });
  ProvideAssets({{"Assets/Res/UI_Textures/LocalizationImage/English/Banner.png", "20"},
                 {"Assets/Res/UI_Textures/LocalizationImage/Korean/Banner.png", "30"}});
  Step();
  const auto image = Prefab::FromText(R"(<Image picture-key="Banner" native-size="true"/>)")
                         ->Instantiate()
                         ->GetComponent<CommonImage>();
  StepFrames(5);
  EXPECT_EQ(image->Transform().Size(), Vector2(8, 20));

  // The language changes while the image is hidden, so the new picture has to be chosen when it is
  // shown again.
  image->Object().SetActive(false);
  GameCore::Localization().SetLanguage(Language::Korean);
  image->Object().SetActive(true);
  StepFrames(5);
  EXPECT_EQ(image->Transform().Size(), Vector2(8, 30));
}

TEST_F(CoreWidgetsTest, ASwitchShowsItsObjectsInTurnAndStartsAgainAfterTheLast) {
  const auto view = Prefab::FromText(R"(<Box with="CommonSwitchShow" seconds="2" objects="A B C">
      <Box key="A"/><Box key="B"/><Box key="C"/></Box>)")
                        ->Instantiate();
  const auto show = view->GetComponent<CommonSwitchShow>();
  // Joins the names of the objects that are active, so two shown at once or none would also be
  // noticed.
  const auto shown = [&] {
    std::string names;
    for (const auto& object : show->Objects) names += object->ActiveSelf() ? object->Name() : "";
    return names;
  };
  show->StartSwitch();
  EXPECT_EQ(shown(), "A");
  std::string seen;
  // Each turn lasts a little longer than the 2 seconds of a switch. Over four turns the excess
  // adds up to 0.4 seconds, too little for an extra switch, so the names read B, C, A, B.
  for (int turn = 0; turn < 4; ++turn) {
    Advance(2.1f);
    seen += shown();
  }
  EXPECT_EQ(seen, "BCAB");
  show->StopSwitch();
  // Long enough for two more switches, had the stop not taken hold.
  Advance(4);
  EXPECT_EQ(shown(), "B");
}

// Two fingers 200 pixels apart; the second moves along the line between them, in steps of 30.
TEST_F(CoreWidgetsTest, APinchReportsHowFarTheFingersCloseAndEachWholeStepApart) {
  // A case posts one event of the second finger and gives what the update after it must report. An
  // empty optional means that nothing is reported, which differs from a closing of 0 or a step of
  // false.
  struct Case {
    TouchPhase phase;
    float x;
    bool began, ended;
    std::optional<float> closing;
    std::optional<bool> stepApart;
  };
  // Closing is measured from the last update and is negative as the fingers part. A step is
  // measured from the distance at the last step and must exceed 30: from 200 to 230 is not enough,
  // 231 is a step apart, 220 is none, and 200 lies 31 below 231 and so is a step together.
  const Case kCases[] = {
      {TouchPhase::Began, 300, true, false, {}, {}},     {TouchPhase::Moved, 330, false, false, -30, {}},
      {TouchPhase::Moved, 331, false, false, -1, true},  {TouchPhase::Moved, 320, false, false, 11, {}},
      {TouchPhase::Moved, 300, false, false, 20, false}, {TouchPhase::Ended, 300, false, true, {}, {}},
  };
  PinchTracker pinch;
  Input::Post(TouchEvent{0, TouchPhase::Began, {100, 500}});
  for (const Case& each : kCases) {
    Input::Post(TouchEvent{1, each.phase, {each.x, 500}});
    // The first finger lifts as well, and the extra step below puts the update one frame past both
    // lifts.
    if (each.phase == TouchPhase::Ended) Input::Post(TouchEvent{0, TouchPhase::Ended, {100, 500}});
    Step();
    if (each.phase == TouchPhase::Ended) Step();
    const PinchTracker::Change change = pinch.Update(30);
    EXPECT_EQ(change.Began, each.began) << each.x;
    EXPECT_EQ(change.Ended, each.ended) << each.x;
    EXPECT_EQ(change.Closing, each.closing) << each.x;
    EXPECT_EQ(change.StepApart, each.stepApart) << each.x;
  }
}

// While two fingers pinch, the sea under them is neither tapped nor dragged.
TEST_F(CoreWidgetsTest, AnInputAreaZoomsWhileTwoFingersPinchAndTakesTapsAndDragsOtherwise) {
  const auto input = SceneObject::Create("Sea")->AddComponent<CommonInput>();
  std::string heard;
  input->OnClickEvent.Add(this, [&](const PointerEventData&) { heard += "tap "; });
  input->OnDragStartEvent.Add(this, [&] { heard += "drag "; });
  input->OnContinuousZoomEvent.Add(this, [&](float closing) { heard += Format("zoom {0} ", closing); });
  input->OnEndContinuousZoomEvent.Add(this, [&] { heard += "end "; });
  // Calls the handlers directly, as the event system might at any moment, so the input area itself
  // has to tell whether a pinch is on.
  const auto tapAndDrag = [&] {
    input->OnPointerClick({});
    input->OnBeginDrag({});
  };

  tapAndDrag();
  Input::Post(TouchEvent{0, TouchPhase::Began, {100, 500}});
  Input::Post(TouchEvent{1, TouchPhase::Began, {300, 500}});
  Step();
  // Both calls fall within the pinch and must leave no word in the record.
  tapAndDrag();
  // The distance shrinks from 200 to 160, which is heard as a zoom of 40.
  Input::Post(TouchEvent{1, TouchPhase::Moved, {260, 500}});
  Step();
  Input::Post(TouchEvent{0, TouchPhase::Ended, {100, 500}});
  Input::Post(TouchEvent{1, TouchPhase::Ended, {260, 500}});
  // Gives the area time to notice the lifted fingers and report the end, before the next tap and
  // drag are tried.
  StepFrames(2);
  tapAndDrag();
  EXPECT_EQ(heard, "tap drag zoom 40 end tap drag ");
}

TEST_F(CoreWidgetsTest, ArrowKeysMoveAnInputAreaAndOtherKeysDoNot) {
  const auto input = SceneObject::Create("Sea")->AddComponent<CommonInput>();
  std::vector<Vector2> moves;
  input->OnMoveEvent.Add(this, [&](Vector2 direction) { moves.push_back(direction); });
  // Enter sits in the middle of the arrows, so a move made for it would break the sequence of
  // four. Up is positive y.
  for (const Key key : {Key::Right, Key::Left, Key::Enter, Key::Up, Key::Down}) input->OnKey({key});
  EXPECT_THAT(moves, testing::ElementsAre(Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1)));
}

// Below its warning seconds a count-down turns to its warning colour, and it ends when its time is up.
TEST_F(CoreWidgetsTest, ACountDownWarnsBelowItsSecondsAndEndsOnTheLast) {
  const auto object = SceneObject::Create("Timer");
  const auto text = object->AddComponent<Text>();
  text->SetColor(Color::Gray());
  const auto timer = object->AddComponent<CommonTimer>();
  int finished = 0;
  timer->OnFinish = Action(this, [&] { ++finished; });
  timer->SetAsCustomColor(Color::White(), Color::Red(), 10);
  timer->StartTimer(12);

  // The seconds add up: 12, 10.98 and 9.98 are left at the three checks. The colour turns between
  // the last two, as the time falls below 10.
  const std::pair<float, Color> kColours[] = {{0, Color::White()}, {1.02f, Color::White()}, {1, Color::Red()}};
  for (const auto& [seconds, colour] : kColours) {
    Advance(seconds);
    EXPECT_EQ(text->GetColor(), colour) << timer->RemainingTime();
  }
  // The 9.98 seconds left are shown as 9, cut down and not rounded.
  EXPECT_EQ(text->GetText(), "00:00:09");
  timer->CancelCustomColor();
  // The text goes back to the grey it had before the custom colours were set, not to the white or
  // the red.
  EXPECT_EQ(text->GetColor(), Color::Gray());

  // With 2.02 seconds gone this makes 11.82, just short of the end; the next 0.2 passes 12 and
  // must finish exactly once.
  Advance(9.8f);
  EXPECT_EQ(finished, 0);
  Advance(0.2f);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(text->GetText(), "00:00:00");
}

// Where a widget shows a captain's name, only the directory's judgement of it compiles: no string, no words of
// another person, no markup in its place.
template <class Words>
concept ShowsAsAName = requires(CaptainText& text, const Words& words) {
  text.SetName(words);
};
template <class Words>
concept ShowsInAPattern = requires(CaptainText& text, const Words& words) {
  text.SetName("{0}"_markup, words);
};
template <class Words>
concept ShowsAsText = requires(CaptainText& text, const Words& words) {
  text.SetText(words);
};
// The positive checks guard the negative ones: a concept is also false when its expression is
// misspelt or a method is renamed, and these would then fail to compile.
static_assert(ShowsAsAName<CaptainName> && ShowsInAPattern<CaptainName>);
static_assert(!ShowsAsAName<std::string> && !ShowsAsAName<ForeignText> && !ShowsAsAName<Markup>);
static_assert(!ShowsInAPattern<std::string> && !ShowsInAPattern<ForeignText>);
// The plain setter of a text must be closed as well, or a name could go round SetName through it.
static_assert(!ShowsAsText<std::string> && !ShowsAsText<Markup>);

TEST_F(CoreWidgetsTest, ACaptainsNameShowsHisIdWhereItCouldBeTakenForAnother) {
  Captains& captains = Captains::Instance();
  captains.Meet(Captains::Partner, 7000081, ForeignText("Ines <b>Corvo</b>"));
  const auto text = SceneObject::Create("Name")->AddComponent<CaptainText>();
  text->SetName(captains.Of(7000081));
  // Each < of the name is written as <lt>, so the tags show as letters and do not turn the text
  // bold.
  EXPECT_EQ(text->GetText(), "Ines <lt>b>Corvo<lt>/b>");
  captains.Meet(Captains::Member, 7000083, ForeignText("\uFF29nes <b>C\u043Ervo</b>"));
  text->SetName("Attacked {0} at sea"_markup, captains.Of(7000081));
  EXPECT_EQ(text->GetText(), "Attacked Ines <lt>b>Corvo<lt>/b> #7000081 at sea");
  // The name is a lone variation selector, which draws nothing, so the id takes its place, without
  // the # that follows a visible name.
  captains.Meet(Captains::ReportRival, 7000091, ForeignText("\U000E0100"));
  text->SetName(captains.Of(7000091));
  EXPECT_EQ(text->GetText(), "7000091");
  // A name that reads right to left is a run of its own, so that the figures after it stay after it.
  captains.Meet(Captains::Partner, 7000092, ForeignText("\u05E9\u05DC\u05D5\u05DD"));
  text->SetName("{0}: 500 gold"_markup, captains.Of(7000092));
  // The name is wrapped in a first strong isolate and its closing mark, which keep its direction
  // from reordering the colon and the figures.
  EXPECT_EQ(text->GetText(), "\u2068\u05E9\u05DC\u05D5\u05DD\u2069: 500 gold");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
