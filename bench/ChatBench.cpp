// The chat window over the world lines that it keeps, scrolled from end to end and back. A thousand lines are said, of
// which the channel keeps the latest. Half are plain English with emoji tags and position links; the rest are what a
// world room also hears: Arabic and Hebrew lines and names, a name with a Cyrillic look-alike letter, names written
// with combining accents, and emoji sequences (a family joined by zero-width joiners, a flag of two regional letters),
// so that tidying, look-alike skeletons, grapheme clusters and the bidirectional order all run.
#include <array>
#include <cstdio>
#include <cstdlib>

#include "Harbour.h"
#include "ScrollFrames.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/chat/Chat.h"
#include "social/chat/ChatFormController.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/social/Chat.h"

namespace {

struct Speaker {
  const char* From;  // the sender id
  const char* Name;  // as the sandbox reads a word: "\\s" is a space
  const char* Text;
};

// Ten speakers in turn; the ids differ so that every name is its own sender.
constexpr std::array<Speaker, 10> kSpeakers{{
    {"7000101", "Ines\\sCorvo",
     "Line <sprite=3> of the watch <sprite=7> <color=#43910BFF>(<link=471,323>Here</link>)</color>"},
    {"7000102", "سلمان\\sالبحار", "مرحبا بالجميع، نلتقي في الميناء بعد الغروب <sprite=3>"},
    {"7000103", "Wren\\sHalloway", "Fair winds, the convoy leaves at dawn (<link=512,288>Here</link>)"},
    {"7000104", "נועה\\sים", "שלום לכולם, הצי יוצא מחר בבוקר"},
    {"7000105", "M\u0430rlow", "Who holds the strait? I saw three frigates near the reef"},
    {"7000106", "Zoe\u0308\\sJose\u0301", "Cafe\u0301 au lait at the docks, then we sail"},
    {"7000107", "Tobias\\sReed", "Gold for fish, anyone? <sprite=7>"},
    {"7000108", "Familie", "Home again 👨‍👩‍👧‍👦 with the whole crew 🇫🇷🇯🇵"},
    {"7000109", "Odo\\sMarsh", "Line <sprite=3> of the watch <sprite=7>"},
    {"7000110", "قائد", "Meet at (<link=471,323>Here</link>) يا أصدقاء, 3 ships"},
}};

}  // namespace

int main() {
  using namespace velmora;
  constexpr int kLineCount = 1000;

  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  ReachHarbour(player, 3);
  player.Tap("SLGMain/ChatButton");
  player.WaitOpen("Chat");
  player.Tap("Chat/WorldTab");
  for (int line = 0; line < kLineCount; ++line) {
    const Speaker& speaker = kSpeakers[line % kSpeakers.size()];
    client.ServerCommand(std::string("chat-forge world from=") + speaker.From + " name=" + speaker.Name + " " +
                         speaker.Text);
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
