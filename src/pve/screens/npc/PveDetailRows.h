#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/widgets/ListRows.h"

namespace velmora {

// One line of a bonus or attribute list in a copy of a row template: what it is, and what is added to it.
class AttributeItem : public ListRow {
 public:
  explicit AttributeItem(ListCell& cell);
  void OnShowAttDesc(const std::string& desc, const std::string& addDesc, bool isAdd);

 private:
  static constexpr const char* kPercent = "%";
};

}  // namespace velmora
