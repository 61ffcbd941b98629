// Where several models hear one message, the later ones may read what the earlier ones have just stored, so the order
// of the model list is behaviour.
#include <gmock/gmock.h>

#include "base/Exception.h"
#include "core/framework/GameModel.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/PBTypeDB.h"
#include "models/ModelManager.h"
#include "models/support/ModelFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class SharedMessagesTest : public ModelFixture {};

TEST_F(SharedMessagesTest, ModelsThatShareAMessageHearItInTheOrderOfTheList) {
  LogIn();
  // Keyed by address, since the network helper gives a handler's owner only as an untyped pointer.
  std::map<const void*, std::string> names;
  for (const auto& model : ModelManager::Models()) {
    const std::string name = TypeName(typeid(*model));
    // The cast to Trackable comes before the address loses its type: a base can sit at another
    // address than the whole object, and the lookup below compares bare addresses. The name keeps
    // what follows the last colon; with no colon, npos + 1 wraps to 0 and keeps it whole.
    names[static_cast<const Trackable*>(model.Get())] = name.substr(name.rfind(':') + 1);
  }
  std::vector<std::string> shared;
  const HotFixNetworkHelper& net = HotfixMain::NetHelper();
  for (const int32_t id : net.HandledMessages()) {
    std::string line;
    int models = 0;
    for (const void* owner : net.HandlersOf(id)) {
      // Owners that are not models are passed over, neither named nor counted.
      if (const auto name = names.find(owner); name != names.end()) {
        line += " " + name->second;
        ++models;
      }
    }
    if (models > 1) shared.push_back(std::string(PBTypeDB::FindType(id)->Name()) + ":" + line);
  }
  // Sorting orders only the messages; within each line the models stay in the order they hear it.
  std::ranges::sort(shared);
  // ElementsAre matches the whole list, so a newly shared message fails here until its line is
  // added.
  EXPECT_THAT(
      shared,
      testing::ElementsAre(
          "NsCityChangedPush: CityManager NpcExchangeGoodsManager",
          "NsDailyTimer: UserLeagueMonsterFight DailyMissionModel", "NsLeagueBaseInfo: UserManor League",
          "NsMarchArrive: UserSoldier Staff", "NsRespondUserInfo: UserInfo UserTalent MailList",
          "NsSyncCityDetail: CityManager NpcExchangeGoodsManager",
          "NsSyncExploration: ForceManager CityManager NpcExchangeGoodsManager Wallet Inventory",
          "NsTrade: NpcExchangeGoodsManager Wallet Inventory", "NsTrainingComplete: UserSoldier ProduceSoldierModel"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
