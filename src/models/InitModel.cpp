/*
 * Records that the server has finished the login sync, then announces it to listeners and
 * analytics.
 */
#include "models/InitModel.h"

#include "platform/Analytics.h"

namespace velmora {

void InitModel::On(const Msg::NsSyncGameInit&) {
  // Set before the event, so that a listener asking IsGameInitFinish gets true.
  m_IsGameInitFinish = true;
  EAGameInitFinish::Fire();
  Analytics::SendEventWithReachability("custom_game_init_finish");
}

}  // namespace velmora
