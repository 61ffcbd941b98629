/*
 * Sends the request for one gift of a seven-day activity, and changes nothing in the model.
 */
#include "models/activities/SevenDayWelfareModel.h"

#include "models/RequestLayer.h"

namespace velmora {

void SevenDayWelfareModel::NcGetSevenDayWelfare(int32_t activityId, int32_t welfareId) {
  SendRequest(Msg::NcGetSevenDayWelfare({.ActivityId = activityId, .WelfareId = welfareId}));
}

}  // namespace velmora
