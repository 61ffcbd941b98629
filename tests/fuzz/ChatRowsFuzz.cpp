// A chat line as the service delivers it, from any sender: the pieces are its channel and content type, the sender's
// name, its text and the head and VIP numbers. It is shown in the world, system and alliance channels. Whatever it
// holds, a world line, an event line among them, keeps only emoji and position links in their one colour, and every row
// keeps to its place.
#include "ShownToPlayer.h"
#include "drive/Elements.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/MsgSdkManager.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "messages/Chat.h"
#include "models/ModelManager.h"
#include "models/chat/ChatScreenParams.h"
#include "models/league/League.h"

namespace {

using namespace velmora;

const Color kPositionColour = *RichText::ParseColor("#43910BFF");

// The world's and the system's rows are other players' words.
void CheckRows(fuzz::ShownToPlayer& client) {
  const auto content = client.m_Player.Find("Chat/Content");
  if (!content) return;
  for (const auto& row : content->Children()) {
    if (!row->ActiveSelf()) continue;
    for (const char* path : {"Talk/text", "Event/text"}) {
      const auto label = drive::FindBelow(*row, path);
      if (!label || !label->ActiveInHierarchy()) continue;
      const StyledText shown = RichText::Parse(label->GetComponent<Text>()->GetText());
      for (const SpanStyle& style : shown.Styles) {
        if (style.Bold || style.Italic || style.Underline || style.Size) std::abort();
        if (style.Tint && *style.Tint != kPositionColour) std::abort();
      }
      if (shown.Characters.size() > 1100) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ShownToPlayer& client = fuzz::TheClient();
  static int64_t lastId = 900000000;

  fuzz::Pieces input({reinterpret_cast<const char*>(data), size});
  const uint8_t channel = input.Byte();
  const uint8_t type = input.Byte();
  const std::string name(input.Next());
  const int icon = input.Byte();
  const int vip = static_cast<int8_t>(input.Byte()) * 1000003;
  const std::string text(input.Rest());
  Msg::PbMsgBody body({.ChannelType = Msg::EChatChannelType{channel % 5},
                       .ContentType = Msg::EChatContentType{type % 5},
                       .FromName = name,
                       .Icon = icon,
                       .Vip = vip,
                       .LeagueId = channel & 0x80 ? 0 : ModelManager::Get<League>().LeagueId,
                       .Text = text});

  client.Play([&] {
    const auto sdk = HotfixMain::SDK().Get<OmMsgSDK>();
    if (sdk && sdk->OnReceiveMessage) {
      sdk->OnReceiveMessage({.Content = body.ToBytes(),
                             .Sequence = ++lastId,
                             .FromId = 7000001,
                             .Channel = MsgSdkManager::CHANNEL_ROOM,
                             .To = sdk->RoomId,
                             .Time = icon * 1000});
    }
    client.Open(UIFormId::Chat, ChatParam{.m_Channel = Msg::EChatChannelType::World});
    client.m_Player.Advance(0.2f);
    CheckRows(client);
    client.m_Player.Tap("Chat/SystemTab");
    client.m_Player.Advance(0.2f);
    CheckRows(client);
    if (const auto league = client.m_Player.Find("Chat/LeagueButton"); league && league->ActiveInHierarchy()) {
      client.m_Player.Tap("Chat/LeagueButton");
      client.m_Player.Advance(0.2f);
    }
    client.m_Player.Tap("Chat/CloseButton");
  });
  return 0;
}
