// The whole client as the veteran, with the main screen open and the camera swaying over the harbour.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Harbour.h"
#include "app/support/FormSamples.h"
#include "core/world/scene/City.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Buffs.h"
#include "ui/ids/city/Tasks.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/social/Mail.h"

int main() {
  using namespace velmora;
  constexpr int kFrameCount = 1200;
  constexpr float kFrame = 1.0f / 60;

  drive::GameClient client({.BuildsDrawLists = true});
  drive::Player player(client);
  ReachHarbour(player, 3);

  // Stepping the engine alone leaves the sandbox out of the measurement.
  Engine& engine = client.GetEngine();
  const Vector2 middle = ClientCore::City::WorldSize * 0.5f;
  int drawCalls = 0;
  const auto measure = [&] {
    std::vector<double> milliseconds;
    for (int frame = 0; frame < kFrameCount; ++frame) {
      const auto start = RealClock::now();
      const float sway = 16 * std::sin(static_cast<float>(frame) * kFrame);
      ClientCore::City::Camera().SetLookAtPos({middle.x + sway, 0, middle.y}, false);
      engine.Step(kFrame);
      milliseconds.push_back(MillisecondsSince(start));
      drawCalls = std::max(drawCalls, engine.LastFrame().DrawCalls);
    }
    return Percentile99(milliseconds);
  };
  const double cityFrame = measure();
  std::printf("city_frame_ms %.2f\ncity_draw_calls %d\n", cityFrame, drawCalls);

  // A player's usual stack over the HUD: the building queue, the bag, the mail and the city's buffs.
  for (const FormId form : {UIFormId::BuildingTask, UIFormId::SLGBag, UIFormId::Mail, UIFormId::MainCityBuff}) {
    UIExtension::OpenUIForm(form, SampleFor(form));
    player.Advance(1);
    if (!UIExtension::GetUIFormByTableId(form)) {
      std::fprintf(stderr, "%s did not open.\n", EnumName(form).c_str());
      return EXIT_FAILURE;
    }
  }
  std::printf("stack_frame_ms %.2f\n", measure());
}
