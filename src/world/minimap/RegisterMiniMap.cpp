/*
 * Adds the controllers of the mini-map's and the liner's forms to the registry, and links the
 * event that asks for a liner's information to opening the liner's form with its table id.
 */
#include "world/minimap/RegisterMiniMap.h"

#include "core/world/events/SceneEvents.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/world/Minimap.h"
#include "world/minimap/CruiseLinerFormController.h"
#include "world/minimap/MiniMapFormController.h"

namespace velmora {
namespace {

void OnOpenCruiseLiner(const EAOpenCruiseLinerInfoUI& event) {
  UIExtension::OpenUIForm(UIFormId::CruiseLiner, event.TableId);
}

}  // namespace

void RegisterMiniMap() {
  FormControllers().Add<MiniMapFormController>();
  FormControllers().Add<CruiseLinerFormController>();
}

void StartMiniMap() { EAOpenCruiseLinerInfoUI::Subscribe(&OnOpenCruiseLiner); }

}  // namespace velmora
