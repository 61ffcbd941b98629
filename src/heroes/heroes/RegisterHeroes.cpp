#include "heroes/heroes/RegisterHeroes.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterHeroes() {}

}  // namespace velmora
