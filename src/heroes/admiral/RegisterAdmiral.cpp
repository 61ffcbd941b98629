#include "heroes/admiral/RegisterAdmiral.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterAdmiral() {}

}  // namespace velmora
