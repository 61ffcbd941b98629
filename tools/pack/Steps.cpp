/*
 * Runs the whole pack and holds its first step and the one that writes the packages. The steps
 * talk through the Build alone: early ones fill its assets, WritePackages groups them into files,
 * and WriteResourceLists reads the result.
 */
#include "pack/Steps.h"

#include "base/Format.h"

namespace velmora::pack {

bool Pack(Build& build) {
  const auto steps = {
      AddFiles,         //
      ExpandTemplates,  //
      AddTexts,         //
      AddPictures,      //
      AddTables,        //
      AddSounds,        //
      AddWorld,         //
      WritePackages,    //
      WriteResourceLists,
  };
  // A reported error does not stop the later steps, so one run can show several problems.
  for (const auto step : steps) step(build);
  return !build.HasFailed();
}

void AddFiles(Build& build) {
  const std::pair<const char*, const char*> roots[] = {{"templates", "Assets/Res/UI/UIForms/"},
                                                       {"prefabs", "Assets/Res/Prefabs/"},
                                                       {"shaders", "Assets/Res/Shaders/"},
                                                       {"res", "Assets/Res/"}};
  for (const auto& [kind, root] : roots) {
    for (const Source& source : build.Sources(kind)) {
      // The feature picks the package but is not in the name: "templates/city/Hall.prefab" becomes
      // "Assets/Res/UI/UIForms/Hall.prefab" in package "city".
      build.Add(AssetName(root, source.Rest), {source.Package(), Kind::File, source.Origin, source.Read()});
    }
  }
  for (const Source& source : build.Sources("builtin")) {
    // Folder and extension are dropped, so these files need distinct stems.
    build.Add(source.File.stem(), {std::string(kBuiltinPackage), Kind::File, source.Origin, source.Read()});
  }
}

void WritePackages(Build& build) {
  using namespace package_format;
  std::map<std::string, WrittenPackage> packages;
  // Assets come sorted by name, so equal content gives equal bytes.
  for (const auto& [name, asset] : build.Assets) {
    WrittenPackage& package = packages[asset.Package];
    if (package.Bytes.empty()) Put(package.Bytes, kMagic);
    Put(package.Bytes, asset.Type);
    for (const std::string* run : {&name, &asset.Origin, &asset.Bytes}) PutRun(package.Bytes, *run);
    package.AssetNames.push_back(name);
  }

  for (auto& [name, package] : packages) {
    package.Name = name;
    build.WriteOutput(name + (name == kBuiltinPackage ? ".pak" : ".dat"), package.Bytes);
    // The move empties the package, so it comes after the write.
    if (name != kBuiltinPackage) build.Packages.push_back(std::move(package));
  }
}

}  // namespace velmora::pack
