#include <gmock/gmock.h>

#include <functional>

#include "base/Format.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/Screen.h"
#include "engine/support/CheckedDrawing.h"
#include "engine/support/UIStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using testing::IsEmpty;

Ref<Sprite> Plank() {
  auto sprite = MakeRef<Sprite>(MakeRef<Texture>(4, 4, std::vector<uint8_t>(64, 200)));
  sprite->Border = Vector4(1);
  return sprite;
}

// A deck of two canvases: the stage's, with a flag, a label and a group of crates, and a panel that sorts on its own
// inside the group.
class KeptPaintTest : public CheckedDrawingTest, public UIStage {
 public:
  void SetUp() override {
    Show(R"(<Box>
              <Image key="Flag" size="200 100" at="top-left"/>
              <Text key="Label" at="top" text="Ahoy"/>
              <Box key="Crates" alpha="1">
                <Button key="Crate" size="300 120" at="bottom" tint="#886644"/>
                <Box key="Panel" order="5" size="400 400"><Image key="Hatch" size="100 100"/></Box>
              </Box>
            </Box>)");
    Get<Image>("Flag")->SetSprite(Plank());
    Get<Image>("Hatch")->SetSprite(Plank());
    StartChecking();
  }

  // Moves the object a little in frame after frame, as an animation would, until it paints apart.
  void Animate(std::string_view key) {
    for (int i = 1; i <= 4; ++i) {
      Get(key)->SetLocalPosition(Get(key)->LocalPosition() + Vector3(1, 0, 0));
      Frame();
    }
  }

  Canvas& Deck() { return *Get("Flag")->GetComponentInParent<Canvas>(); }
};

TEST_F(KeptPaintTest, AFrameWhereNothingChangedDrawsNothingAndAChangeRepaintsOnlyItsCanvas) {
  EXPECT_FALSE(Frame());
  EXPECT_FALSE(Frame());

  Get<Image>("Hatch")->SetColor(Color(0, 0, 1, 1));
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Get<Canvas>("Panel")->LastDrawWasKept());
  EXPECT_TRUE(Get("Flag")->GetComponentInParent<Canvas>()->LastDrawWasKept());

  // Setting what is already there changes nothing.
  Get<Image>("Hatch")->SetColor(Color(0, 0, 1, 1));
  Get<Text>("Label")->SetText("Ahoy");
  Get<Text>("Label")->SetStyle(Get<Text>("Label")->Style());
  Get<Text>("Label")->SetFontSize(Get<Text>("Label")->FontSize());
  Get("Flag")->SetActive(true);
  Get("Crates")->SetLayerRecursively(Get("Crates")->Layer());
  EXPECT_FALSE(Frame());
}

TEST_F(KeptPaintTest, WhatChangesInFrameAfterFrameRepaintsOnlyItsOwnPiece) {
  Animate("Crates");
  EXPECT_TRUE(Get<RectTransform>("Crates")->Kept().Apart);
  Get<Button>("Crate")->SetInteractable(false);
  EXPECT_TRUE(Frame());
  EXPECT_TRUE(Deck().LastDrawWasPieces());

  // What lies outside it paints the canvas whole.
  Get<Image>("Flag")->SetColor(Color::Red());
  EXPECT_TRUE(Frame());
  EXPECT_FALSE(Deck().LastDrawWasPieces());
  EXPECT_FALSE(Deck().LastDrawWasKept());
  EXPECT_FALSE(Frame());
  EXPECT_TRUE(Deck().LastDrawWasKept());
}

