#include "heroes/college/ConditionRow.h"

#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"

namespace velmora {

// The resource rows and the earlier-research rows are views of different types that share these keys, so the row
// finds them by name.
ConditionRow::ConditionRow(const Handle<SceneObject>& row) {
  const auto rc = row ? row->GetComponent<ReferenceCollector>() : Handle<ReferenceCollector>();
  if (!rc) return;
  Static_Txt = rc->Get<Text>("Static_Txt");
  Num_Txt = rc->Get<Text>("Num_Txt");
  Flag_GO = rc->Get("Flag_GO");
  GoTo_Btn = rc->Get<CommonButton>("GoTo_Btn");
  GoTo_Txt = rc->Get<Text>("GoTo_Txt");
}

}  // namespace velmora
