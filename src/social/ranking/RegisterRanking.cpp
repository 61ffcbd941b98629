#include "social/ranking/RegisterRanking.h"

#include "ui/UIFormController.h"

namespace velmora {

void RegisterRanking() {}

}  // namespace velmora
