// What a player can see of the interface, and how a journey names it.
#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Client.h"

namespace velmora::drive {

// One step of a path from `from`: a key, a name, a place among the active children ("#1" is the first), or a shown text
// ("=Set sail"). Of several matches the nearest active one wins. Empty when there is none.
Handle<SceneObject> FindBelow(SceneObject& from, std::string_view segment);

// The part of the screen that it shows in, with masks applied. Empty when it is inactive, transparent or cut off.
Rect VisibleRect(SceneObject& object);
inline bool IsVisible(SceneObject& object) { return !VisibleRect(object).IsEmpty(); }

// The inner rectangle lies wholly within the outer one, edges included.
inline bool LiesWithin(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

// Without markup: the value of an input field, its own text, or else the texts shown below it, joined by blanks.
std::string ShownText(SceneObject& object);
// How full a bar shows, from 0 to 1: a progress bar's share, a slider's place or a filled image's amount, of the
// object or else of the nearest one below it that has one. Nothing when none has.
std::optional<float> ShownFill(SceneObject& object);
// The name of the picture that an image shows, of the object or else of the nearest shown image below it: the asset
// it was loaded from ("Assets/Velmora/Textures/Monsters/shark.png"). Empty when it shows none.
std::string ShownPicture(SceneObject& object);
// Whether a toggle, the object's or the nearest one below it, is on. Nothing when there is none.
std::optional<bool> ShownToggle(SceneObject& object);
// The colour that the object, or else the nearest shown graphic below it, is drawn in: for a text whose markup
// colours some of its words, the colour of the first of them (the red figure of "Cost: <color=red>100</color>"), else
// the graphic's own tint. Nothing when no shown graphic is there.
std::optional<Color> ShownTint(SceneObject& object);

// The lines of code that set the texts of ShownText, one for each text that is not empty, in the same order.
std::vector<std::source_location> ShownWriters(SceneObject& object);
// A writer's file and line, the file relative to the checkout: "src/social/chat/ChatDisplays.cpp:34".
std::string WriterName(const std::source_location& writer);
// A file as the compiler named it, relative to the checkout: "../../src/ui/Text.cpp" is "src/ui/Text.cpp".
std::string CheckoutPath(std::string_view compiledName);

// Why a tap at `point` would not reach the object; nothing when it would. A disabled control is an obstacle unless
// `evenDisabled` says that a tap on it is wanted all the same.
std::optional<std::string> TapObstacle(SceneObject& object, Vector2 point, bool evenDisabled = false);

// What covers the middle of what shows of the object: the form, other than the object's own, that catches the pointer
// there, or a picture that no form holds, drawn in front of it at least half opaque on a canvas that lets the pointer
// through, as the clouds of a switch between harbour and sea. Nothing when none does.
std::optional<std::string> CoveringForm(SceneObject& object, const std::vector<OpenForm>& forms);
// What is drawn, at least half opaque, in front of the middle of what shows of an object that is read but never
// tapped, such as a plate over the sea, which the main screen's clear input layer lies over: named by the object
// that holds its canvas. Nothing when nothing is.
std::optional<std::string> DrawnOver(SceneObject& object);

// The controls below `root` that a player cannot wholly see, each with its frame: those that stand partly or wholly
// off the screen. A control inside a scroll view or a dragged marker is left out, since a drag brings it in, and so is
// one that a mask or a fade hides on purpose, or one that covers the whole screen, as a backdrop that closes it does.
std::vector<std::string> ControlsOffScreen(SceneObject& root);

// The middles of the controls that a tap would reach now, with the disabled ones among them if asked: a disabled
// control that acts on a tap is a fault too.
std::vector<Vector2> TappablePoints(bool withDisabled = false);
// How many controls the forms hold that are active, wherever they stand: a panel inside a form that opens or closes
// changes it, though no form opens or closes, and a list that scrolls does not.
int ActiveControls(const std::vector<OpenForm>& forms);

// JSON: the visible elements of the forms, each with its path, its rectangle in the screenshot, its text and, where
// it has them, its picture, its bar's fill in percent and its toggle's state.
std::string DumpElements(const std::vector<OpenForm>& forms);

}  // namespace velmora::drive
