// The experience, funds and board posts that a journey gives the online player's alliance.
#include "base/Strings.h"
#include "data/rows/DRLordhead.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/Allies.h"
#include "sandbox/features/LeagueAffairs.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// `league-exp GAIN [ally]`: the online player, or with `ally` the first of his allies, earns experience for the
// alliance. `league-funds AMOUNT`: its funds grow.
void GainExp(Player& player, const Realm::Words& words) {
  League* league = FindLeague(player, player.Info.LeagueId);
  if (!league) return;
  const int gain = Parse<int>(words.at(0));
  const bool byAlly = words.size() > 1 && words[1] == "ally";
  const auto& allies = player.GetRealm().State<Allies>().Ids;
  Require(!byAlly || !allies.empty(), "The player has no ally to earn it.");
  league->TodayExpOf[byAlly ? allies.front() : player.Id()] += gain;
  AddLeagueExp(player, *league, gain);
}

void GainFunds(Player& player, const Realm::Words& words) {
  League* league = FindLeague(player, player.Info.LeagueId);
  if (!league) return;
  const int amount = Parse<int>(words.at(0));
  league->Info.Money += amount;
  league->TodayCoin += amount;
  PushToMembers(player, *league, league->Info);
}

// board-post NAME [times=K] TEXT...: a captain of that name, in no alliance, writes the text K times over on the online
// player's board, past every bound that the board puts on a client's post. NAME and TEXT may carry any bytes
// (sandbox/HostileWords.h); the post reaches every member at once, as a post does.
void HostilePost(Player& player, const Realm::Words& words) {
  constexpr int64_t kHostileWriterId = 980001;
  Require(words.size() >= 2, "Say who writes and what.");
  League& board = OwnLeague(player);
  int64_t times = 1;
  size_t first = 1;
  if (words[1].starts_with("times=")) {
    times = std::clamp<int64_t>(Parse<int64_t>(words[1].substr(6)), 0, 64 << 20);
    ++first;
  }
  std::vector<std::string> text;
  for (size_t i = first; i < words.size(); ++i) text.push_back(Unescape(words[i]));
  const std::string once = velmora::Join(text, " ");
  std::string message;
  message.reserve(once.size() * static_cast<size_t>(times));
  for (int64_t i = 0; i < times; ++i) message += once;
  NsDiplomaticMessages added({.LeagueId = board.Info.LeagueId});
  added.UserMsgs.push_back(PbUserDiplomaticMessages({.Uid = kHostileWriterId,
                                                     .Name = Unescape(words[0]),
                                                     .Icon = Rows<DRLordhead>().front().Id,
                                                     .Message = std::move(message),
                                                     .Ticks = FreeTicks(board.Board, player.Now())}));
  board.Board.UserMsgs.push_back(added.UserMsgs.back());
  PushToMembers(player, board, added);
}

}  // namespace VELMORA_UNITY_ID

void RegisterLeagueAffairsCommands(Realm& realm) {
  realm.Command("league-exp", GainExp);
  realm.Command("league-funds", GainFunds);
  realm.Command("board-post", HostilePost);
}

}  // namespace velmora::sandbox
