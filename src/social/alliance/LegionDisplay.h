// What the rally's list row and its window show alike: the commander, the target and the count-down of the wait.
#pragma once

#include <cstdint>
#include <string>

#include "base/Scope.h"
#include "base/Trackable.h"
#include "engine/text/Markup.h"
#include "messages/Legion.h"

namespace velmora {

class Image;
class Slider;
class Text;

namespace LegionDisplay {

// The wait at a moment: how much of it lies behind (0 to 1; 0 for a rally that does not wait) and the whole seconds
// left. The count-down is over once nothing is left.
struct CountDown {
  float Passed = 0;
  int SecondsLeft = 0;
  bool Over = false;
};
CountDown CountDownAt(int64_t launchTime, int latency, int64_t nowTicks);
// Minutes, not capped at an hour, and seconds.
Markup CountDownText(int secondsLeft);
void ShowCountDown(const CountDown& countDown, Slider& deadline, Text& timer);
// Shows the count-down now and then each second, until it is over or the scope ends.
void StartCountDown(Scope& scope, int64_t launchTime, int latency, Handle<Slider> deadline, Handle<Text> timer);

bool CommandedBySelf(const Msg::PbLegion& legion);
bool SelfInLegion(const Msg::PbLegion& legion);
// A target of 0 or less is a monster.
bool AgainstPlayer(const Msg::PbLegion& legion);

// As it may enter rich text.
Markup TargetName(const Msg::PbLegion& legion);
void ShowCommander(const Msg::PbLegion& legion, const Handle<Image>& avatar, Text& name);
void ShowTarget(const Msg::PbLegion& legion, const Handle<Image>& avatar, Text& name);
// A captain's head by its row; a row that the tables lack leaves the picture as it is.
void ShowHead(int headId, const Handle<Image>& avatar);

}  // namespace LegionDisplay
}  // namespace velmora
