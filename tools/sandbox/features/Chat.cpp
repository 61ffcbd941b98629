// The chat service (docs/chat.md), and the credentials for it that the gate hands out. Contents are passed on unread.
#include "messages/Chat.h"

#include <nlohmann/json.hpp>

#include "base/Hex.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "data/TableConst.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"

namespace velmora::sandbox {
namespace {

constexpr int kUserChannel = 1;
constexpr int kRoomChannel = 2;
constexpr int kGroupChannel = 3;
constexpr size_t kKeptMessages = 1000;
constexpr char kWorldRoom[] = "world";
const HttpReply kForbidden{.Status = 403};
// A second chatter for journeys, who talks on command and listens in private.
constexpr int64_t kBotId = 7000001;
constexpr char kBotName[] = "Ines Corvo";
constexpr int kBotIcon = 2;

struct Line {
  int64_t Sequence = 0;
  int Channel = 0;
  int64_t Time = 0;
  std::string From;
  std::string To;
  std::string Data;
  // Told as an entry that is no message at all, for a client that must keep the rest of the answer.
  bool Broken = false;
  // Told in place of the sequence number, which then repeats an earlier one; 0 for none.
  int64_t ToldSequence = 0;
  VELMORA_SAVED(Sequence, Channel, Time, From, To, Data, Broken, ToldSequence)
};

struct ChatLog {
  int64_t LastSequence = 0;
  std::vector<Line> Lines;
  // The next poll tells its cursor as a text, as a broken service might.
  bool TextCursor = false;
  VELMORA_SAVED(LastSequence, Lines, TextCursor)
};

struct Chatter {
  // Not saved: every login to the game brings a new one.
  std::string Token;
  // Earlier messages are history; later ones are polled.
  int64_t LoginSequence = 0;
  std::string Room;
  std::string Group;
  VELMORA_SAVED(LoginSequence, Room, Group)
};

std::string GroupOf(const Player& player) {
  return player.Info.LeagueId == 0 ? "" : Format("league{0}", player.Info.LeagueId);
}

std::string Field(const HttpRequest& request, const std::string& name) { return ValueOr(request.Fields, name); }

int64_t Number(const HttpRequest& request, const std::string& name) {
  return TryParse<int64_t>(Field(request, name)).value_or(0);
}

bool Hears(Player& player, const Line& line) {
  const Chatter& chatter = player.State<Chatter>();
  const std::string id = std::to_string(player.Id());
  if (line.Channel == kUserChannel) return line.From == id || line.To == id;
  if (line.Channel == kRoomChannel) return line.To == chatter.Room;
  return line.Channel == kGroupChannel && line.To == chatter.Group && line.To == GroupOf(player);
}

template <class Test>
nlohmann::json LinesFor(Player& player, Test test) {
  auto lines = nlohmann::json::array();
  for (const Line& line : player.GetRealm().State<ChatLog>().Lines) {
    if (!test(line) || !Hears(player, line)) continue;
    if (line.Broken) {
      lines.push_back({{"seq", line.Sequence}, {"channel", "two"}, {"time", nullptr}, {"data", 7}});
      continue;
    }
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
  return {answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
}

// Serves a request only if it bears its user's token.
template <HttpReply (*Serve)(Player&, const HttpRequest&)>
HttpReply WithToken(Realm& realm, const HttpRequest& request) {
  const auto player = realm.FindPlayer(Number(request, "guid"));
  const std::string token = Field(request, "token");
  return player && !token.empty() && token == player->State<Chatter>().Token ? Serve(*player, request) : kForbidden;
}

HttpReply LogIn(Player& player, const HttpRequest&) {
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
  if (!Hears(player, line)) return kForbidden;
  log.LastSequence = line.Sequence;
  log.Lines.push_back(line);
  if (log.Lines.size() > kKeptMessages) log.Lines.erase(log.Lines.begin());
  return {"{}"};
}

HttpReply Poll(Player& player, const HttpRequest& request) {
  const int64_t after = Number(request, "after");
  ChatLog& log = player.GetRealm().State<ChatLog>();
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
  if (token.empty()) token = NewGuid();
  return NsOmMsgBindAccount({.Token = token,
                             .PublicKey = NewGuid(),
                             .LeagueChannelId = GroupOf(player),
                             .WorldChannelId = kWorldRoom,
                             .WorldChannelType = "public"});
}

void PayForMessage(Player& player, const NcOmMsgChannelCurrencyCost&) {
  Charge(player, EMoneyType::MtDiamond, GetIntConst(TableConst::WorldChatDiamonds));
}

void Append(Realm& realm, Line line) {
  ChatLog& log = realm.State<ChatLog>();
  line.Sequence = ++log.LastSequence;
  log.Lines.push_back(std::move(line));
  if (log.Lines.size() > kKeptMessages) log.Lines.erase(log.Lines.begin());
}

// Where the bot's line goes: the body's channel, and the service's channel and addressee.
void Address(Player& player, const std::string& where, Msg::PbMsgBody& body, Line& line) {
  if (where == "world") {
    body.ChannelType = Msg::EChatChannelType::World;
    line.Channel = kRoomChannel;
    line.To = kWorldRoom;
  } else if (where == "private") {
    body.ChannelType = Msg::EChatChannelType::Private;
    body.ToName = player.Info.UserName;
    line.Channel = kUserChannel;
    line.To = std::to_string(player.Id());
  } else {
    Require(where == "league" && !GroupOf(player).empty(), "The bot speaks in world, private or league.");
    body.ChannelType = Msg::EChatChannelType::League;
    line.Channel = kGroupChannel;
    line.To = GroupOf(player);
  }
}

Line BotLine(Player& player) { return {.Time = DateTime(player.Now()).UnixSeconds(), .From = std::to_string(kBotId)}; }

void AppendBody(Player& player, Line line, const Msg::PbMsgBody& body) {
  std::string bytes;
  body.WriteTo(bytes);
  line.Data = ToHex(bytes);
  Append(player.GetRealm(), std::move(line));
}

// chat-say world|private|league TEXT: the bot says it where the player hears it.
void BotSays(Player& player, const Realm::Words& words) {
  Require(words.size() >= 2, "Say where and what.");
  const std::string text = Join(std::vector(words.begin() + 1, words.end()), " ");
  Msg::PbMsgBody body({.ContentType = Msg::EChatContentType::Talk,
                       .FromName = kBotName,
                       .Icon = kBotIcon,
                       .LeagueId = player.Info.LeagueId,
                       .Text = text});
  Line line = BotLine(player);
  Address(player, words[0], body, line);
  AppendBody(player, std::move(line), body);
}

// chat-forge world|private|league [channel=C] [type=T] [name=N] [icon=I] [vip=V] [league=L] [from=ID] [seq=S]
// [times=K] TEXT...: the chat service carries a line through the world's room, to the player or through the player's
// alliance's group, and its body says whatever a hostile sender put in it: any channel and content type (by name or
// number), any name, head, VIP and alliance, the text repeated K times. Unless `from` names another, the bot is the
// sender; `seq` makes the service tell the line under that sequence number, repeating an earlier one.
void Forge(Player& player, const Realm::Words& words) {
  Require(!words.empty(), "Say where.");
  Msg::PbMsgBody body({.ContentType = Msg::EChatContentType::Talk,
                       .FromName = kBotName,
                       .Icon = kBotIcon,
                       .LeagueId = player.Info.LeagueId});
  Line line = BotLine(player);
  Address(player, words[0], body, line);
  int64_t times = 1;
  std::vector<std::string> text;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string& word = words[i];
    const size_t equals = word.find('=');
    const std::string key = text.empty() && equals != std::string::npos ? word.substr(0, equals) : "";
    const std::string value = key.empty() ? "" : Unescape(word.substr(equals + 1));
    const auto number = TryParse<int64_t>(value);
    if (key == "type") {
      const auto type = ParseEnumOrValue<Msg::EChatContentType>(value);
      body.ContentType = type ? *type : Msg::EChatContentType{static_cast<int>(number.value_or(0))};
    } else if (key == "channel") {
      const auto channel = ParseEnumOrValue<Msg::EChatChannelType>(value);
      body.ChannelType = channel ? *channel : Msg::EChatChannelType{static_cast<int>(number.value_or(0))};
    } else if (key == "seq" && number) {
      line.ToldSequence = *number;
    } else if (key == "name") {
      body.FromName = value;
    } else if (key == "icon" && number) {
      body.Icon = static_cast<int>(*number);
    } else if (key == "vip" && number) {
      body.Vip = static_cast<int>(*number);
    } else if (key == "league" && number) {
      body.LeagueId = *number;
    } else if (key == "from") {
      line.From = value;
    } else if (key == "times" && number) {
      times = std::clamp<int64_t>(*number, 0, 64 << 20);
    } else {
      text.push_back(Unescape(word));
    }
  }
  const std::string once = Join(text, " ");
  body.Text.reserve(once.size() * static_cast<size_t>(times));
  for (int64_t i = 0; i < times; ++i) body.Text += once;
  AppendBody(player, std::move(line), body);
}

// chat-junk world|private|league HEX: a line whose data is these bytes, which need be no message body at all.
void Junk(Player& player, const Realm::Words& words) {
  Require(words.size() == 2, "Say where and the bytes in hexadecimal.");
  Msg::PbMsgBody body;
  Line line = BotLine(player);
  Address(player, words[0], body, line);
  line.Data = words[1];
  Append(player.GetRealm(), std::move(line));
}

// chat-broken world|private|league: the service tells of an entry that is not a message: its fields have the wrong
// types, in the polls and the history pulls alike.
void Broken(Player& player, const Realm::Words& words) {
  Require(words.size() == 1, "Say where.");
  Msg::PbMsgBody body;
  Line line = BotLine(player);
  Address(player, words[0], body, line);
  line.Broken = true;
  Append(player.GetRealm(), std::move(line));
}

// chat-text-cursor: the next poll tells its cursor as a text.
void TextCursor(Player& player, const Realm::Words&) { player.GetRealm().State<ChatLog>().TextCursor = true; }

// chat-heard TEXT: refuses unless the player's last private line to the bot says it.
void BotHeard(Player& player, const Realm::Words& words) {
  const std::string expected = Join(words, " ");
  const auto& lines = player.GetRealm().State<ChatLog>().Lines;
  const auto last = std::find_if(lines.rbegin(), lines.rend(), [&](const Line& line) {
    return line.Channel == kUserChannel && line.To == std::to_string(kBotId) &&
           line.From == std::to_string(player.Id());
  });
  Require(last != lines.rend(), "The bot has heard nothing.");
  Msg::PbMsgBody body;
  body.MergeFrom(FromHex(last->Data));
  if (body.Text != expected) throw Refusal("The bot heard \"" + body.Text + "\".");
}

}  // namespace

void RegisterChat(Realm& realm) {
  realm.On(Credentials);
  realm.On(PayForMessage);
  realm.On([](Player& player, const NcRequestChannelId&) {
    return NsRequestChannelId({.LeagueChannelId = GroupOf(player)});
  });
  realm.Listen([](Player& player, const LoggingIn&) { player.State<Chatter>().Token.clear(); });
  realm.Route("/chat/login", WithToken<LogIn>);
  realm.Route("/chat/send", WithToken<Send>);
  realm.Route("/chat/poll", WithToken<Poll>);
  realm.Route("/chat/history", WithToken<History>);
  realm.Route("/room/join_room", JoinRoom);
  realm.Route("/group/join_group", JoinGroup);
  realm.Command("chat-say", BotSays);
  realm.Command("chat-heard", BotHeard);
  realm.Command("chat-forge", Forge);
  realm.Command("chat-junk", Junk);
  realm.Command("chat-broken", Broken);
  realm.Command("chat-text-cursor", TextCursor);
}

}  // namespace velmora::sandbox
