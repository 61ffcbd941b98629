// A template either loads, and can then be copied and laid out, or is refused with an error. Like the game's own, it
// may use the theme's colours, styles and parts, the pictures that come with the program and the shared widgets.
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
#include "engine/prefab/Prefab.h"
#include "engine/prefab/TemplateNode.h"
#include "engine/ui/Canvas.h"
#include "ui/widgets/WidgetComponents.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<Ref<AssetPackage>> kPackages = ReadContentPackages();
  ComposeEngine();
  for (const Ref<AssetPackage>& package : kPackages) AssetLibrary::Instance().Mount(package);
  RegisterCoreWidgets();
  RegisterWidgetComponents();
  bool isAccepted = true;
  try {
    const auto prefab = Prefab::FromText({reinterpret_cast<const char*>(data), size});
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
