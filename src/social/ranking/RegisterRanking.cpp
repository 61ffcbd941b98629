/*
 * Registers the two ranking forms with the form controllers and, once started, listens for arrived
 * rankings and refocuses the ranking form with the type of the one that came.
 */
#include "social/ranking/RegisterRanking.h"

#include "models/ranking/RankModel.h"
#include "social/ranking/RankFormController.h"
#include "social/ranking/RankPopFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/social/Ranking.h"

namespace velmora {
namespace {

void OnRankArrived(const RankModel::EARankArrived& arrived) {
  UIExtension::RefocusUIForm(UIFormId::Rank, arrived.RankType);
}

}  // namespace

void RegisterRanking() {
  FormControllers().Add<RankFormController>();
  FormControllers().Add<RankPopFormController>();
}

void StartRanking() { RankModel::EARankArrived::Subscribe(&OnRankArrived); }

}  // namespace velmora
