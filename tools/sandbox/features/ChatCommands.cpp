// The second chatter, and the lines that a hostile sender or a broken chat service would carry.
#include "base/Hex.h"
#include "base/Strings.h"
#include "messages/Chat.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/Chat.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using Line = ChatLog::Line;

// A second chatter for journeys, who talks on command and listens in private.
constexpr int64_t kBotId = 7000001;
constexpr char kBotName[] = "Ines Corvo";
constexpr int kBotIcon = 2;

void Append(Realm& realm, Line line) {
  ChatLog& log = realm.State<ChatLog>();
  line.Sequence = ++log.LastSequence;
  log.Lines.push_back(std::move(line));
  if (log.Lines.size() > kKeptMessages) log.Lines.erase(log.Lines.begin());
}

// The client takes a line of the group only from a member, so there the bot speaks as the first other member of the
// player's alliance, under that member's name; with none, it stays itself.
void SpeakAsAMember(Player& player, Msg::PbMsgBody& body, Line& line) {
  for (const auto& [id, rank] : OwnLeague(player).Classes) {
    if (id == player.Id()) continue;
    const auto member = player.GetRealm().FindPlayer(id);
    if (!member) continue;
    line.From = std::to_string(id);
    body.FromName = member->Info.UserName;
    body.Icon = member->Info.UserIcon;
    return;
  }
}

// The line comes from the member of the player's alliance who has that name, under his name and head, whether
// somebody plays him or not.
void SpeakAs(Player& player, const std::string& name, Msg::PbMsgBody& body, Line& line) {
  const League& league = OwnLeague(player);
  for (const auto& [id, rank] : league.Classes) {
    const auto crew = league.Crew.find(id);
    const auto member = player.GetRealm().FindPlayer(id);
    const std::string memberName = crew != league.Crew.end() ? crew->second.Name : member ? member->Info.UserName : "";
    if (memberName != name) continue;
    line.From = std::to_string(id);
    body.FromName = memberName;
    body.Icon = crew != league.Crew.end() ? crew->second.Icon : member->Info.UserIcon;
    return;
  }
  throw Refusal("No member is called " + name + ".");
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
    SpeakAsAMember(player, body, line);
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
  const std::string text = velmora::Join(std::vector(words.begin() + 1, words.end()), " ");
  Msg::PbMsgBody body({.ContentType = Msg::EChatContentType::Talk,
                       .FromName = kBotName,
                       .Icon = kBotIcon,
                       .LeagueId = player.Info.LeagueId,
                       .Text = text});
  Line line = BotLine(player);
  Address(player, words[0], body, line);
  AppendBody(player, std::move(line), body);
}

// chat-heard TEXT: refuses unless the player's last private line to the bot says it.
void BotHeard(Player& player, const Realm::Words& words) {
  const std::string expected = velmora::Join(words, " ");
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

// chat-forge world|private|league [channel=C] [type=T] [name=N] [icon=I] [vip=V] [league=L] [from=ID] [as=NAME]
// [seq=S] [times=K] TEXT...: the chat service carries a line through the world's room, to the player or through the
// player's alliance's group, and its body says whatever a hostile sender put in it: any channel and content type (by
// name or number), any name, head, VIP and alliance, the text repeated K times. Unless `from` names another sender, or
// `as` a member of the player's alliance by his name, the bot is the sender; `seq` makes the service tell the line
// under that sequence number, repeating an earlier one.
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
    } else if (key == "as") {
      SpeakAs(player, value, body, line);
    } else if (key == "times" && number) {
      times = std::clamp<int64_t>(*number, 0, 64 << 20);
    } else {
      text.push_back(Unescape(word));
    }
  }
  const std::string once = velmora::Join(text, " ");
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

}  // namespace VELMORA_UNITY_ID

void RegisterChatCommands(Realm& realm) {
  realm.Command("chat-say", BotSays);
  realm.Command("chat-heard", BotHeard);
  realm.Command("chat-forge", Forge);
  realm.Command("chat-junk", Junk);
  realm.Command("chat-broken", Broken);
  realm.Command("chat-text-cursor", TextCursor);
}

}  // namespace velmora::sandbox
