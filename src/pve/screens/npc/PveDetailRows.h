#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace velmora {

// One line of a bonus or attribute list in a copy of a row template: what it is, and what is added to it.
class AttributeItem {
 public:
  void Init(const Handle<SceneObject>& view);
  void OnShowAttDesc(const std::string& desc, const std::string& addDesc, bool isAdd);
  void ClearAttributeItemUI();

 private:
  static constexpr const char* kPercent = "%";
  Handle<SceneObject> m_Obj;
};

}  // namespace velmora