TEST_F(KeptPaintTest, ATextThatChangesEverySecondRepaintsOnlyItsOwnPiece) {
  const LogCapture log;
  // Long after the stage was built, its first changes paint the canvas whole, and from the third on only its piece.
  for (int frame = 0; frame < 200; ++frame) Frame();
  for (const int left : {5, 4, 3, 2, 1, 0}) {
    Get<Text>("Label")->SetText(Format("0:0{0}", left));
    EXPECT_TRUE(Frame());
    if (left == 5 || left <= 3) {
      EXPECT_EQ(Deck().LastDrawWasPieces(), left <= 3);
    }
    for (int frame = 1; frame < 30; ++frame) EXPECT_FALSE(Frame());
  }
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Changes further apart than three seconds each paint the canvas whole, however many there are.
TEST_F(KeptPaintTest, ATextThatChangesSeldomPaintsWithItsCanvas) {
  for (int change = 0; change < 5; ++change) {
    for (int frame = 0; frame < 100; ++frame) Frame();
    Get<Text>("Label")->SetText(Format("{0} ships in sight", change));
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(Deck().LastDrawWasPieces()) << change;
  }
}

// Each change must show in the next frame: the check paints afresh beside every kept list and logs any difference.
TEST_F(KeptPaintTest, EveryChangeToWhatACanvasPaintsShowsInTheNextFrame) {
  const struct {
    const char* Change;
    std::function<void(KeptPaintTest&)> Make;
  } cases[] = {
      {"colour", [](KeptPaintTest& t) { t.Get<Image>("Flag")->SetColor(Color::Red()); }},
      {"fill", [](KeptPaintTest& t) { t.Get<Image>("Flag")->SetFill(Image::FillMethod::Left); }},
      {"fill amount",
       [](KeptPaintTest& t) {
         t.Get<Image>("Flag")->SetFill(Image::FillMethod::Clockwise);
         t.Frame();
         t.Get<Image>("Flag")->SetFillAmount(0.3f);
       }},
      {"tiling", [](KeptPaintTest& t) { t.Get<Image>("Flag")->SetTiled(true); }},
      {"border scale", [](KeptPaintTest& t) { t.Get<Image>("Flag")->SetBorderScale(0.25f); }},
      {"keep aspect", [](KeptPaintTest& t) { t.Get<Image>("Flag")->SetKeepAspect(true); }},
      {"sprite", [](KeptPaintTest& t) { t.Get<Image>("Flag")->SetSprite(nullptr); }},
      {"clip",
       [](KeptPaintTest& t) {
         t.Get<Image>("Flag")->SetClip(Rect{0, 1800, 50, 50});
       }},
      {"text", [](KeptPaintTest& t) { t.Get<Text>("Label")->SetText("Land ho"); }},
      {"font size", [](KeptPaintTest& t) { t.Get<Text>("Label")->SetFontSize(60); }},
      {"text's style",
       [](KeptPaintTest& t) {
         TextStyle style = t.Get<Text>("Label")->Style();
         style.Bold = !style.Bold;
         t.Get<Text>("Label")->SetStyle(style);
       }},
      {"group's fade", [](KeptPaintTest& t) { t.Get<CanvasGroup>("Crates")->SetAlpha(0.5f); }},
      {"group's interactable flag", [](KeptPaintTest& t) { t.Get<CanvasGroup>("Crates")->SetInteractable(false); }},
      {"control's interactable flag", [](KeptPaintTest& t) { t.Get<Button>("Crate")->SetInteractable(false); }},
      {"control pressed", [](KeptPaintTest& t) { t.Press(t.Center("Crate")); }},
      {"sorting order", [](KeptPaintTest& t) { t.Get<Canvas>("Panel")->SetSortingOrder(-3); }},
      {"sorting on its own no longer", [](KeptPaintTest& t) { t.Get<Canvas>("Panel")->SetOverrideSorting(false); }},
      {"move",
       [](KeptPaintTest& t) {
         t.Get<RectTransform>("Flag")->SetAnchoredPosition({40, -40});
       }},
      {"move of a canvas's parent",
       [](KeptPaintTest& t) {
         t.Get<RectTransform>("Crates")->SetAnchoredPosition({9, 9});
       }},
      {"size",
       [](KeptPaintTest& t) {
         t.Get<RectTransform>("Hatch")->SetSize({30, 70});
       }},
      {"scale", [](KeptPaintTest& t) { t.Get("Hatch")->SetLocalScale(2); }},
      {"hidden", [](KeptPaintTest& t) { t.Get("Flag")->SetActive(false); }},
      {"disabled", [](KeptPaintTest& t) { t.Get<Image>("Flag")->SetEnabled(false); }},
      {"destroyed", [](KeptPaintTest& t) { t.Get("Hatch")->Destroy(); }},
      {"sibling order", [](KeptPaintTest& t) { t.Get("Flag")->SetAsLastSibling(); }},
      {"moved to another canvas", [](KeptPaintTest& t) { t.Get("Flag")->SetParent(t.Get("Panel")); }},
      {"screen size",
       [](KeptPaintTest&) {
         Screen::SetSize({1200, 1920});
       }},
  };
  // And again while the flag and the crates paint apart, each in a piece of its own.
  for (const bool apart : {false, true}) {
    for (const auto& [change, make] : cases) {
      SCOPED_TRACE(testing::Message() << change << (apart ? ", apart" : ""));
      SetUp();
      if (apart) {
        Animate("Flag");
        Animate("Crates");
      }
      const LogCapture log;
      make(*this);
      EXPECT_TRUE(Frame());
      EXPECT_FALSE(Frame());
      EXPECT_THAT(log.Errors(), IsEmpty());
      // A finger left on the crate would hold it down in the next stage too.
      Lift({1, 1});
    }
  }
}

TEST_F(KeptPaintTest, TheCheckFindsAChangeThatMarkedNothing) {
  const LogCapture log;
  // A picture changed in place, behind the back of every image that shows it.
  const_cast<Sprite&>(*Get<Image>("Hatch")->GetSprite()).Border = Vector4(0);
  Frame();
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("/Panel'")));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
