// The least that lets a client through its login: answers to the initial sync and to what it asks unprompted. A feature
// that wants to say more handles the request with On.
#include "base/Random.h"
#include "data/rows/DRKingcity.h"
#include "messages/CruiseLiner.h"
#include "messages/Daily.h"
#include "messages/Investigation.h"
#include "messages/KingCity.h"
#include "messages/League.h"
#include "messages/MapSign.h"
#include "messages/MonsterCharge.h"
#include "messages/Notice.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kKingCityAtPeace = 1;

// Request serves only to pick the message to be answered. The answer is default-built, so it
// carries whatever its fields start with and nothing of the player.
template <class Request, class Answer>
void AnswerEmpty(Realm& realm) {
  realm.ByDefault([](Player&, const Request&) { return Answer(); });
}

// KingCity.cpp takes the same request with On, so this plain answer stands only where that feature
// is not registered. It names no king.
NsKingCityInfo KingCitiesAtPeace(Player& player, const NcKingCityInfo&) {
  NsKingCityInfo answer;
  for (const DRKingcity& city : Rows<DRKingcity>()) {
    // Peace is counted from the moment of asking, so the client always sees a whole day of it
    // ahead, however often it asks.
    answer.Info.push_back(PbKingCityInfo(
        {.KingCityId = city.Id, .State = kKingCityAtPeace, .BeginTime = player.Now(), .KeepTime = kTicksPerDay}));
  }
  return answer;
}

}  // namespace VELMORA_UNITY_ID

void RegisterInitialSync(Realm& realm) {
  realm.ByDefault(KingCitiesAtPeace);
  realm.ByDefault(
      [](Player&, const NcGetDailyTourCity&) { return NsDailyTourCity({.StartTime = -1, .CompleteTime = -1}); });
  // The mission data is set to a blank record rather than left out of the answer.
  realm.ByDefault([](Player&, const NcGetDailyMission&) { return NsDailyMission({.Data = PbDailyMissionData()}); });

  AnswerEmpty<NcInitMapSigns, NsInitMapSigns>(realm);
  AnswerEmpty<NcReqPartInfo, NsRespondPartInfo>(realm);
  AnswerEmpty<NcReqPartList, NsRespondPartList>(realm);
  AnswerEmpty<NcMonsterCharge, NsInitMonsterCharge>(realm);
  AnswerEmpty<NcInitQuestionnaire, NsInitQuestionnaire>(realm);
  AnswerEmpty<NcSyncUserLeague, NsSyncUserLeague>(realm);
  AnswerEmpty<NcInitRegister, NsInitRegister>(realm);
  // The handler returns nothing: the request is taken and no message is made for it.
  realm.ByDefault([](Player&, const NcRevertPropGift&) {});
  AnswerEmpty<NcGetPropGift, NsPropGift>(realm);
  AnswerEmpty<NcInvestigationReportMessage, NsInvestigationReportMessage>(realm);
  AnswerEmpty<NcGetCruiseLiner, NsSyncCruiseLiner>(realm);
  AnswerEmpty<NcInitActivityCenter, NsInitActivityCenter>(realm);

  // NsSyncGameInit is pushed before Entered is raised, because listeners push their own state on
  // that event, as the king city does with its ranks and packs, and those messages are to follow
  // the initial sync.
  realm.On([](Player& player, const NcSyncGameInit&) {
    player.Push(NsSyncGameInit());
    player.GetRealm().Raise(player, Entered{});
  });
}

}  // namespace velmora::sandbox
