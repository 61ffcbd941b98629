#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class CommonButton;
class Text;

// What every condition row of a research shows, a resource's as an earlier research's: what it asks, how much, whether
// it is short, and the way to what is missing. A row without its collector, or without one of them, leaves it empty.
struct ConditionRow {
  explicit ConditionRow(const Handle<SceneObject>& row);

  Handle<Text> Static_Txt;
  Handle<Text> Num_Txt;
  Handle<SceneObject> Flag_GO;
  Handle<CommonButton> GoTo_Btn;
  Handle<Text> GoTo_Txt;
};

}  // namespace velmora
