// A chat line as the service delivers it, from another captain: the pieces choose the channel that carries it (the
// world's room, the alliance's group or a private line to the player) and, apart from that, what its body claims: its
// channel, alliance and content type, the sender's name, head and VIP, and its text. The line must be filed where its
// carrier says, or nowhere when its body claims more than its carrier allows; in the world, alliance and system tabs
// and in the main screen's chat line no player's text is styled beyond emoji and position links in their one colour;
// and every row keeps to its place, its text inside it and clear of the rows beside it.
#include <algorithm>
#include <optional>

#include "ShownToPlayer.h"
#include "drive/Elements.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "messages/Chat.h"
#include "models/ModelManager.h"
#include "models/chat/Chat.h"
#include "models/chat/ChatScreenParams.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "ui/ids/social/Chat.h"

namespace {

using namespace velmora;
using Channel = Msg::EChatChannelType;
using Kind = Msg::EChatContentType;

constexpr int64_t kSender = 7000001;
const Color kPositionColour = *RichText::ParseColor("#43910BFF");
const Color kSenderColour = *RichText::ParseColor("#E8C872");

void CheckPlayersText(const std::string& markup) {
  const StyledText shown = RichText::Parse(markup);
  for (const SpanStyle& style : shown.Styles) {
    if (style.Bold || style.Italic || style.Underline || style.Size) std::abort();
    if (style.Tint && *style.Tint != kPositionColour) std::abort();
  }
  if (shown.Characters.size() > 1100) std::abort();
}

// Below the row, one step at a time.
Handle<SceneObject> Below(SceneObject& row, std::string_view first, std::string_view second) {
  const auto part = drive::FindBelow(row, first);
  return part ? drive::FindBelow(*part, second) : nullptr;
}

// A notice wears the wheel, and only the game's notices are drawn as the game wrote them.
void CheckRows(fuzz::ShownToPlayer& client) {
  const auto content = client.m_Player.Find("Chat/Content");
  if (!content) return;
  std::vector<Rect> rows;
  for (const auto& row : content->Children()) {
    if (!row->ActiveSelf()) continue;
    const Rect place = RectTransform::Of(*row)->ScreenRect();
    rows.push_back(place);
    for (const char* shape : {"Talk", "Event"}) {
      const auto label = Below(*row, shape, "text");
      if (!label || !label->ActiveInHierarchy()) continue;
      const auto wheel = Below(*row, "Event", "notice");
      if (!(wheel && wheel->ActiveInHierarchy())) CheckPlayersText(label->GetComponent<Text>()->GetText());
      if (!drive::LiesWithin(RectTransform::Of(*label)->ScreenRect(), place)) std::abort();
    }
  }
  std::ranges::sort(rows, [](const Rect& a, const Rect& b) { return a.y > b.y; });
  for (size_t i = 1; i < rows.size(); ++i) {
    if (rows[i].Max().y > rows[i - 1].y + 0.5f) std::abort();
  }
}

// The main screen names the sender in the game's own colour, before what he wrote: that colour is the line's only
// from its start, and the rest is the player's text.
void CheckHudLine() {
  const auto& chat = ModelManager::Get<Chat>();
  const auto newest = chat.GetNewestMessage(chat.CurChannel);
  if (newest && newest->IsNotice) return;
  const auto label = fuzz::TheClient().m_Player.Find("SLGMain/ChatLabel");
  if (!label || !label->ActiveInHierarchy()) return;
  const std::string markup = label->GetComponent<Text>()->GetText();
  const StyledText shown = RichText::Parse(markup);
  size_t named = 0;
  while (named < shown.Characters.size() && shown.Styles.at(shown.StyleOfCharacter.at(named)).Tint == kSenderColour)
    ++named;
  for (size_t i = named; i < shown.Characters.size(); ++i) {
    if (shown.Styles.at(shown.StyleOfCharacter.at(i)).Tint == kSenderColour) std::abort();
  }
  const size_t end = markup.find("</color>");
  if (end == std::string::npos) std::abort();
  CheckPlayersText(markup.substr(end + std::string_view("</color>").size()));
}

// Which channel the line must be filed in, by its carrier and what its body claims; nothing when it must be dropped.
std::optional<Channel> FiledIn(int carrier, Channel claimed, Kind kind, bool ownAlliance) {
  const Channel carried = carrier == MsgSdkManager::CHANNEL_ROOM    ? Channel::World
                          : carrier == MsgSdkManager::CHANNEL_GROUP ? Channel::League
                                                                    : Channel::Private;
  if (claimed != carried || (carried == Channel::League && !ownAlliance)) return std::nullopt;
  if (kind == Kind::Talk || (kind == Kind::Event && carried != Channel::Private)) return carried;
  return std::nullopt;
}

bool Holds(Channel channel, int64_t id) {
  const ChatContents held = ModelManager::Get<Chat>().GetNewestMessages(channel, 0, kSender);
  return std::ranges::any_of(held, [id](const auto& line) { return line->Id == id && line->FromUserId == kSender; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ShownToPlayer& client = fuzz::TheClient();
  static int64_t lastId = 900000000;

  fuzz::Pieces input({reinterpret_cast<const char*>(data), size});
  const uint8_t channel = input.Byte();
  const uint8_t type = input.Byte();
  const uint8_t carrierByte = input.Byte();
  const std::string name(input.Next());
  const int icon = input.Byte();
  const int vip = static_cast<int8_t>(input.Byte()) * 16909320;
  const std::string text(input.Rest());
  const int carriers[] = {MsgSdkManager::CHANNEL_ROOM, MsgSdkManager::CHANNEL_GROUP, MsgSdkManager::CHANNEL_USER};
  const int carrier = carriers[carrierByte % 3];
  const bool ownAlliance = !(channel & 0x80);
  const int64_t leagueId = ModelManager::Get<League>().LeagueId;
  const Msg::PbMsgBody body({.ChannelType = Channel{channel % 5},
                             .ContentType = Kind{type % 5},
                             .FromName = name,
                             .Icon = icon,
                             .Vip = vip,
                             .LeagueId = ownAlliance ? leagueId : leagueId + 1,
                             .Text = text});

  client.Play([&] {
    const auto sdk = HotfixMain::SDK().Get<OmMsgSDK>();
    if (!sdk || !sdk->OnReceiveMessage) return;
    const std::string to = carrier == MsgSdkManager::CHANNEL_ROOM ? sdk->RoomId
                           : carrier == MsgSdkManager::CHANNEL_GROUP
                               ? sdk->GroupId
                               : std::to_string(ModelManager::Get<UserInfo>().UserId);
    const int64_t id = ++lastId;
    sdk->OnReceiveMessage({.Content = body.ToBytes(),
                           .Sequence = id,
                           .FromId = kSender,
                           .Channel = carrier,
                           .To = to,
                           .Time = icon * 1000});
    client.m_Player.Advance(0.2f);
    CheckHudLine();

    const auto filed = FiledIn(carrier, body.ChannelType, body.ContentType, ownAlliance);
    for (const Channel each : {Channel::World, Channel::Private, Channel::League, Channel::System}) {
      if (!Holds(each, id)) continue;
      // An alliance's event line that is none of the game's notices is dropped as well.
      if (filed != each) std::abort();
    }
    if (filed && filed != Channel::League && !Holds(*filed, id)) std::abort();

    client.Open(UIFormId::Chat, ChatParam{.m_Channel = Channel::World});
    client.m_Player.Advance(0.2f);
    const char* tabs[] = {"Chat/WorldTab", "Chat/SystemTab", "Chat/LeagueButton"};
    // The tab looked at last is the one that the main screen shows next.
    for (int i = 0; i < 3; ++i) {
      const char* tab = tabs[(i + type / 5) % 3];
      if (const auto shown = client.m_Player.Find(tab); !shown || !shown->ActiveInHierarchy()) continue;
      client.m_Player.Tap(tab);
      client.m_Player.Advance(0.2f);
      CheckRows(client);
    }
    client.m_Player.Tap("Chat/CloseButton");
  });
  return 0;
}
