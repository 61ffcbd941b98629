#include <gmock/gmock.h>

#include "engine/app/Window.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(WindowTest, TheFirstWindowKeepsTheReferenceShapeInsideItsDesktop) {
  struct Case {
    Vector2Int Desktop;
    Vector2Int Window;
  };
  const Case cases[] = {
      {{540, 1200}, {486, 864}},     // a phone-shaped desktop: the width decides
      {{1920, 1080}, {546, 972}},    // a landscape desktop: the height decides
      {{1080, 2400}, {972, 1728}},   //
      {{4000, 4000}, {1080, 1920}},  // never beyond the reference size
      {{200, 300}, {270, 480}},      // never below the smallest size
  };
  for (const auto& [desktop, expected] : cases) {
    const Vector2Int size = Window::SizeToFit(desktop);
    EXPECT_EQ(size, expected) << desktop.x << "x" << desktop.y;
    if (desktop.x >= 270) {
      EXPECT_LE(size.x, desktop.x) << desktop.x << "x" << desktop.y;
    }
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
