#include "heroes/college/RegisterCollege.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterCollege() {}

}  // namespace velmora
