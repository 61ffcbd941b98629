/*
 * Finds, rebinds and adds the keyed elements that a form keeps in its ReferenceCollector, and
 * turns the city camera to a type of building.
 */
#include "panels/guide/GuideNodeMgr.h"

#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "engine/ui/RectTransform.h"
#include "panels/helpers/UIHelper.h"
#include "panels/items/SLGItemHelper.h"

namespace velmora {

Handle<RectTransform> GuideNodeMgr::GetNode(std::string_view nodeName) const {
  // The guide's steps name their nodes in its table, so the key comes at run time.
  const auto node = RC->Get<RectTransform>(nodeName);
  if (!node) Log::Error("GuideNodeMgr GetNode Is Null {0}", nodeName);
  return node;
}

// Rebinds the first entry with this key, or adds one if there is none, so repeated calls don't
// pile up entries.
void GuideNodeMgr::SetNode(std::string_view name, const Handle<SceneObject>& node) {
  for (ReferenceCollectorData& binding : RC->Data) {
    if (binding.Key == name) {
      binding.BoundObject = node;
      return;
    }
  }
  AddNode(std::string(name), node);
}

void GuideNodeMgr::UICameraTweenToBuilding(int buildingType) {
  // The row is looked up for level 1, whatever level the player's building has.
  const int id = SLGItemHelper::GetBuildingTableIdByLevel(static_cast<Msg::EBuildingType>(buildingType), 1);
  if (const auto surface = TableMgr::GetDataRow<DRBuildingsurface>(id)) UIHelper::LookAtInCity(surface->Buildingtopui);
}

}  // namespace velmora
