/*
 * Adds the notice list's controller to the shared registry of form controllers.
 */
#include "account/notices/RegisterAccountNotices.h"

#include "account/notices/GameNoticeFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterAccountNotices() { FormControllers().Add<GameNoticeFormController>(); }

}  // namespace velmora
