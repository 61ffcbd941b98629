#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace velmora {

class Text;

// A line of a level and a value, over an object that its owner has made.
class SoliderInfo : public Trackable {
 public:
  // Shows the object.
  void Init(const Handle<SceneObject>& go);
  void SetSoliderInfo(const std::string& level, const std::string& value);
  // Destroys the object; the line is not to be used again.
  void CloseUI();

 private:
  Handle<SceneObject> m_Obj;
  Handle<Text> m_SoliderLevelText;
  Handle<Text> m_SoliderLevelValue;
};

}  // namespace velmora
