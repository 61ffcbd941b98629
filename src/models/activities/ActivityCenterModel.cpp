/*
 * Sends the activity centre's request; the list itself is filled by NsInitActivityCenter.
 */
#include "models/activities/ActivityCenterModel.h"

#include "models/RequestLayer.h"

namespace velmora {

void ActivityCenterModel::NcInitActivityCenter() { SendRequest(Msg::NcInitActivityCenter()); }

}  // namespace velmora
