#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "drive/Client.h"
#include "drive/Journey.h"
#include "engine/text/Markup.h"

namespace velmora::drive {

// Plays a client with a finger and a keyboard, and looks at the result. Like a person, it waits a few seconds for an
// element to appear, arrive or change. What still cannot be done then throws Failure.
//
// An element is "Form/Key/…". A point is in pixels from the top-left corner, as in a screenshot.
class Player {
 public:
  static constexpr float kFrameSeconds = 0.05f;
  static constexpr float kPatienceSeconds = 5;

  explicit Player(IClient& client) : m_Client(client) {}

  // Called after every frame. It may throw to end what is being done.
  std::function<void()> AfterFrame;
  // What ExpectText's reads are recorded under, as the checks are named: "journey/social/letters",
  // "EveryFormTest/Mail". When it is set and the environment's VELMORA_READS names a file, every ExpectText that
  // passes with a pattern, and every step of an element that finds it by its text ("=Set sail"), appends to the file a
  // line `name<TAB>file:line` for each text that it read, the line of code that set the text, once each, so that a
  // script can tell which lines the checks look at.
  std::string CheckName;

  void Advance(float seconds);
  void WaitOpen(const std::string& form, float seconds = kPatienceSeconds);
  void WaitClosed(const std::string& form, float seconds = kPatienceSeconds);

  void Tap(const std::string& element);
  // Taps where the element is, whatever lies over it.
  void TapOver(const std::string& element);
  void TapAt(Vector2 point);
  // A cell of the sea chart, which must be in view.
  void TapCell(Vector2Int cell);
  void Hold(const std::string& element, float seconds);
  void Drag(Vector2 from, Vector2 to);
  // Drags the list that holds the element until it is in view.
  void ScrollTo(const std::string& element);
  void Wheel(float notches);
  void Back();
  // Replaces the text of an input field, and leaves the field.
  void Type(const std::string& element, const std::string& text);
  // Taps, drags and backs at random; the same seed does the same to the same client.
  void Monkey(int steps, int seed);
  // Backs out to the main screen, one form at a time, until the back key asks whether to quit; then declines. Fails
  // where a back leaves everything as it was. A dungeon run that cannot be abandoned, such as the first voyage, is
  // where the player stays until he has seen it through.
  void GoHome();
  // Ends a dungeon run through its route panel and settlement, as a player does. False, with the panel closed again,
  // where the run may not be ended.
  bool LeaveDungeon();

  // Visible, and not covered by another form.
  void ExpectVisible(const std::string& element);
  // The element is there but does not show: inactive, transparent or cut off. A path that finds nothing fails.
  void ExpectHidden(const std::string& element);
  // Shows the text, and is not covered by another form. A * in the pattern stands for anything, but not for nothing:
  // any pattern but an empty one needs a visible element with some text.
  void ExpectText(const std::string& element, const std::string& pattern);
  // The client's own text, as its markup reads.
  void ExpectText(const std::string& element, const Markup& pattern) { ExpectText(element, pattern.Source()); }

  // A bar that is visible and shows this share filled, in percent, to within half a percent.
  void ExpectFill(const std::string& element, float percent);
  // An image that is visible and shows a picture whose asset name matches the pattern.
  void ExpectPicture(const std::string& element, const std::string& pattern);
  // A toggle that is visible and is on, or off.
  void ExpectToggle(const std::string& element, bool isOn);
  // The colour the element is drawn in (ShownTint), "#RRGGBB" or a colour's name; its alpha too where given.
  void ExpectTint(const std::string& element, const std::string& colour);

  // The middle of the element, where it stands whether or not a fade or the screen's edge hides it, lies on what shows
  // of the target, and not on its rim: the tutorial's rings on the control that they point at.
  void ExpectOn(const std::string& element, const std::string& target);

  // It is visible and has this many active children, as the rows of a list.
  void ExpectRows(const std::string& element, int count);

  // What was last copied. A * in the pattern stands for anything.
  void ExpectClipboard(const std::string& pattern);

  // Empty when there is no such element just now.
  Handle<SceneObject> Find(const std::string& element) { return Locate(element).Object; }

  // Where the element shows on the screen, masks applied; empty when it is hidden. Throws when there is no such
  // element.
  Rect Shown(const std::string& element);

 private:
  // Why something is not so yet; nothing once it is.
  using Objection = std::optional<std::string>;

  struct Located {
    Handle<SceneObject> Object;
    Objection Problem;
  };

  void Frame(float seconds = kFrameSeconds);
  void FinishInput();
  void Await(const std::function<Objection()>& check, float seconds = kPatienceSeconds);
  Located Locate(const std::string& element);
  Located LocateVisible(const std::string& element);
  Objection Covered(const std::string& element, SceneObject& object);
  // Of the element's first step.
  void RequireForm(const std::string& element);
  Vector2 AwaitAtRest(const std::string& element, bool mustBeReachable);
  void RecordReads(SceneObject& object);
  void Press(Vector2 screenPoint, float seconds = 0);
  void Swipe(Vector2 fromScreenPoint, Vector2 toScreenPoint);

  IClient& m_Client;
  std::set<std::string> m_Recorded;
};

}  // namespace velmora::drive
