/*
 * Sends presses, drags, flings and wheel turns to buttons, lists and fields, and checks which of
 * them respond and in what order. Clicks are gathered by name in one event list that the fixture
 * owns, and a test takes and empties it at each check. Scrolling is read from the position of a
 * list's content, which grows as later rows come into view. Positions carry over between steps, so
 * many expected numbers follow from where the previous gesture left the list.
 */
#include <gmock/gmock.h>

#include "base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameLoop.h"
#include "engine/support/UIStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public testing::Test, protected UIStage {
 protected:
  // Hidden buttons are wired up too, so a click that wrongly reached one would be recorded. The
  // name is copied into the handler, which therefore does not need the button to outlive the
  // click.
  Handle<SceneObject> ShowButtons(std::string_view xml) {
    const auto view = Show(xml);
    for (const auto& button : view->GetComponentsInChildren<Button>(true)) {
      button->OnClick.Add(kUnowned, [this, name = button->Object().Name()] { m_Events.push_back(name); });
    }
    return view;
  }
  // Empties the list as it returns it, so each check sees just what happened since the one before.
  std::vector<std::string> TakeEvents() { return std::exchange(m_Events, {}); }
  float Scrolled(std::string_view key) { return Get<ScrollView>(key)->Content->AnchoredPosition().y; }
  // Any problem logged during a test fails it, even when its own checks pass.
  void TearDown() override { EXPECT_THAT(m_Log.Problems(), IsEmpty()); }

  // At rest the view shows Row0 to Row4; the others are cut off until the list scrolls.
  static constexpr const char* kList = R"(
      <ScrollView key="List" at="top" size="600 500">
        <Column><Repeat count="10"><Button key="Row$i" h="100"/></Repeat></Column>
      </ScrollView>)";

  std::vector<std::string> m_Events;
  LogCapture m_Log;
};

TEST_F(PointerTest, ATapGoesToWhatIsInFront) {
  // A later sibling is in front unless an order says otherwise. A plain box inside a button passes
  // its click up to the button. Hidden, clipped or zero-scaled elements and those under
  // blocks="false" let the tap through, even with a higher order. A clear box or a disabled button
  // still stops it, so nothing is clicked.
  const std::pair<const char*, const char*> cases[] = {
      {R"(<Button key="A"/><Button key="B"/>)", "B"},
      {R"(<Button key="A" order="5"/><Button key="B" order="4"/><Button key="C"/>)", "A"},
      {R"(<Button key="A"><Box tint="black"/></Button>)", "A"},
      {R"(<Button key="A"/><Text text="a label"/><Button key="B" active="false"/>)", "A"},
      {R"(<Button key="A"/><Box blocks="false"><Button key="B" order="9"/></Box>)", "A"},
      {R"(<Button key="A"/><Box clip="true" at="top" size="10"><Button key="B" size="5000"/></Box>)", "A"},
      {R"(<Button key="A"/><Button key="B" scale="0"/>)", "A"},
      {R"(<Button key="A"/><Box tint="clear"/>)", ""},
      {R"(<Button key="A"/><Button key="B" enabled="false"/>)", ""},
      {R"(<Box interactable="false"><Button key="A"/></Box>)", ""},
  };
  for (const auto& [children, clicked] : cases) {
    ShowButtons("<Box>" + std::string(children) + "</Box>");
    Tap(Vector2(540, 960));
    EXPECT_EQ(Join(TakeEvents(), " "), clicked) << children;
  }
}

TEST_F(PointerTest, ACanvasInFrontOfACameraIsHitWhereItIsSeen) {
  const auto view = ShowButtons(R"(<Box><Button key="A" at="top-left" size="200"/></Box>)");
  const auto camera = SceneObject::Create("Eye")->AddComponent<Camera>();
  camera->Orthographic = true;
  camera->Object().SetPosition({300, 20, 0});
  const auto canvas = view->GetComponentInParent<Canvas>();
  canvas->SetMode(Canvas::Space::Camera);
  canvas->SetWorldCamera(camera);

  // The button covers x from 0 to 200 and y from 1720 to 1920 on the screen, wherever the camera
  // stands, so the first tap hits and the second misses by 10.
  Tap(Vector2(190, 1730));
  Tap(Vector2(210, 1730));
  EXPECT_THAT(TakeEvents(), ElementsAre("A"));
  // 192 pixels to a unit means that the 1920 pixels of the screen's height span ten units of the
  // camera's view.
  EXPECT_NEAR(1 / view->WorldScale().x, 192, 0.01);

  // And it turns with the camera.
  camera->Object().SetRotation(Quaternion(Vector3(0, 0, 0.5f)));
  // The canvas takes up the camera's rotation in a frame, so one must pass before the two are
  // compared.
  FrameLoop::Step(kFrame);
  EXPECT_EQ(canvas->Object().Rotation(), camera->Object().Rotation());
}

