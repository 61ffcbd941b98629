#include "social/ranking/RegisterRanking.h"

#include "social/ranking/RankFormController.h"
#include "social/ranking/RankPopFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterRanking() {
  FormControllers().Add<RankFormController>();
  FormControllers().Add<RankPopFormController>();
}

}  // namespace velmora
