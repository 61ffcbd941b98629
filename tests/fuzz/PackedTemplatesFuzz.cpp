// A template as the pack step writes it is either refused, or reads back the same once written again, and then either
// builds, can be copied and laid out, or is refused with an error, as a template read from its source would be.
// The seeds are what the packer makes of the seeds of fuzz_templates, without the list of files that went in; a new
// version of the packed form needs them made again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ContentPackages.h"
#include "base/AppStatic.h"
#include "core/widgets/CoreWidgets.h"
#include "engine/app/Composition.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/AssetPackage.h"
#include "engine/prefab/PackedTemplate.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/WidgetComponents.h"

namespace {

using namespace velmora;

bool Same(const TemplateNode& one, const TemplateNode& other) {
  const auto sameAttribute = [](const TemplateAttribute& a, const TemplateAttribute& b) {
    return a.Name == b.Name && a.Value == b.Value && a.Position.ToString() == b.Position.ToString() &&
           a.FromStyle == b.FromStyle;
  };
  return one.Tag == other.Tag && one.Position.ToString() == other.Position.ToString() &&
         std::ranges::equal(one.Attributes, other.Attributes, sameAttribute) &&
         std::ranges::equal(one.Children, other.Children, Same);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<Ref<AssetPackage>> kPackages = ReadContentPackages();
  PackedTemplate packed;
  try {
    packed = PackedTemplate::Read({reinterpret_cast<const char*>(data), size});
  } catch (const FormatError&) {
    return -1;
  }
  // Written again without the files it names, which the library would not hold, so that the tree itself is built.
  const std::string again = PackedTemplate::Write(packed.Expanded, packed.Source, {});
  const PackedTemplate reread = PackedTemplate::Read(again);
  if (!Same(reread.Expanded.Root, packed.Expanded.Root) ||
      reread.Expanded.Colors.AllColors() != packed.Expanded.Colors.AllColors() || reread.Source != packed.Source) {
    std::abort();
  }

  ComposeEngine();
  for (const Ref<AssetPackage>& package : kPackages) AssetLibrary::Instance().Mount(package);
  RegisterCoreWidgets();
  RegisterWidgetComponents();
  bool isAccepted = true;
  try {
    const auto prefab = Prefab::FromPacked(again, "fuzz.prefab");
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    prefab->Instantiate(canvas);
    Canvas::UpdateAll();
  } catch (const TemplateError&) {
    isAccepted = false;
  }
  ResetAppStatics();
  return isAccepted ? 0 : -1;
}
