// A sea far more crowded than play brings: leaving it with 20,000 objects and 4,000 fleets, its frames with 10,000
// fleets under way, and dropping those fleets as the camera moves on.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "Timing.h"
#include "base/Random.h"
#include "core/support/SeaFixture.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "engine/app/Engine.h"

namespace velmora {
namespace {

constexpr float kFrame = 1.0f / 60;
// Of a sea under way, of which the 99th percentile is read.
constexpr int kFrameCount = 300;
// The city loads in fewer frames than this.
constexpr int kMostLeavingFrames = 300;

class CrowdedSea : public SeaFixture {
 public:
  CrowdedSea(int objects, int fleets) : m_Engine({.Headless = true, .Size = {1080, 1920}}) {
    Populate(objects, fleets);
    Advance(2);
  }

  // The frame in which the sea goes and the city comes, in the main thread's processor time: the frames before it,
  // while the city loads, are the crowded sea's own. Under callgrind the count starts over with each frame, so that
  // it ends with that frame's alone.
  double LeaveMilliseconds() {
    CALLGRIND_START_INSTRUMENTATION;
    SceneManager::EnterCity();
    double milliseconds = -1;
    for (int frame = 0; frame < kMostLeavingFrames && SceneManager::SceneType() != GameSceneType::City; ++frame) {
      CALLGRIND_ZERO_STATS;
      const double start = ThreadMilliseconds();
      Step(kFrame);
      milliseconds = ThreadMilliseconds() - start;
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return SceneManager::SceneType() == GameSceneType::City ? milliseconds : -1;
  }

  double FrameMilliseconds(int frames) {
    std::vector<double> milliseconds;
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < frames; ++frame) {
      const double start = ProcessMilliseconds();
      const Vector3 offset(3 * std::sin(frame * kFrame), 0, 3 * std::cos(frame * kFrame));
      SceneManager::World().Camera().SetLookAtPos(WorldGrid::GridToWorld(kHome) + offset, false);
      Step(kFrame);
      milliseconds.push_back(ProcessMilliseconds() - start);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    return Percentile99(milliseconds);
  }

  // The camera moves on and the server observes only the area around the player's city: every stranger's fleet
  // outside it is dropped from the model in one frame, and its view goes in the next. Both frames, in the main
  // thread's processor time.
  double DropMilliseconds() {
    const Vector2Int area = kHome / kAreaSize;
    const int areasAlongY = (WorldGrid::GridSize.y + kAreaSize - 1) / kAreaSize;
    CALLGRIND_START_INSTRUMENTATION;
    const double start = ThreadMilliseconds();
    WorldEvents::EAOBServerMove::Fire({.pos = kHome,
                                       .SyncingTiles = {area.x * areasAlongY + area.y},
                                       .TileCountY = areasAlongY,
                                       .TileSize = kAreaSize});
    Step(kFrame);
    Step(kFrame);
    const double milliseconds = ThreadMilliseconds() - start;
    CALLGRIND_STOP_INSTRUMENTATION;
    return Views().ViewCount() < 1'000 ? milliseconds : -1;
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
  static constexpr int kAreaSize = 20;
  Engine m_Engine;
};

// The largest sizes, whose figures have aims; a run of all also measures a hundredth and a tenth of them, so that the
// figures show how the cost grows.
constexpr int kMostObjects = 20'000;
constexpr int kMostFleets = 10'000;

void Leave(int objects) {
  CrowdedSea sea(objects, objects / 5);
  std::printf("%s %.1f\n", SizedName("sea_leave_ms", objects, kMostObjects).c_str(), sea.LeaveMilliseconds());
}

void Sail(int fleets, int frames) {
  CrowdedSea sea(500, fleets);
  std::printf("%s %.2f\n", SizedName("sea_fleets_frame_ms", fleets, kMostFleets).c_str(),
              sea.FrameMilliseconds(frames));
}

void Drop(int fleets) {
  CrowdedSea sea(500, fleets);
  std::printf("%s %.1f\n", SizedName("sea_fleets_dropped_ms", fleets, kMostFleets).c_str(), sea.DropMilliseconds());
}

}  // namespace
}  // namespace velmora

// bench_sea [--leave [OBJECTS] | --fleets [FLEETS [FRAMES]] | --drop [FLEETS]]: one of them, at another size (a leave
// keeps one fleet to five objects), or for callgrind with a few frames.
int main(int argc, char** argv) {
  using namespace velmora;
  const std::string_view only = argc > 1 ? argv[1] : "";
  const auto number = [&](int index, int otherwise) { return argc > index ? std::atoi(argv[index]) : otherwise; };
  if (only == "--leave") {
    Leave(number(2, kMostObjects));
  } else if (only == "--fleets") {
    Sail(number(2, kMostFleets), number(3, kFrameCount));
  } else if (only == "--drop") {
    Drop(number(2, kMostFleets));
  } else {
    for (const int share : {100, 10, 1}) Leave(kMostObjects / share);
    for (const int share : {100, 10, 1}) Sail(kMostFleets / share, kFrameCount);
    for (const int share : {100, 10, 1}) Drop(kMostFleets / share);
  }
}
