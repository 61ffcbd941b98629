// A crowded sea: 500 objects and 100 moving fleets in the nine observed areas, under a camera that keeps moving.
#include <cstdio>

#include "Timing.h"
#include "base/Random.h"
#include "core/support/SeaFixture.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "engine/app/Engine.h"

namespace velmora {
namespace {

// The sea gets one object per cell, so at least this many of the kSide * kSide = 900 candidate
// cells must not be land; otherwise cells.at throws in Populate.
constexpr int kObjectCount = 500;
constexpr int kFleetCount = 100;
constexpr int kFrameCount = 1200;
constexpr int kSide = 30;
constexpr float kFrame = 1.0f / 60;

class CrowdedSea : public SeaFixture {
 public:
  void TestBody() override {
    Engine engine({.Headless = true, .Size = {1080, 1920}});
    Populate();
    Advance(2);

    std::vector<double> milliseconds;
    int drawCalls = 0;
    for (int frame = 0; frame < kFrameCount; ++frame) {
      // Only moving the camera and stepping the world lie between the two readings; setting up the
      // sea and storing the sample stay out of the figure.
      const double start = ProcessMilliseconds();
      Circle(static_cast<float>(frame) * kFrame);
      Step(kFrame);
      milliseconds.push_back(ProcessMilliseconds() - start);
      drawCalls = std::max(drawCalls, engine.LastFrame().DrawCalls);
    }
    std::printf("world_frame_ms %.2f\nworld_draw_calls %d\n", Percentile99(milliseconds), drawCalls);
  }

 private:
  // Round the middle of the central area, without leaving it.
  static void Circle(float seconds) {
    // A circle of radius 3. The 1200 frames of 1/60 s make 20 s, a little over three rounds.
    const Vector3 offset(3 * std::sin(seconds), 0, 3 * std::cos(seconds));
    SceneManager::World().Camera().SetLookAtPos(WorldGrid::GridToWorld(kHome + 5) + offset, false);
  }

  void Populate() {
    std::vector<Vector2Int> cells;
    for (int i = 0; i < kSide * kSide; ++i) {
      // i = 31 gives column 1 and row 1, so the cell at offset (-9, -9) from kHome; the offsets
      // run from -10 to 19.
      const Vector2Int cell = kHome + Vector2Int(i % kSide, i / kSide) - 10;
      if (!SceneManager::World().Data().IsLand(cell.x, cell.y)) cells.push_back(cell);
    }
    Random random(1);
    for (int i = static_cast<int>(cells.size()); i > 1; --i) std::swap(cells[i - 1], cells[random.Next(i)]);

    for (int i = 0; i < kObjectCount; ++i) {
      // Of ten objects in a row, 0 and 5 are cities, 2, 4, 6 and 8 monsters, and 1, 3, 7 and 9
      // resources.
      if (i % 5 == 0) {
        AddCity(cells.at(i),
                {.CityLevel = 1 + i % 20, .CityName = "Captain", .OwnerId = 10 + i, .InWarShield = i % 4 == 0});
      } else if (i % 2 == 0) {
        AddMonster(cells.at(i), 1 + i % 30);
      } else {
        // i = 1, 3, 7 and 13 give 301, 401, 601 and 501.
        AddResource(cells.at(i), 301 + 100 * (i / 2 % 4));
      }
    }
    // Both ends lie in the first 200 cells, which the checked loop above has already reached.
    for (int i = 0; i < kFleetCount; ++i) AddFleet(cells[i], cells[i + kFleetCount], 60);
  }
};

}  // namespace
}  // namespace velmora

int main() { velmora::CrowdedSea().TestBody(); }
