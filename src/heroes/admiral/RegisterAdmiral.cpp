#include "heroes/admiral/RegisterAdmiral.h"

#include "heroes/admiral/AdmiralAttrMainFormController.h"
#include "heroes/admiral/AdmiralMainFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterAdmiral() {
  FormControllers().Add<AdmiralMainFormController>();
  FormControllers().Add<AdmiralAttrMainFormController>();
}

}  // namespace velmora
