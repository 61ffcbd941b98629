#pragma once

#include <vector>

#include "core/framework/GameModel.h"
#include "messages/Activity.h"

namespace velmora {

// Whether the activity centre should open by itself for the first week's gifts. The progress in that activity is
// ActivityDataModel's; no message fills this model.
class SevenDayWelfareModel : public GameModel {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcGetSevenDayWelfare(int32_t activityId, int32_t welfareId);

  int Day = 1;
  std::vector<Msg::PbSevenDayWelfare> Welfares;
  bool IsCanReward = false;
  bool IsPopActivityCenter = false;

 protected:
  void OnClear() override { *this = {}; }
};

}  // namespace velmora
