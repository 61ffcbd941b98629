// The mailbox's gathering tab over a thousand reports, scrolled from end to end and back.
#include <cstdio>
#include <cstdlib>

#include "Harbour.h"
#include "ScrollFrames.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/mail/MailList.h"
#include "social/mail/MailFormController.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/social/Mail.h"

int main() {
  using namespace velmora;
  constexpr int kMailCount = 1000;

  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  ReachHarbour(player, 3);
  // The reports are made before the mailbox is opened, and the client runs on for three seconds so
  // that they can reach it.
  client.ServerCommand("mail collection " + std::to_string(kMailCount));
  player.Advance(3);
  player.Tap("SLGMain/Mail");
  player.WaitOpen("Mail");
  player.Tap("Mail/CollectionBtn");
  player.Advance(2);

  const auto heads = ModelManager::Get<MailList>().GetMailHeads(MailList::Kind::CollectionReport);
  const size_t listed = heads ? heads->size() : 0;
  // A shorter list would give a frame time that can't be compared with other runs, so the program
  // fails before it prints any figure. A missing list counts as zero reports.
  if (listed != static_cast<size_t>(kMailCount)) {
    std::fprintf(stderr, "The gathering tab holds %zu reports, not %d.\n", listed, kMailCount);
    return EXIT_FAILURE;
  }
  const auto mail = UIExtension::GetUIFormByTableId(UIFormId::Mail)->ControllerAs<MailFormController>();
  const auto view = mail->RC().Get<ScrollView>("ItemList");
  // The tab tapped above must still be showing, as its rows are what scrolls here.
  std::printf("mail_list_frame_ms %.2f\n", ScrollFrameMilliseconds(client.GetEngine(), *view));
  std::printf("mail_list_reports %zu\n", listed);
}
