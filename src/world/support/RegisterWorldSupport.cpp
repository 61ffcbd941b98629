/*
 * Adds the four forms for reinforcing allies and sending them transports to the form controllers;
 * a form added to this folder needs its own line here.
 */
#include "world/support/RegisterWorldSupport.h"

#include "ui/UIFormController.h"
#include "world/support/ReinforeLeagueInfoFormController.h"
#include "world/support/ReinforeRecallFormController.h"
#include "world/support/TransportMarchFormController.h"
#include "world/support/TransportMembersFormController.h"

namespace velmora {

void RegisterWorldSupport() {
  FormControllers().Add<ReinforeLeagueInfoFormController>();
  FormControllers().Add<ReinforeRecallFormController>();
  FormControllers().Add<TransportMarchFormController>();
  FormControllers().Add<TransportMembersFormController>();
}

}  // namespace velmora
