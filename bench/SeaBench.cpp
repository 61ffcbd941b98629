// A sea far more crowded than play brings: leaving it with 20,000 objects and 4,000 fleets, and its frames with
// 10,000 fleets under way.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <ctime>
#include <string_view>

#include "base/Random.h"
#include "core/support/SeaFixture.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "engine/app/Engine.h"

namespace velmora {
namespace {

constexpr int kFrameCount = 300;
constexpr float kFrame = 1.0f / 60;
// The city loads in fewer frames than this.
constexpr int kMostLeavingFrames = 300;

// Processor time, which other programs on the machine do not inflate.
double MillisecondsOf(std::clock_t start) {
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return 1000.0 * static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e6;
}

class CrowdedSea : public SeaFixture {
 public:
  CrowdedSea(int objects, int fleets) : m_Engine({.Headless = true, .Size = {1080, 1920}}) {
    Populate(objects, fleets);
    Advance(2);
  }

  // The frame in which the sea goes and the city comes, in the main thread's processor time: the frames before it,
  // while the city loads, are the crowded sea's own.
  double LeaveMilliseconds() {
    CALLGRIND_START_INSTRUMENTATION;
    SceneManager::EnterCity();
    double milliseconds = -1;
    for (int frame = 0; frame < kMostLeavingFrames && SceneManager::SceneType() != GameSceneType::City; ++frame) {
      const double start = ThreadMilliseconds();
      Step(kFrame);
      milliseconds = ThreadMilliseconds() - start;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return SceneManager::SceneType() == GameSceneType::City ? milliseconds : -1;
  }

  double FrameMilliseconds() {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kFrameCount; ++frame) {
      const std::clock_t start = std::clock();
      const Vector3 offset(3 * std::sin(frame * kFrame), 0, 3 * std::cos(frame * kFrame));
      SceneManager::World().Camera().SetLookAtPos(WorldGrid::GridToWorld(kHome) + offset, false);
      Step(kFrame);
      milliseconds.push_back(MillisecondsOf(start));
    }
    std::ranges::sort(milliseconds);
    return milliseconds[kFrameCount * 99 / 100];
  }

  void TestBody() override {}

 private:
  void Populate(int objects, int fleets) {
    std::vector<Vector2Int> cells;
    for (int y = -kSide / 2; y < kSide / 2; ++y) {
      for (int x = -kSide / 2; x < kSide / 2; ++x) {
        const Vector2Int cell = kHome + Vector2Int(x, y);
        if (cell != kHome && !SceneManager::World().Data().IsLand(cell.x, cell.y)) cells.push_back(cell);
      }
    }
    Random random(1);
    for (int i = static_cast<int>(cells.size()); i > 1; --i) std::swap(cells[i - 1], cells[random.Next(i)]);
    for (int i = 0; i < objects; ++i) {
      const Vector2Int cell = cells.at(static_cast<size_t>(i) % cells.size());
      if (i % 5 == 0) {
        AddCity(cell, {.CityLevel = 1 + i % 20, .CityName = "Captain", .OwnerId = 10 + i, .InWarShield = i % 4 == 0});
      } else if (i % 2 == 0) {
        AddMonster(cell, 1 + i % 30);
      } else {
        AddResource(cell, 301 + 100 * (i / 2 % 4));
      }
    }
    for (int i = 0; i < fleets; ++i) {
      AddFleet(cells[static_cast<size_t>(i) % cells.size()], cells[(static_cast<size_t>(i) * 7 + 1) % cells.size()],
               600);
    }
  }

  static constexpr int kSide = 160;
  Engine m_Engine;
};

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) {
  using velmora::CrowdedSea;
  const std::string_view only = argc > 1 ? argv[1] : "";
  if (only != "--fleets") {
    CrowdedSea sea(20'000, 4'000);
    std::printf("sea_leave_ms %.1f\n", sea.LeaveMilliseconds());
  }
  if (only != "--leave") {
    CrowdedSea sea(500, 10'000);
    std::printf("sea_fleets_frame_ms %.2f\n", sea.FrameMilliseconds());
  }
}
