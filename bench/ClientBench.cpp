// The whole client against a sandbox: its start, the first opening of each form, and its memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "app/support/FormSamples.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"

namespace {

using namespace velmora;
using RealClock = std::chrono::steady_clock;

constexpr int kFramesPerOpening = 6;

double MillisecondsSince(RealClock::time_point start) {
  return std::chrono::duration<double, std::milli>(RealClock::now() - start).count();
}

// From the request until the form is laid out and its cells have arrived.
double FirstOpening(drive::GameClient& client, UIFormId id) {
  const UserData sample = SampleFor(id);
  const auto start = RealClock::now();
  UIExtension::OpenUIForm(id, sample);
  for (int frame = 0; frame < kFramesPerOpening; ++frame) client.Step(drive::Player::kFrameSeconds);
  return MillisecondsSince(start);
}

void MeasureForms(drive::GameClient& client) {
  std::pair<double, UIFormId> slowest;
  for (const UIFormId id : SampleForms()) {
    slowest = std::max(slowest, {FirstOpening(client, id), id});
    if (const auto form = HotfixMain::UI().GetUIForm(UIExtension::GetUIFormAssetName(id)))
      HotfixMain::UI().CloseUIForm(*form);
  }
  std::printf("form_open_ms %.1f\n", slowest.first);
  std::fprintf(stderr, "The slowest form is %s.\n", EnumName(slowest.second).c_str());
}

// The screenshots bring in the GL driver and the textures.
void MeasureMemory(drive::GameClient& client, drive::Player& player) {
  const TemporaryFolder shots;
  client.SaveScreenshot(shots.Path() / "city.png");
  player.Tap("SLGMain/OutCity");
  player.Advance(5);
  client.SaveScreenshot(shots.Path() / "sea.png");
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak_rss_mb %ld\n", usage.ru_maxrss / 1024);
}

}  // namespace

int main() {
  const auto start = RealClock::now();
  drive::GameClient client;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  std::printf("city_ready_ms %.0f\n", MillisecondsSince(start));

  player.WaitClosed("Loading", 30);
  player.Advance(2);
  MeasureForms(client);
  player.Advance(1);
  MeasureMemory(client, player);
}
