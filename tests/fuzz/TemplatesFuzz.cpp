// A template either loads, and can then be copied and laid out, or is refused with an error.
#include <cstdint>

#include "base/AppStatic.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/TemplateNode.h"
#include "engine/ui/Canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  try {
    const auto prefab = Prefab::FromText({reinterpret_cast<const char*>(data), size});
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    prefab->Instantiate(canvas);
    Canvas::UpdateAll();
  } catch (const TemplateError&) {
  }
  ResetAppStatics();
  return 0;
}
