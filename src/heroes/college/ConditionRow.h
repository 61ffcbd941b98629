#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

class CommonButton;
class Text;

// What every condition row of a research shows, a resource's as an earlier research's: what it asks, how much, whether
// it is short, and the way to what is missing. The two kinds of row are views of different types, and only a
// resource's has a count.
struct ConditionRow {
  template <class RowView>
  explicit ConditionRow(const RowView& view)
      : Static_Txt(view.Static_Txt), Flag_GO(view.Flag_GO.Object()), GoTo_Btn(view.GoTo_Btn), GoTo_Txt(view.GoTo_Txt) {
    if constexpr (requires { view.Num_Txt; }) Num_Txt = view.Num_Txt;
  }

  Handle<Text> Static_Txt;
  Handle<Text> Num_Txt;
  Handle<SceneObject> Flag_GO;
  Handle<CommonButton> GoTo_Btn;
  Handle<Text> GoTo_Txt;
};

}  // namespace velmora
