#include "engine/app/Composition.h"

// The engine's composition root: what the lower floors of the engine ask of the higher ones, which they do not see.

#include "engine/assets/AssetPackage.h"
#include "engine/audio/AudioClip.h"
#include "engine/prefab/PackedTemplate.h"
#include "engine/prefab/Prefab.h"
#include "engine/render/Material.h"

namespace velmora {
namespace {

// The kinds of asset that the packages unpack without knowing them.
AssetMakers EngineAssetMakers() {
  AssetMakers makers;
  makers.ByExtension[".mat"] = [](const TextAsset& source) { return Material::FromText(source.Text(), source.Origin); };
  makers.ByExtension[".prefab"] = [](const TextAsset& source) {
    return Prefab::FromText(source.Text(), source.Origin);
  };
  makers.Sound = [](std::string_view bytes) -> Ref<Asset> {
    const auto length = package_format::Take<float>(bytes);
    return MakeRef<AudioClip>(std::string(bytes), length);
  };
  makers.Template = [](std::string_view bytes, const std::string& origin) -> Ref<Asset> {
    return Prefab::FromPacked(bytes, origin);
  };
  makers.TemplateSource = &PackedTemplate::SourceOf;
  return makers;
}

}  // namespace

void ComposeEngine() { AssetKinds::Compose(EngineAssetMakers()); }

}  // namespace velmora
