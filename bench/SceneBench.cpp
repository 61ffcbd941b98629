// Taking many children from one parent: destroyed in order, destroyed in a random order, and moved to another parent
// in order, each at a hundredth, a tenth and the whole of the largest count, so that the growth shows.
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Timing.h"
#include "base/AppStatic.h"
#include "base/Random.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

constexpr int kMostChildren = 100'000;

enum class Way { InOrder, Shuffled, Moved };

// The nanoseconds for each child of `count` taken from one parent, in real time; the freeing at the end of the frame is
// not counted. Under callgrind only the taking is counted.
double NanosecondsPerChild(Way way, int count) {
  const auto parent = SceneObject::Create("Parent");
  const auto other = SceneObject::Create("Other");
  for (int i = 0; i < count; ++i) SceneObject::Create("Child", parent);
  std::vector<Handle<SceneObject>> order = parent->Children();
  if (way == Way::Shuffled) {
    Random random(1);
    for (int i = count; i > 1; --i) std::swap(order[i - 1], order[random.Next(i)]);
  }
  CALLGRIND_START_INSTRUMENTATION;
  const auto start = RealClock::now();
  for (const auto& child : order) {
    if (way == Way::Moved) {
      child->SetParent(other, false);
    } else {
      child->Destroy();
    }
  }
  const double nanoseconds = NanosecondsEachSince(start, count);
  CALLGRIND_STOP_INSTRUMENTATION;
  if (parent->ChildCount() != 0 || (way == Way::Moved && other->ChildCount() != count)) return -1;
  parent->Destroy();
  other->Destroy();
  SceneTree::Instance().FreeDestroyed();
  return nanoseconds;
}

const char* NameOf(Way way) {
  switch (way) {
    case Way::InOrder: return "scene_children_destroyed_ns";
    case Way::Shuffled: return "scene_children_destroyed_shuffled_ns";
    case Way::Moved: return "scene_children_moved_ns";
  }
  return "";
}

void Report(Way way, int count) {
  std::printf("%s %.0f\n", SizedName(NameOf(way), count, kMostChildren).c_str(), NanosecondsPerChild(way, count));
}

}  // namespace
}  // namespace velmora

// bench_scene [--destroy|--shuffled|--move COUNT]: one way at one size, for callgrind.
int main(int argc, char** argv) {
  using namespace velmora;
  const std::string_view only = argc > 1 ? argv[1] : "";
  const int count = argc > 2 ? std::atoi(argv[2]) : kMostChildren;
  if (only == "--destroy") {
    Report(Way::InOrder, count);
  } else if (only == "--shuffled") {
    Report(Way::Shuffled, count);
  } else if (only == "--move") {
    Report(Way::Moved, count);
  } else {
    for (const Way way : {Way::InOrder, Way::Shuffled, Way::Moved}) {
      for (const int share : {100, 10, 1}) Report(way, kMostChildren / share);
    }
  }
  ResetAppStatics();
}
