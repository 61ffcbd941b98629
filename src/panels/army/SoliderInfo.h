#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "ui/widgets/ListRows.h"

namespace velmora {

class Text;

// A line of a level and a value, over an object that its owner has made, or a row of a list.
class SoliderInfo : public Trackable {
 public:
  SoliderInfo() = default;
  explicit SoliderInfo(ListCell& cell) { Init(cell.transform()); }

  // Shows the object.
  void Init(const Handle<SceneObject>& go);
  void SetSoliderInfo(const std::string& level, const std::string& value);
  // Destroys the object; the line is not to be used again. Not for a row of a list, which the list keeps.
  void CloseUI();

 private:
  Handle<SceneObject> m_Obj;
  Handle<Text> m_SoliderLevelText;
  Handle<Text> m_SoliderLevelValue;
};

}  // namespace velmora
