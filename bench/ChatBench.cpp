// The chat window over the world lines that it keeps, with emoji and position links, scrolled from end to end and back.
// A thousand lines are said, of which the channel keeps the latest.
#include <cstdio>
#include <cstdlib>

#include "ScrollFrames.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/chat/Chat.h"
#include "social/chat/ChatFormController.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/social/Chat.h"

int main() {
  using namespace velmora;
  constexpr int kLineCount = 1000;

  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(3);
  player.Tap("SLGMain/ChatButton");
  player.WaitOpen("Chat");
  player.Tap("Chat/WorldTab");
  for (int line = 0; line < kLineCount; ++line) {
    client.ServerCommand(
        "chat-say world Line <sprite=3> of the watch <sprite=7> <color=#43910BFF>(<link=471,323>Here</link>)</color>");
    if (line % 50 == 49) player.Advance(1.5f);
  }
  player.Advance(2);

  const size_t kept = ModelManager::Get<Chat>().GetNewestMessages(Chat::Channel::World, 0).size();
  if (kept != ContentGroup::MAX_SAVE_COUNT) {
    std::fprintf(stderr, "The world channel keeps %zu lines, not %d.\n", kept, ContentGroup::MAX_SAVE_COUNT);
    return EXIT_FAILURE;
  }
  const auto chat = UIExtension::GetUIFormByTableId(UIFormId::Chat)->ControllerAs<ChatFormController>();
  const auto view = chat->RC().Get<ScrollView>("ChatView");
  std::printf("chat_frame_ms %.2f\n", ScrollFrameMilliseconds(client.GetEngine(), *view));
  std::printf("chat_lines %zu\n", kept);
}