TEST_F(PointerTest, APressClicksOnlyIfItEndsOnItsButtonUncovered) {
  ShowButtons(R"(<Box><Button key="A" size="200"/><Box key="Cover" tint="black" active="false"/></Box>)");
  // Ends 400 to the right of the centre of a button 200 wide, so the lift is off it.
  Drag(Center("A"), {400, 0});
  Press(Center("A"));
  Get("Cover")->SetActive(true);
  Lift(Center("A"));
  EXPECT_THAT(TakeEvents(), IsEmpty());

  Get("Cover")->SetActive(false);
  Press(Center("A"));
  // Leaving the button while pressed does not cancel the click, as long as the finger is back on
  // it when lifted.
  MoveTo({0, 0});
  MoveTo(Center("A"));
  Lift(Center("A"));
  EXPECT_THAT(TakeEvents(), ElementsAre("A"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnObject) {
  const auto view = ShowButtons(kList);
  // Runs after the recording handler, which was added first, so the click is noted before the view
  // goes.
  Get<Button>("Row1")->OnClick.Add(kUnowned, [view] { view->Destroy(); });
  // Kept aside because the row can no longer be looked up for the second tap, which must find
  // nothing.
  const Vector2 row = Center("Row1");
  Tap(row);
  Tap(row);
  EXPECT_THAT(TakeEvents(), ElementsAre("Row1"));
}

TEST_F(PointerTest, DraggingAListOfButtonsScrollsItAndClicksNone) {
  ShowButtons(kList);
  Drag(Center("Row4"), {0, 300});
  EXPECT_NEAR(Scrolled("List"), 300, 1);
  EXPECT_THAT(TakeEvents(), IsEmpty());

  // Scrolled by 300, the view shows 300 to 800 of the content: Row7 is its last row, and Row9, at
  // 900, lies below it and cannot be tapped.
  Drag(Center("Row7"), {0, 5});
  Tap("Row9");
  EXPECT_THAT(TakeEvents(), ElementsAre("Row7")) << "a wobble is a tap, and the last row is still cut off";
}

TEST_F(PointerTest, AListCoastsAfterAFlingAndComesToRestWithinItsEnds) {
  ShowButtons(kList);
  const Vector2 start = Center("Row4");
  Press(start);
  // The finger is still moving when it lifts at 180, so the list runs on by itself and stops at
  // 500, its end.
  for (const float rise : {60, 120, 180}) MoveTo(start + Vector2(0, rise));
  Lift(start + Vector2(0, 180));
  FrameLoop::Advance(3);
  EXPECT_NEAR(Scrolled("List"), 500, 0.2);

  // From 500, a drag of 900 downwards leads 400 past the start.
  Drag(Center("Row5"), {0, -900});
  EXPECT_LT(Scrolled("List"), -20) << "it gives way past the end";
  // But ever less: 400 past the end of a view of 500 moves it (1 - 1 / (1 + 0.55 * 400 / 500)) * 500, some 153.
  EXPECT_GT(Scrolled("List"), -154) << "it gives way less than the finger goes";
  FrameLoop::Advance(1);
  EXPECT_NEAR(Get<ScrollView>("List")->VerticalNormalizedPosition(), 1, 0.001);

  // The wheel, unlike the finger, stops right at the far end, however far it is turned.
  Send(WheelEvent{-50, Center("List")});
  EXPECT_NEAR(Scrolled("List"), 500, 0.2);
}

// Ten rows of 100 in a view of 500 leave 500 to scroll: a share of the way from the end, and a row brought into
// view just so far that it shows whole.
TEST_F(PointerTest, CodeScrollsAListToAShareOfItsWayAndToARow) {
  ShowButtons(kList);
  const auto list = Get<ScrollView>("List");
  // Share 1 is the start and 0 the end, so the list stands at (1 - share) * 500: 0.2 gives 400.
  const std::pair<float, float> shares[] = {{0, 500}, {0.5f, 250}, {1, 0}, {0.2f, 400}};
  for (const auto& [share, scrolled] : shares) {
    list->SetVerticalNormalizedPosition(share);
    EXPECT_NEAR(Scrolled("List"), scrolled, 0.5) << share;
    EXPECT_NEAR(list->VerticalNormalizedPosition(), share, 0.001) << share;
  }
  // Each row starts from where the last one left the list. Row9 needs 500, where Row6 shows
  // already and nothing moves. Row2 lies above, so the list goes back to its top edge at 200; Row4
  // shows there; Row7 ends at 800, which takes 800 - 500 = 300.
  const std::pair<const char*, float> rows[] = {
      {"Row9", 500}, {"Row6", 500}, {"Row2", 200}, {"Row4", 200}, {"Row7", 300}};
  for (const auto& [row, scrolled] : rows) {
    list->Reveal(*Get<RectTransform>(row));
    EXPECT_NEAR(Scrolled("List"), scrolled, 0.5) << row;
  }
}

TEST_F(PointerTest, ASidewaysListPassesAnUprightDragToTheListAroundIt) {
  ShowButtons(R"(<ScrollView key="Outer"><Column>
                   <ScrollView key="Inner" scroll="horizontal" margin="500 0"><Box size="3000 200"/></ScrollView>
                   <Box h="3000"/>
                 </Column></ScrollView>)");
  // The larger part of the movement decides which list takes the drag, and that list takes it
  // alone: the 20 pixels across go nowhere. The centre is looked up again for the second drag
  // because the first has moved the inner list.
  Drag(Center("Inner"), {-20, 200});
  Drag(Center("Inner"), {-300, 20});
  EXPECT_NEAR(Scrolled("Outer"), 200, 1);
  EXPECT_NEAR(Get<ScrollView>("Inner")->Content->AnchoredPosition().x, -300, 1);
}

TEST_F(PointerTest, AFieldLosesTheFocusBeforeTheClickElsewhere) {
  ShowButtons(
      R"(<Column><InputField key="Name" h="90"><Text name="Display"/></InputField><Button key="Ok" h="90"/></Column>)");
  Get<InputField>("Name")->OnEndEdit.Add(kUnowned, [this](const std::string& text) { m_Events.push_back(text); });
  Tap("Name");
  Type("Drake");
  Tap("Ok");
  // The tap on the button took the focus away, so this text must not reach the field.
  Type("ignored");
  EXPECT_THAT(TakeEvents(), ElementsAre("Drake", "Ok"));
  EXPECT_EQ(Get<InputField>("Name")->GetText(), "Drake");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
