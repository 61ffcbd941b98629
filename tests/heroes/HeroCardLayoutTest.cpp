// A hero's card draws its grade's frame in the frame's own shape, a little squatter than the card: the shade under the
// name and the name itself must stand within that frame, not below its edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

namespace velmora {
namespace {

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// Where a picture that keeps its aspect is drawn in its element: as large as fits, in the middle.
Rect Drawn(SceneObject& object) {
  const Rect box = drive::VisibleRect(object);
  const auto image = object.GetComponent<Image>();
  if (!image->KeepAspect || !image->GetSprite()) return box;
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
    EXPECT_TRUE(Within(drive::VisibleRect(*player.Find(card + "/" + part)), frame)) << part << " runs past the frame";
  }
  errors.Check();
}

}  // namespace
}  // namespace velmora
