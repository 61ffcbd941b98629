// Other players' and alliances' names, in the records of the lists that show them: a byte chooses the list, and the
// rest is the server's answer, which comes while the list is open.
#include <functional>

#include "ShownToPlayer.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueServices.h"
#include "messages/Legion.h"
#include "messages/Ranking.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/params/LeagueParams.h"
#include "ui/ids/social/Alliance.h"
#include "ui/ids/social/Ranking.h"

namespace velmora {
namespace {

using Answer = std::function<void(std::string_view)>;

template <class Message>
Answer AnswerOf(void (*patch)(Message&) = nullptr) {
  // Bytes that encode no message still give a random one seeded by them, so a reply is delivered
  // either way. The patch has to run before Deliver, which sends the message's bytes through a
  // fresh copy.
  return [patch](std::string_view bytes) {
    auto message = fuzz::Read<Message>(bytes);
    if (patch) patch(message);
    fuzz::ShownToPlayer::Deliver(message);
  };
}

template <class Message>
void OfOwnLeague(Message& message) {
  // Looked up at each reply, not when the table is built, so the id is the one the model holds at
  // that moment.
  message.Id = ModelManager::Get<League>().LeagueId;
}

struct List {
  FormId Form;
  UserData Param;
  Answer Reply;
};

const List& Choose(uint8_t byte) {
  static const List kLists[] = {
      {UIFormId::Rank, {}, AnswerOf<Msg::NsRankingListInfoPersonal>()},
      {UIFormId::Rank, {}, AnswerOf<Msg::NsRankingListInfoLeague>()},
      {UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Member},
       AnswerOf<Msg::NsLeagueMembers>(&OfOwnLeague)},
      {UIFormId::LeagueApplicantList, {}, AnswerOf<Msg::NsLeagueApplicants>(&OfOwnLeague)},
      {UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::Help}, AnswerOf<Msg::NsLeagueHelpList>()},
      {UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::War}, AnswerOf<Msg::NsSyncLegion>()},
  };
  // Every byte picks an entry: with six of them, 7 gives index 1, and an empty input reads as 0,
  // the first. Adding an entry changes which list a saved input chooses.
  return kLists[byte % std::size(kLists)];
}

}  // namespace
}  // namespace velmora

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  fuzz::ShownToPlayer& client = fuzz::TheClient();

  fuzz::Pieces input({reinterpret_cast<const char*>(data), size});
  const List& list = Choose(input.Byte());
  const std::string_view answer = input.Rest();
  client.Play([&] {
    // Open returns only once the form is open and half a second has passed, so the answer meets a
    // screen already waiting for it.
    client.Open(list.Form, list.Param);
    list.Reply(answer);
    client.m_Player.Advance(1);
  });
  return 0;
}
