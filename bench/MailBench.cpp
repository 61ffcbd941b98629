// The mailbox's gathering tab over a thousand reports, scrolled from end to end and back.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"
#include "engine/ui/ScrollView.h"
#include "social/mail/MailFormController.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"

int main() {
  using namespace velmora;
  constexpr int kMailCount = 1000;
  constexpr int kFrameCount = 1200;
  constexpr float kFrame = 1.0f / 60;

  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(3);
  client.ServerCommand("mail collection " + std::to_string(kMailCount));
  player.Advance(3);
  player.Tap("SLGMain/Mail");
  player.WaitOpen("Mail");
  player.Tap("Mail/CollectionBtn");
  player.Advance(2);

  const auto mail = UIExtension::GetUIFormByTableId(UIFormId::Mail)->ControllerAs<MailFormController>();
  const auto view = mail->RC().Get<ScrollView>("ItemList");
  Engine& engine = client.GetEngine();
  std::vector<double> milliseconds;
  for (int frame = 0; frame < kFrameCount; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    // Once down and up again in ten seconds.
    view->SetVerticalNormalizedPosition(0.5f + 0.5f * std::cos(static_cast<float>(frame) * kFrame * 0.628f));
    engine.Step(kFrame);
    milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  std::printf("mail_list_frame_ms %.2f\n", milliseconds[kFrameCount * 99 / 100]);
}
