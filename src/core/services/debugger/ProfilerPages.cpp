/*
 * Shows memory use and the state of the object pools. The heap and pool pages read their figures
 * anew in every frame, while a memory page walks the open packages and the scenes only when its
 * button is pressed, and keeps the result until the next press. The sizes are estimates: pixel or
 * text data for assets, and the object alone for scene objects and behaviours.
 */
#include <malloc.h>

#include "core/framework/ObjectPoolComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/loading/ResourceLoader.h"
#include "core/services/debugger/DebuggerComponent.h"
#include "core/services/debugger/DebuggerPages.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

constexpr std::string_view kEveryKind = "All";
constexpr size_t kShowSampleCount = 300;

// The comparison covers kind, name and size in that order, and TakeSample counts samples that are
// equal in all three as duplicates.
struct Sample {
  std::string Kind;
  std::string Name;
  size_t Size = 0;

  auto operator<=>(const Sample&) const = default;
};

// Rounds up: 1 byte and 1024 bytes both read as 1 KB, 1025 as 2 KB, and 0 stays 0.
std::string SizeText(size_t bytes) { return Format("{0:N0} KB", (bytes + 1023) / 1024); }

// Of an object on the heap, without what it points to.
template <class T>
size_t OwnSize(const T& object) {
  // The cast to void gives the start of the complete object, which malloc_usable_size needs. The
  // address of a base class may lie inside the block.
  return malloc_usable_size(const_cast<void*>(dynamic_cast<const void*>(&object)));
}

size_t DataSize(const Ref<Asset>& asset) {
  // Four bytes a pixel, so 1024 x 512 counts as 2,048 KB. Starting with a size_t keeps the product
  // from overflowing an int.
  if (const auto texture = asset.As<Texture>()) return size_t{4} * texture->Width() * texture->Height();
  if (const auto text = asset.As<TextAsset>()) return text->Text().size();
  return 0;
}

void SampleAssets(std::vector<Sample>& samples) {
  ObjectPool<ResourceObject>& packages = GameCore::Resource().Loader().ResourcePool();
  for (const ObjectInfo& info : packages.GetAllObjectInfos()) {
    // Spawn holds the package while its assets are read, and Unspawn below gives it back. Leaving
    // the loop body in between would keep it held.
    const Ref<ResourceObject> resource = packages.Spawn(info.Name);
    if (!resource) continue;
    for (const Ref<Asset>& asset : resource->Package->LoadedAssets()) {
      const Asset& object = *asset;
      samples.push_back({TypeName(typeid(object)), asset->Name, DataSize(asset)});
    }
    packages.Unspawn(resource);
  }
}

void SampleTree(const SceneObject& object, std::vector<Sample>& samples) {
  samples.push_back({"SceneObject", object.Name(), sizeof object});
  for (const Handle<Behaviour>& behaviour : object.GetComponents<Behaviour>()) {
    samples.push_back({"Behaviour", object.Name(), OwnSize(*behaviour)});
  }
  for (const auto& child : object.ChildSpan()) SampleTree(*child, samples);
}

// The objects of one kind in the scenes and in the open packages, as of the last sample.
class MemoryWindow final : public IDebuggerWindow {
 public:
  explicit MemoryWindow(std::string_view kind) : m_Kind(kind) {}

  void OnDraw(DebuggerGui& gui) override {
    gui.NewLine();
    if (gui.Button(Format("Take Sample for {0}", m_Kind))) TakeSample();
    if (m_Summary.empty()) return;
    gui.Heading(m_Summary);
    gui.BeginScroll();
    for (const Sample& sample : m_Samples)
      gui.Item(sample.Name, Format("{0}, {1}", sample.Kind, SizeText(sample.Size)));
  }

 private:
  void TakeSample() {
    m_Samples.clear();
    SampleAssets(m_Samples);
    for (const Handle<Scene>& scene : SceneTree::Instance().Scenes()) {
      for (const Handle<SceneObject>& root : scene->Roots()) SampleTree(*root, m_Samples);
    }
    // Kinds are compared as text, so a page's kind must equal the name that the samples carry.
    std::erase_if(m_Samples, [this](const Sample& sample) { return m_Kind != kEveryKind && sample.Kind != m_Kind; });
    std::ranges::stable_sort(m_Samples, std::greater(), &Sample::Size);

    size_t totalSize = 0;
    for (const Sample& sample : m_Samples) totalSize += sample.Size;
    // Counts the copies beyond the first: five samples of which three are equal make a set of
    // three, hence two.
    const size_t duplicates = m_Samples.size() - std::set(m_Samples.begin(), m_Samples.end()).size();
    m_Summary = Format("{0} objects ({1}), of which {2} might be duplicated.", m_Samples.size(), SizeText(totalSize),
                       duplicates);
    // Cut only now, so that the summary covers every sample while the list keeps the 300 largest.
    m_Samples.resize(std::min(m_Samples.size(), kShowSampleCount));
  }

  std::string m_Kind;
  std::string m_Summary;
  std::vector<Sample> m_Samples;
};

void DrawSummary(DebuggerGui& gui) {
  const struct mallinfo2 heap = mallinfo2();
  // hblkhd is the memory that malloc maps directly. It lies outside the arena figures, so it is
  // added to both lines.
  gui.Item("Heap In Use", SizeText(heap.uordblks + heap.hblkhd));
  gui.Item("Heap Reserved", SizeText(heap.arena + heap.hblkhd));
}

std::string LimitText(float seconds) {
  return seconds >= ObjectPoolLimits::kNever ? "Never" : Format("{0} s", seconds);
}

void DrawObjectPools(DebuggerGui& gui) {
  for (const Ref<ObjectPoolBase>& pool : GameCore::ObjectPool().GetAllObjectPools(/*sort=*/true)) {
    gui.Heading(pool->FullName());
    gui.Item("Count", pool->Count());
    gui.Item("Can Release Count", pool->CanReleaseCount());
    gui.Item("Capacity", pool->Capacity());
    gui.Item("Expire Time", LimitText(pool->ExpireTime()));
    gui.Item("Priority", pool->Priority());
  }
}

}  // namespace

void RegisterProfilerPages(DebuggerManager& debugger) {
  debugger.RegisterDebuggerWindow("Profiler/Summary", MakeRef<SimpleDebuggerWindow>(DrawSummary));
  for (const std::string_view kind :
       std::initializer_list<std::string_view>{kEveryKind, "Texture", "Mesh", "Material", "AnimationClip", "AudioClip",
                                               "Font", "SceneObject", "Behaviour"}) {
    debugger.RegisterDebuggerWindow(Format("Profiler/Memory/{0}", kind), MakeRef<MemoryWindow>(kind));
  }
  // Checked once, at registration: without the component there is no pool page.
  if (GameComponentManager::GetComponent<ObjectPoolComponent>()) {
    debugger.RegisterDebuggerWindow("Profiler/Object Pool", MakeRef<SimpleDebuggerWindow>(DrawObjectPools));
  }
}

}  // namespace velmora
