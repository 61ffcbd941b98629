#include "base/Format.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/PackedTemplate.h"
#include "engine/prefab/Theme.h"
#include "pack/Steps.h"
#include "pack/Views.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

constexpr std::string_view kTemplateExtension = ".prefab";

bool IsTemplate(std::string_view name, const PackedAsset& asset) {
  return asset.Type == Kind::File && name.ends_with(kTemplateExtension);
}

// The expander finds the theme and the included templates in the asset library, as the client's does. For the length
// of the step it holds the build's sources, and nothing that was there before or is read meanwhile stays after it.
class SourcesInLibrary {
 public:
  explicit SourcesInLibrary(const Build& build) : m_Saved(AssetLibrary::Instance()) {
    AssetLibrary& library = AssetLibrary::Instance();
    library = {};
    for (const auto& [name, asset] : build.Assets) {
      if (asset.Type != Kind::File) continue;
      auto source = MakeRef<TextAsset>(asset.Bytes);
      source->Name = name;
      source->Origin = asset.Origin;
      library.Add(name, std::move(source));
    }
    Theme::ForgetShared();
  }
  SourcesInLibrary(const SourcesInLibrary&) = delete;
  SourcesInLibrary& operator=(const SourcesInLibrary&) = delete;

  ~SourcesInLibrary() {
    AssetLibrary::Instance() = m_Saved;
    Theme::ForgetShared();
  }

 private:
  const AssetLibrary m_Saved;
};

// The files that went in besides the template itself, as the library holds them: the templates already expanded in
// this step hold their packed form in the build.
std::vector<PackedTemplate::Input> InputsOf(const ExpandedTemplate& expanded) {
  std::vector<PackedTemplate::Input> inputs;
  for (const auto* names : {&Theme::Shared().Files(), &expanded.Included}) {
    for (const std::string& name : *names) {
      const auto digest = AssetLibrary::Instance().FindDigest(name);
      if (!digest) throw ClientCoreException(Format("'{0}' is not among the sources.", name));
      inputs.push_back({name, *digest});
    }
  }
  return inputs;
}

}  // namespace VELMORA_UNITY_ID

void ExpandTemplates(Build& build) {
  const SourcesInLibrary sources(build);
  for (auto& [name, asset] : build.Assets) {
    if (!IsTemplate(name, asset)) continue;
    try {
      const ExpandedTemplate expanded = ExpandTemplate(asset.Origin, asset.Bytes);
      asset.Bytes = PackedTemplate::Write(expanded, asset.Bytes, InputsOf(expanded));
      asset.Type = Kind::Template;
    } catch (const std::exception& error) {
      build.Error(asset.Origin, error.what());
    }
  }
}

}  // namespace velmora::pack

namespace velmora::pack {

void WriteTemplateViews(Build& build, const std::filesystem::path& folder) {
  AddFiles(build);
  const SourcesInLibrary sources(build);
  std::vector<ViewSource> views;
  for (const auto& [kind, headers] : {std::pair{"templates", "views"}, std::pair{"prefabs", "views/prefabs"},
                                      std::pair{"builtin", "views/builtin"}}) {
    for (const Source& source : build.Sources(kind)) {
      if (!source.File.string().ends_with(kTemplateExtension)) continue;
      const std::string below =
          std::filesystem::path(source.File).lexically_relative(build.Settings.Project / "content" / kind).string();
      views.push_back({source.Origin, below, source.Rest, headers, source.Read()});
    }
  }
  WriteViews(views, folder, build);
}

}  // namespace velmora::pack
