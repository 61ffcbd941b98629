#pragma once

#include <string>

#include "engine/prefab/ReferenceCollector.h"

namespace velmora {

class RectTransform;

// The places of a form that tutorial steps point at: the keyed elements below one node of its template.
class GuideNodeMgr : public Trackable {
 public:
  explicit GuideNodeMgr(const Handle<SceneObject>& go) : GO(go), RC(go->GetOrAddComponent<ReferenceCollector>()) {
    RC->Refresh();
  }

  // Logs a missing anchor.
  Handle<RectTransform> GetNode(std::string_view nodeName) const;
  // For an anchor that the form makes at run time.
  void AddNode(std::string name, const Handle<SceneObject>& node) { RC->Add(std::move(name), node); }
  // For an anchor that moves to another object each time the form fills itself (the first card of a list).
  void SetNode(std::string_view name, const Handle<SceneObject>& node);

  static void UICameraTweenToBuilding(int buildingType);

  const Handle<SceneObject> GO;
  const Handle<ReferenceCollector> RC;
};

}  // namespace velmora
