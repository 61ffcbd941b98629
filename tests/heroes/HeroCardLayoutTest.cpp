// Marks that stand in a corner over what a card or panel says: a hero card's grade frame, in its own shape a little
// squatter than the card, must hold the shade under the name and the name itself; the strengthening's tick of a fitted
// part must leave the part's level legible.
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Where a picture that keeps its aspect is drawn in its element: as large as fits, in the middle.
Rect Drawn(SceneObject& object) {
  const Rect box = drive::VisibleRect(object);
  const auto image = object.GetComponent<Image>();
  if (!image->KeepAspect() || !image->GetSprite()) return box;
  const Vector2 size = image->GetSprite()->Size();
  const float scale = std::min(box.width / size.x, box.height / size.y);
  const Vector2 drawn = size * scale;
  return Rect{box.x + (box.width - drawn.x) / 2, box.y + (box.height - drawn.y) / 2, drawn.x, drawn.y};
}

TEST(HeroCardLayoutTest, TheShadeAndTheNameStandWithinTheGradesFrame) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.Tap("SLGMain/Hero");
  player.WaitOpen("HeroList");
  player.Advance(1);
  const std::string card = "HeroList/Grid/#1/SLGHeroCardTemplate";
  const Rect frame = Drawn(*player.Find(card + "/Bg_img"));
  ASSERT_FALSE(frame.IsEmpty());
  for (const char* part : {"HeroDecorative", "HeroName_Text", "Describe"}) {
    EXPECT_TRUE(drive::LiesWithin(drive::VisibleRect(*player.Find(card + "/" + part)), frame))
        << part << " runs past the frame";
  }
  errors.Check();
}

TEST(HeroCardLayoutTest, TheTickOfAFittedPartLeavesItsLevelLegible) {
  drive::GameClient client;
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  client.OpenSample("SmithyStrengthen");
  player.WaitOpen("SmithyStrengthen");
  // The figurehead that the flagship wears has the longest name.
  player.Tap("SmithyStrengthen/ButtonGroup/#1/Button");
  player.Advance(1);
  player.ExpectText("SmithyStrengthen/SelectedPart/name", "Harbour Figurehead");
  const Rect tick = drive::VisibleRect(*player.Find("SmithyStrengthen/SelectedIcon"));
  // The line of the name and the level, whose level a window's wider type pushes to the line's end.
  const Rect line = drive::VisibleRect(*player.Find("SmithyStrengthen/SelectedPart/level/.."));
  ASSERT_FALSE(tick.IsEmpty());
  ASSERT_FALSE(line.IsEmpty());
  EXPECT_LE(line.Max().x, tick.x) << "the level may run under the tick";
  errors.Check();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
