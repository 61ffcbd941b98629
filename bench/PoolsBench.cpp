// The pools' costs at a count and at ten and a hundred times it: requests for one template while it loads, and
// acquisitions from a store of free objects, and from one whose free objects are all still held elsewhere. Under
// callgrind only the requests or the acquisitions are counted.
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "Timing.h"
#include "core/framework/ReferencePool.h"
#include "core/services/objects/PrefabPool.h"
#include "core/support/CoreFixture.h"
#include "core/support/ProvideAssets.h"
#include "engine/assets/AssetPackage.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

constexpr int kMost = 10'000;

class LoadingPrefab : public CoreFixture {
 public:
  LoadingPrefab() {
    AssetKinds::Register(
        ".prefab", [](const auto&) -> Ref<Asset> { return MakeRef<Prefab>(SceneObject::CreateTemplate("buoy")); });
    ProvideAssets({{"Assets/Res/buoy.prefab", ""}});
    Step();
  }

  // `count` requests while the template loads, every third given up at once, as ships that leave the view before
  // their model has come: nanoseconds for each. -1 if the load's end does not serve every one kept, in order.
  double RequestNanoseconds(int count) {
    std::vector<Ref<PrefabInstance>> instances(count);
    std::vector<int> served;
    CALLGRIND_START_INSTRUMENTATION;
    const auto start = RealClock::now();
    for (int i = 0; i < count; ++i) {
      PrefabPool::NewInstance("buoy", {this, [&served, i] { served.push_back(i); }}, instances[i]);
      if (i % 3 == 2) PrefabPool::FreeInstance(instances[i]);
    }
    const double nanoseconds = NanosecondsEachSince(start, count);
    CALLGRIND_STOP_INSTRUMENTATION;
    if (!StepUntil([&] { return !served.empty(); })) return -1;
    std::vector<int> kept;
    for (int i = 0; i < count; ++i) {
      if (i % 3 != 2) kept.push_back(i);
    }
    for (auto& instance : instances) PrefabPool::FreeInstance(instance);
    PrefabPool::Clear();
    return served == kept ? nanoseconds : -1;
  }

  void TestBody() override {}
};

struct Plank : IReference {
  void Clear() override {}
};

Ref<IReference> NewPlank() { return MakeRef<Plank>(); }

// `count` acquisitions from a store that holds `count` free objects; with `held`, each of them is still pointed at
// from outside, so that none can be handed out: nanoseconds for each.
double AcquireNanoseconds(int count, bool held) {
  ReferenceStore store;
  std::vector<Ref<IReference>> outside;
  for (int i = 0; i < count; ++i) {
    Ref<IReference> plank = NewPlank();
    if (held) outside.push_back(plank);
    store.Release(std::move(plank));
  }
  std::vector<Ref<IReference>> taken;
  taken.reserve(count);
  CALLGRIND_START_INSTRUMENTATION;
  const auto start = RealClock::now();
  for (int i = 0; i < count; ++i) taken.push_back(store.Acquire(typeid(Plank), &NewPlank));
  const double nanoseconds = NanosecondsEachSince(start, count);
  CALLGRIND_STOP_INSTRUMENTATION;
  return store.Info(typeid(Plank)).UsingReferenceCount == 0 ? nanoseconds : -1;
}

void Requests(int count) {
  LoadingPrefab pool;
  std::printf("%s %.0f\n", SizedName("prefab_loading_request_ns", count, kMost).c_str(),
              pool.RequestNanoseconds(count));
}

void Acquisitions(int count, bool held) {
  const char* figure = held ? "reference_acquire_held_ns" : "reference_acquire_ns";
  std::printf("%s %.0f\n", SizedName(figure, count, kMost).c_str(), AcquireNanoseconds(count, held));
}

}  // namespace
}  // namespace velmora

// bench_pools [--callgrind prefab|acquire|held COUNT]: each at the largest count, or one of them at one size for
// callgrind; scripts/bench counts them at a hundredth, a tenth and the whole.
int main(int argc, char** argv) {
  using namespace velmora;
  if (argc > 3 && std::string_view(argv[1]) == "--callgrind") {
    const std::string_view which = argv[2];
    const int count = std::atoi(argv[3]);
    if (which == "prefab") {
      Requests(count);
    } else {
      Acquisitions(count, which == "held");
    }
    return 0;
  }
  Requests(kMost);
  Acquisitions(kMost, false);
  Acquisitions(kMost, true);
}
