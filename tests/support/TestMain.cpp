#include <gmock/gmock.h>

#include <cstdlib>

#include "base/AppStatic.h"

namespace {

// No test sees the static state of another.
class FreshStatics : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { velmora::ResetAppStatics(); }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStatics);
  return RUN_ALL_TESTS();
}
