// The tutorial's first fight is the server's to fight: the harbour's tutorial asks for it when its step comes, and
// the replay plays what comes back.
#include <gtest/gtest.h>

#include "city/hud/HudTutorial.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(HudTutorialTest, TheFirstFightIsAskedOfTheServerAndReplayed) {
  drive::GameClient client({.Start = {.Veteran = false}});
  drive::ErrorWatch errors;
  drive::Player player(client);
  player.WaitOpen("SLGMain", 30);
  player.WaitOpen("StoryDialog", 10);
  for (int line = 0; line < 3; ++line) player.TapOver("StoryDialog/RootButton");
  player.WaitClosed("StoryDialog");
  player.TapOver("GuideStep/RootButton");
  player.WaitOpen("UIGuideAttack");
  player.Tap("GuideStep/TouchButton");
  player.WaitOpen("March");
  player.Tap("GuideStep/TouchButton");
  player.WaitClosed("March");
  player.Advance(12);
  player.WaitOpen("ReplayBattle", 20);
  errors.Check();
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
