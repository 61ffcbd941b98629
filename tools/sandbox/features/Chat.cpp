// The chat service (docs/chat.md), and the credentials for it that the gate hands out. Contents are passed on unread.
#include "messages/Chat.h"

#include <nlohmann/json.hpp>

#include "base/Hex.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "data/TableConst.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/Chat.h"

namespace velmora::sandbox {
// Credentials hands out a token over the game's connection, and WithToken then admits the HTTP
// requests that bear it. Send appends to the one ChatLog that all players share, and Poll and
// History read it back through LinesFor, which drops what Hears says is not for this player. A
// client logs in to the chat to get its cursor, and must join the room or its group before lines
// there reach it or can be sent by it.
inline namespace VELMORA_UNITY_ID {

using Line = ChatLog::Line;

const HttpReply kForbidden{.Status = 403};

struct Chatter {
  // Not saved: every login to the game brings a new one.
  std::string Token;
  // Earlier messages are history; later ones are polled.
  int64_t LoginSequence = 0;
  std::string Room;
  std::string Group;
  VELMORA_SAVED(LoginSequence, Room, Group)
};

std::string Field(const HttpRequest& request, const std::string& name) { return ValueOr(request.Fields, name); }

// A field that is missing or is no number reads as 0, which callers take as not given.
int64_t Number(const HttpRequest& request, const std::string& name) {
  return TryParse<int64_t>(Field(request, name)).value_or(0);
}

// Used for sending as well as reading: a player may write only what he would hear himself.
bool Hears(Player& player, const Line& line) {
  const Chatter& chatter = player.State<Chatter>();
  const std::string id = std::to_string(player.Id());
  if (line.Channel == kUserChannel) return line.From == id || line.To == id;
  if (line.Channel == kRoomChannel) return line.To == chatter.Room;
  // The group that was joined is saved and may be out of date, so the present alliance is compared
  // too. Whoever leaves an alliance stops hearing it at once.
  return line.Channel == kGroupChannel && line.To == chatter.Group && line.To == GroupOf(player);
}

template <class Test>
nlohmann::json LinesFor(Player& player, Test test) {
  auto lines = nlohmann::json::array();
  for (const Line& line : player.GetRealm().State<ChatLog>().Lines) {
    if (!test(line) || !Hears(player, line)) continue;
    // A line marked Broken goes out with a word for its channel, no time, a number for its data
    // and no sender, but under its own sequence number.
    if (line.Broken) {
      lines.push_back({{"seq", line.Sequence}, {"channel", "two"}, {"time", nullptr}, {"data", 7}});
      continue;
    }
    // A told sequence above 0 replaces the number in the answer alone. Selecting lines still goes
    // by the real one.
    lines.push_back({{"seq", line.ToldSequence > 0 ? line.ToldSequence : line.Sequence},
                     {"channel", line.Channel},
                     {"time", line.Time},
                     {"from", line.From},
                     {"to", line.To},
                     {"data", line.Data}});
  }
  return lines;
}

HttpReply Json(const nlohmann::json& answer) {
  // Contents may hold bytes that are not valid UTF-8, at which dump would throw by default. Here
  // they are replaced instead.
  return {answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Serves a request only if it bears its user's token.
template <HttpReply (*Serve)(Player&, const HttpRequest&)>
HttpReply WithToken(Realm& realm, const HttpRequest& request) {
  const auto player = realm.FindPlayer(Number(request, "guid"));
  const std::string token = Field(request, "token");
  // After a login to the game the stored token is empty until Credentials makes one. Without the
  // test for empty, a request with no token would match it.
  return player && !token.empty() && token == player->State<Chatter>().Token ? Serve(*player, request) : kForbidden;
}

HttpReply LogIn(Player& player, const HttpRequest&) {
  // Everything in the log so far becomes history, and polling from this cursor brings only what
  // comes later.
  const int64_t cursor = player.State<Chatter>().LoginSequence = player.GetRealm().State<ChatLog>().LastSequence;
  return Json({{"cursor", cursor}});
}

HttpReply Send(Player& player, const HttpRequest& request) {
  ChatLog& log = player.GetRealm().State<ChatLog>();
  const Line line{.Sequence = log.LastSequence + 1,
                  .Channel = static_cast<int>(Number(request, "channel")),
                  .Time = DateTime(player.Now()).UnixSeconds(),
                  .From = std::to_string(player.Id()),
                  .To = Field(request, "to"),
                  .Data = Field(request, "data")};
  // Refused before the sequence number is taken, so a forbidden line leaves no gap in the log.
  if (!Hears(player, line)) return kForbidden;
  log.LastSequence = line.Sequence;
  log.Lines.push_back(line);
  if (log.Lines.size() > kKeptMessages) log.Lines.erase(log.Lines.begin());
  return {"{}"};
}

HttpReply Poll(Player& player, const HttpRequest& request) {
  const int64_t after = Number(request, "after");
  ChatLog& log = player.GetRealm().State<ChatLog>();
  // The cursor is the last number of the whole log, not of the lines this player heard, so that
  // the next poll skips what was not for him. TextCursor turns it into text for a single answer,
  // as the exchange clears the flag.
  const nlohmann::json cursor = std::exchange(log.TextCursor, false) ? nlohmann::json(std::to_string(log.LastSequence))
                                                                     : nlohmann::json(log.LastSequence);
  return Json({{"cursor", cursor},
               {"messages", LinesFor(player, [after](const Line& line) { return line.Sequence > after; })}});
}

HttpReply History(Player& player, const HttpRequest& request) {
  const int channel = Field(request, "group").empty() ? kUserChannel : kGroupChannel;
  const int64_t before =
      Number(request, "before") > 0 ? Number(request, "before") : player.State<Chatter>().LoginSequence + 1;
  auto lines = LinesFor(player, [&](const Line& line) { return line.Channel == channel && line.Sequence < before; });
  // The newest lines are kept: of 30 with a limit of 20, the first 10 go. A missing limit reads as
  // 0 and leaves none.
  const int64_t surplus = std::ssize(lines) - std::max<int64_t>(0, Number(request, "limit"));
  if (surplus > 0) lines.erase(lines.begin(), lines.begin() + surplus);
  return Json({{"messages", lines}});
}

HttpReply JoinRoom(Realm& realm, const HttpRequest& request) {
  const auto player = realm.FindPlayer(Number(request, "guid"));
  if (!player || Field(request, "grid") != kWorldRoom) return kForbidden;
  player->State<Chatter>().Room = kWorldRoom;
  return {"{}"};
}

HttpReply JoinGroup(Realm& realm, const HttpRequest& request) {
  const auto player = realm.FindPlayer(Number(request, "guids"));
  if (!player || Field(request, "ggid") != GroupOf(*player)) return kForbidden;
  player->State<Chatter>().Group = GroupOf(*player);
  return {"{}"};
}

NsOmMsgBindAccount Credentials(Player& player, const NcOmMsgBindAccount&) {
  std::string& token = player.State<Chatter>().Token;
  // Asking again during the same login gives the same token, so a chat session already open keeps
  // working.
  if (token.empty()) token = NewGuid();
  return NsOmMsgBindAccount({.Token = token,
                             .PublicKey = NewGuid(),
                             .LeagueChannelId = GroupOf(player),
                             .WorldChannelId = kWorldRoom,
                             .WorldChannelType = "public"});
}

// Only a line to the world costs, as the chat shows the price on that channel alone.
void PayForMessage(Player& player, const NcOmMsgChannelCurrencyCost& request) {
  Require(request.ChannelType == EOmMsgChannelType::World, "Only a line to the world costs.");
  Charge(player, EMoneyType::MtDiamond, GetIntConst(TableConst::WorldChatDiamonds));
}

}  // namespace VELMORA_UNITY_ID

// The name of the alliance's channel, such as league12, by which credentials, joining and hearing
// all know it. An id of 0 means no alliance.
std::string GroupOf(const Player& player) {
  return player.Info.LeagueId == 0 ? "" : Format("league{0}", player.Info.LeagueId);
}

void RegisterChat(Realm& realm) {
  realm.On(Credentials);
  realm.On(PayForMessage);
  realm.On([](Player& player, const NcRequestChannelId&) {
    return NsRequestChannelId({.LeagueChannelId = GroupOf(player)});
  });
  // Clearing the token at each login to the game shuts out requests that still bear the old one.
  realm.Listen([](Player& player, const LoggingIn&) { player.State<Chatter>().Token.clear(); });
  realm.Route("/chat/login", WithToken<LogIn>);
  realm.Route("/chat/send", WithToken<Send>);
  realm.Route("/chat/poll", WithToken<Poll>);
  realm.Route("/chat/history", WithToken<History>);
  realm.Route("/room/join_room", JoinRoom);
  realm.Route("/group/join_group", JoinGroup);
}

}  // namespace velmora::sandbox
