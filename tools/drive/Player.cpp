#include "drive/Player.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "base/Format.h"
#include "base/Hex.h"
#include "base/Log.h"
#include "base/Random.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "drive/Elements.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/text/RichText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace velmora::drive {
inline namespace VELMORA_UNITY_ID {

// A long wait goes by in long frames, except for its start and end, where animations are likely to matter.
constexpr float kLongFrameSeconds = 0.25f;
constexpr float kCarefulSeconds = 2;

constexpr int kDragFrames = 6;
// How far inside its target's edges, as a share of the target's smaller side, the middle of what is on it must stand.
constexpr float kRimShare = 0.1f;
// The finger rests before it lifts, so that a list stops where it was dragged to.
constexpr int kRestFrames = 4;
constexpr int kMostScrollDrags = 100;
constexpr float kScrollShareOfView = 0.3f;
// An element that moves less than this between frames can be aimed at.
constexpr float kRestingPixels = 6;

// Of a hundred monkey steps. The rest are backs. A control tap may land on a disabled control.
constexpr int kMonkeyControlTaps = 65;
constexpr int kMonkeyBlindTaps = 17;
constexpr int kMonkeyDrags = 12;
constexpr float kMonkeyLongestPause = 0.3f;

// The plates over the sea (the names and levels of cities, monsters and points) belong to no form, but an element
// path may begin with this name to read them.
constexpr std::string_view kSeaPlates = "WorldHUD";

// Even the deepest way through the forms is shorter.
constexpr int kMostBacksHome = 30;
// A form may close or open with an animation.
constexpr float kBackSeconds = 2;
// How often the way out of the dungeon tries a step that the board may still be too busy for.
constexpr int kDungeonLeaveTries = 6;
// A reconnection may load the whole game again.
constexpr float kLoadingSeconds = 90;
// Forms that open and close by themselves, or that stay while the game is being loaded.
constexpr std::array kPassingForms = {"Toast"};
constexpr std::array kLoadingForms = {"Loading", "LaunchForm"};

Vector2 ToScreen(Vector2 point) { return {point.x, Screen::Height() - point.y}; }

Vector2 RandomScreenPoint(Random& random) {
  const int x = random.Next(Screen::Width());
  const int y = random.Next(Screen::Height());
  return Vector2(x, y);
}

std::vector<std::string> Names(const std::vector<OpenForm>& forms) {
  std::vector<std::string> names;
  for (const OpenForm& form : forms) names.push_back(form.Name);
  return names;
}

bool IsTyping() {
  const auto focused = EventSystem::Instance().Focused();
  return focused && focused->FindComponent<InputField>();
}

// The forms that stay until something closes them, in a stable order.
std::vector<std::string> StayingForms(const std::vector<OpenForm>& forms) {
  std::vector<std::string> names = Names(forms);
  std::erase_if(names,
                [](const std::string& name) { return std::ranges::find(kPassingForms, name) != kPassingForms.end(); });
  std::ranges::sort(names);
  return names;
}

// The same with the openings they belong to.
std::vector<std::pair<std::string, int>> StayingOpenings(const std::vector<OpenForm>& forms) {
  std::vector<std::pair<std::string, int>> openings;
  for (const OpenForm& form : forms) {
    if (std::ranges::find(kPassingForms, form.Name) == kPassingForms.end())
      openings.emplace_back(form.Name, form.Serial);
  }
  std::ranges::sort(openings);
  return openings;
}

}  // namespace VELMORA_UNITY_ID

void Player::Advance(float seconds) {
  // Counted in frames, since a float would lose small steps from a long wait.
  const int longFrames = static_cast<int>(std::max(0.0f, seconds - 2 * kCarefulSeconds) / kLongFrameSeconds);
  const int shortFrames = static_cast<int>(std::lround((seconds - longFrames * kLongFrameSeconds) / kFrameSeconds));
  for (int i = 0; i < shortFrames / 2; ++i) Frame();
  for (int i = 0; i < longFrames; ++i) Frame(kLongFrameSeconds);
  for (int i = shortFrames / 2; i < shortFrames; ++i) Frame();
}

void Player::WaitOpen(const std::string& form, float seconds) {
  RequireForm(form);
  Await([&] { return Locate(form).Problem; }, seconds);
}

void Player::WaitClosed(const std::string& form, float seconds) {
  RequireForm(form);
  Await([&] { return Find(form) ? Objection(Format("{0} is still open.", form)) : std::nullopt; }, seconds);
}

void Player::Tap(const std::string& element) { Press(AwaitAtRest(element, true)); }

void Player::TapOver(const std::string& element) { Press(AwaitAtRest(element, false)); }

void Player::TapAt(Vector2 point) { Press(ToScreen(point)); }

void Player::TapCell(Vector2Int cell) {
  Vector2 point{};
  Await([&]() -> Objection {
    if (SceneManager::SceneType() != GameSceneType::World) return "The sea is not shown.";
    const Vector2 before = point;
    point = SceneManager::World().Camera().Cam()->WorldToScreenPoint(WorldGrid::GridToWorld(cell));
    if (glm::distance(before, point) > kRestingPixels) return "The sea does not come to rest.";
    if (point.x < 0 || point.y < 0 || point.x >= Screen::Width() || point.y >= Screen::Height()) {
      return "The cell is out of view.";
    }
    return std::nullopt;
  });
  Press(point);
}

void Player::Hold(const std::string& element, float seconds) { Press(AwaitAtRest(element, true), seconds); }

void Player::Drag(Vector2 from, Vector2 to) { Swipe(ToScreen(from), ToScreen(to)); }

void Player::ScrollTo(const std::string& element) {
  WaitOpen(element);
  for (int drags = 0; drags < kMostScrollDrags; ++drags) {
    const auto object = Find(element);
    const auto list = object ? object->GetComponentInParent<ScrollView>() : nullptr;
    if (!list || !RectTransform::Of(*object)) throw Failure(Format("{0} is not in a list.", element));
    const Rect view = VisibleRect(list->Object());
    const Vector2 target = RectTransform::Of(*object)->ScreenRect().Center();
    if (view.Contains(target)) return;
    const Vector2 reach = view.Size() * kScrollShareOfView;
    const Vector2 outside = glm::sign(target - glm::clamp(target, view.Min(), view.Max()));
    Swipe(view.Center() + outside * reach, view.Center() - outside * reach);
  }
  throw Failure(Format("{0} does not come into view.", element));
}

void Player::Wheel(float notches) {
  Input::Post(WheelEvent{notches, Vector2(Screen::Size()) * 0.5f});
  FinishInput();
}

void Player::Back() {
  Input::Post(KeyEvent{Key::Back});
  FinishInput();
}

void Player::Type(const std::string& element, const std::string& text) {
  Tap(element);
  const auto focused = EventSystem::Instance().Focused();
  if (!focused || !focused->FindComponent<InputField>()) throw Failure(Format("{0} is not an input field.", element));
  Input::Post(KeyEvent{Key::SelectAll});
  Input::Post(KeyEvent{Key::Backspace});
  if (!text.empty()) Input::Post(TextEvent{text});
  FinishInput();
  EventSystem::Instance().SetFocus(nullptr);
  Frame();
}

void Player::Monkey(int steps, int seed) {
  Random random(seed);
  for (int step = 0; step < steps; ++step) {
    const int roll = random.Next(100);
    const Vector2 somewhere = RandomScreenPoint(random);
    // Each step is logged with what it saw, so that two plays of one seed can be compared line by line.
    const std::string forms = Join(StayingForms(m_Client.Forms()), ",");
    if (roll < kMonkeyControlTaps) {
      const auto controls = TappablePoints(true);
      const Vector2 point = controls.empty() ? somewhere : controls[random.Next(static_cast<int>(controls.size()))];
      Log::Debug("monkey {0} [{1}] tap {2},{3} of {4} controls", step, forms, point.x, point.y, controls.size());
      Press(point);
    } else if (roll < kMonkeyControlTaps + kMonkeyBlindTaps) {
      Log::Debug("monkey {0} [{1}] blind tap {2},{3}", step, forms, somewhere.x, somewhere.y);
      Press(somewhere);
    } else if (roll < kMonkeyControlTaps + kMonkeyBlindTaps + kMonkeyDrags) {
      const Vector2 to = RandomScreenPoint(random);
      Log::Debug("monkey {0} [{1}] drag {2},{3} to {4},{5}", step, forms, somewhere.x, somewhere.y, to.x, to.y);
      Swipe(somewhere, to);
    } else {
      Log::Debug("monkey {0} [{1}] back", step, forms);
      Back();
    }
    Frame(random.Range(kFrameSeconds, kMonkeyLongestPause));
  }
}

bool Player::LeaveDungeon() {
  const auto isOpen = [this](const char* name) {
    return std::ranges::any_of(m_Client.Forms(), [&](const OpenForm& form) { return form.Name == name; });
  };
  // A run that has just ended shows its settlement over the board, whose back arrow it covers: the way out is
  // through the settlement.
  if (!isOpen("PveSettlement")) {
    for (int tries = 0; !isOpen("PveRouteDetails") && tries < kDungeonLeaveTries; ++tries) {
      Tap("PveBattle/TopBack");
      Advance(1);
    }
    Tap("PveRouteDetails/Cancel");
    // A run that may not be ended only says so, with a toast.
    const auto isAsked = [this] { return !LocateVisible("PveRouteDetails/LeaveConfirm").Problem; };
    for (int frame = 0; !isAsked() && frame * kFrameSeconds < kBackSeconds; ++frame) Frame();
    if (!isAsked()) {
      Tap("PveRouteDetails/Close_Btn");
      WaitClosed("PveRouteDetails");
      return false;
    }
    Tap("PveRouteDetails/LeaveConfirm");
    WaitOpen("PveSettlement");
  }
  for (int pages = 0; isOpen("PveSettlement") && pages < kDungeonLeaveTries; ++pages) {
    Advance(2);
    if (!isOpen("PveSettlement")) break;
    Tap(Find("PveSettlement/Continue") ? "PveSettlement/Continue" : "PveSettlement/Close");
  }
  WaitClosed("PveBattle");
  return true;
}

void Player::GoHome() {
  const auto isLoading = [this] {
    return std::ranges::any_of(m_Client.Forms(), [](const OpenForm& form) {
      return std::ranges::find(kLoadingForms, form.Name) != kLoadingForms.end();
    });
  };
  for (int backs = 0; backs < kMostBacksHome; ++backs) {
    Await([&] { return isLoading() ? Objection("The game does not finish loading.") : std::nullopt; }, kLoadingSeconds);
    const std::vector<std::string> before = StayingForms(m_Client.Forms());
    const auto openingsBefore = StayingOpenings(m_Client.Forms());
    // The back key may close a panel inside the top form first, as a letter's contact picker, and the form itself
    // at the next press.
    const int controlsBefore = ActiveControls(m_Client.Forms());
    const bool wasTyping = IsTyping();
    Back();
    std::vector<std::string> after = before;
    bool isChanged = false;
    bool isPanelClosed = false;
    for (int frame = 0; !isChanged && frame * kFrameSeconds < kBackSeconds; ++frame) {
      Frame();
      after = StayingForms(m_Client.Forms());
      isChanged = StayingOpenings(m_Client.Forms()) != openingsBefore;
      isPanelClosed = isPanelClosed || ActiveControls(m_Client.Forms()) < controlsBefore;
    }
    // The first back only puts the keyboard away.
    if (!isChanged && wasTyping && !IsTyping()) continue;
    // While the tutorial runs the back key only asks to quit, which it cannot do again while the question is open.
    const bool isConfirming =
        std::ranges::any_of(m_Client.Forms(), [](const OpenForm& form) { return form.Name == "Confirm"; });
    if (!isChanged && isConfirming && Find("Confirm/=" + Localize("ExitTheGame_2").Source())) {
      Tap("Confirm/Window/Buttons/Cancel");
      WaitClosed("Confirm");
      continue;
    }
    std::vector<std::string> opened;
    std::ranges::set_difference(after, before, std::back_inserter(opened));
    // The dungeon's back key only ever opens its route panel, or nothing while the board is busy: a player leaves
    // it by ending the run there.
    if (std::ranges::count(after, "PveBattle") &&
        (!isChanged || opened == std::vector<std::string>{"PveRouteDetails"})) {
      if (!LeaveDungeon()) return;
      continue;
    }
    if (!isChanged && isPanelClosed) continue;
    if (!isChanged) {
      throw Failure(Format("The back key leaves everything as it is. Open forms: {0}.", Join(before, ", ")));
    }
    if (opened == std::vector<std::string>{"Confirm"} && std::ranges::includes(after, before)) {
      Back();
      // While the tutorial runs, the back key only ever asks to quit, so the question is answered with its own button.
      for (int frame = 0; Find("Confirm") && frame * kFrameSeconds < kBackSeconds; ++frame) Frame();
      if (Find("Confirm")) Tap("Confirm/Window/Buttons/Cancel");
      return WaitClosed("Confirm");
    }
  }
  throw Failure(Format("{0} backs do not reach the main screen. Open forms: {1}.", kMostBacksHome,
                       Join(StayingForms(m_Client.Forms()), ", ")));
}

void Player::ExpectVisible(const std::string& element) {
  Await([&] {
    const auto [object, problem] = LocateVisible(element);
    return problem ? problem : Covered(element, *object);
  });
}

void Player::ExpectHidden(const std::string& element) {
  // Before its first layout a form hides everything, so a frame goes by before anything is taken as hidden.
  bool isLaidOut = false;
  Await([&]() -> Objection {
    const auto [object, problem] = Locate(element);
    if (problem) return problem;
    if (IsVisible(*object)) return element + " is shown.";
    if (!std::exchange(isLaidOut, true)) return element + " is not laid out yet.";
    return std::nullopt;
  });
}

void Player::ExpectText(const std::string& element, const std::string& pattern) {
  Await([&]() -> Objection {
    const auto [object, problem] = Locate(element);
    if (problem) return problem;
    const std::string text = ShownText(*object);
    // Only an empty pattern asks for nothing to be shown; any other, even "*", needs a text that the player can see.
    const bool isTextNeeded = !pattern.empty();
    if (!object->ActiveInHierarchy() || ((isTextNeeded || !text.empty()) && !IsVisible(*object))) {
      return element + " is hidden.";
    }
    if (isTextNeeded && text.empty()) return Format("{0} shows nothing, not \"{1}\".", element, pattern);
    if (!MatchesPattern(text, pattern)) return Format("{0} shows \"{1}\", not \"{2}\".", element, text, pattern);
    if (auto covered = Covered(element, *object)) return covered;
    if (isTextNeeded) RecordReads(*object);
    return std::nullopt;
  });
}

void Player::RecordReads(SceneObject& object) {
  if (CheckName.empty()) return;
  const char* const file = std::getenv("VELMORA_READS");
  if (!file || !*file) return;
  std::string lines;
  for (const auto& writer : ShownWriters(object)) {
    std::string line = CheckName + '\t' + WriterName(writer) + '\n';
    if (*writer.file_name() && m_Recorded.insert(line).second) lines += line;
  }
  if (lines.empty()) return;
  // Checks that run at the same time append to the same file, each with one write.
  const int descriptor = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) throw std::runtime_error(Format("Cannot open {0} to record reads in", file));
  const bool isWhole = ::write(descriptor, lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
  ::close(descriptor);
  if (!isWhole) throw std::runtime_error(Format("Cannot record reads in {0}", file));
}

Rect Player::Shown(const std::string& element) {
  const auto object = Find(element);
  if (!object) throw std::runtime_error("no " + element);
  return VisibleRect(*object);
}

void Player::ExpectOn(const std::string& element, const std::string& target) {
  Await([&]() -> Objection {
    const auto [object, problem] = Locate(element);
    if (problem) return problem;
    RectTransform* own = RectTransform::Of(*object);
    if (!own || !object->ActiveInHierarchy()) return element + " is hidden.";
    const auto [under, absent] = LocateVisible(target);
    if (absent) return absent;
    const Vector2 middle = own->ScreenRect().Center();
    const Rect shown = VisibleRect(*under);
    // A middle on the target's rim stands as much beside it as on it.
    const float rim = std::min(shown.width, shown.height) * kRimShare;
    if (Rect::FromMinMax(shown.Min() + rim, shown.Max() - rim).Contains(middle)) return std::nullopt;
    // In the screenshot's pixels, from the top-left corner.
    return Format("{0} stands at ({1}, {2}), off {3} at ({4}, {5}) {6}x{7}.", element, std::lround(middle.x),
                  std::lround(Screen::Height() - middle.y), target, std::lround(shown.x),
                  std::lround(Screen::Height() - shown.Max().y), std::lround(shown.width), std::lround(shown.height));
  });
}

void Player::ExpectRows(const std::string& element, int count) {
  Await([&]() -> Objection {
    const auto [object, problem] = LocateVisible(element);
    if (problem) return problem;
    const auto rows = std::ranges::count_if(object->ChildSpan(), [](const auto& child) { return child->ActiveSelf(); });
    if (rows != count) return Format("{0} has {1} rows, not {2}.", element, rows, count);
    return Covered(element, *object);
  });
}

void Player::ExpectFill(const std::string& element, float percent) {
  constexpr float kSlackPercent = 0.5f;
  Await([&]() -> Objection {
    const auto [object, problem] = LocateVisible(element);
    if (problem) return problem;
    const auto fill = ShownFill(*object);
    if (!fill) return element + " has no bar.";
    const float shown = *fill * 100;
    if (std::abs(shown - percent) > kSlackPercent)
      return Format("{0} is {1:F1}% full, not {2}%.", element, shown, percent);
    return Covered(element, *object);
  });
}

void Player::ExpectPicture(const std::string& element, const std::string& pattern) {
  Await([&]() -> Objection {
    const auto [object, problem] = LocateVisible(element);
    if (problem) return problem;
    const std::string picture = ShownPicture(*object);
    if (picture.empty()) return Format("{0} shows no picture, not \"{1}\".", element, pattern);
    if (!MatchesPattern(picture, pattern)) return Format("{0} shows \"{1}\", not \"{2}\".", element, picture, pattern);
    return Covered(element, *object);
  });
}

void Player::ExpectToggle(const std::string& element, bool isOn) {
  Await([&]() -> Objection {
    const auto [object, problem] = LocateVisible(element);
    if (problem) return problem;
    const auto on = ShownToggle(*object);
    if (!on) return element + " has no toggle.";
    if (*on != isOn) return Format("{0} is {1}.", element, *on ? "on" : "off");
    return Covered(element, *object);
  });
}

void Player::ExpectTint(const std::string& element, const std::string& colour) {
  const auto wanted = RichText::ParseColor(colour);
  if (!wanted) throw std::runtime_error(colour + " is not a colour, as #808080.");
  // "#RGBA" and "#RRGGBBAA" name an alpha; the rest mean whatever alpha it is drawn with.
  const bool withAlpha = colour.starts_with('#') && (colour.size() == 5 || colour.size() == 9);
  const auto hex = [](const Color& c, bool alpha) {
    const Color32 bytes(c);
    const std::array<unsigned char, 4> channels{bytes.r, bytes.g, bytes.b, bytes.a};
    return "#" + ToUpper(ToHex(std::span(channels).first(alpha ? 4 : 3)));
  };
  Await([&]() -> Objection {
    const auto [object, problem] = LocateVisible(element);
    if (problem) return problem;
    const auto tint = ShownTint(*object);
    if (!tint) return element + " draws nothing.";
    if (hex(*tint, withAlpha) != hex(*wanted, withAlpha))
      return Format("{0} is drawn in {1}, not {2}.", element, hex(*tint, withAlpha), colour);
    return Covered(element, *object);
  });
}

void Player::ExpectClipboard(const std::string& pattern) {
  Await([&]() -> Objection {
    const std::string copied = Input::Clipboard();
    if (MatchesPattern(copied, pattern)) return std::nullopt;
    return Format("The clipboard holds \"{0}\", not \"{1}\".", copied, pattern);
  });
}

void Player::Frame(float seconds) {
  m_Client.Step(seconds);
  if (AfterFrame) AfterFrame();
}

void Player::FinishInput() {
  while (Input::IsBusy()) Frame();
  Frame();
}

void Player::Await(const std::function<Objection()>& check, float seconds) {
  for (long frames = std::lround(seconds / kFrameSeconds); const Objection objection = check(); --frames) {
    if (frames <= 0) throw Failure(*objection);
    Frame();
  }
}

Player::Located Player::Locate(const std::string& element) {
  const auto segments = Split(element, '/');
  const auto forms = m_Client.Forms();
  const auto form = std::ranges::find(forms, segments.front(), &OpenForm::Name);
  Handle<SceneObject> object = form != forms.end()              ? form->Root
                               : segments.front() == kSeaPlates ? SceneTree::Instance().Find(kSeaPlates)
                                                                : nullptr;
  if (!object) {
    return {.Problem = Format("{0} is not open. Open forms: {1}.", segments.front(), Join(Names(forms), ", "))};
  }
  for (size_t i = 1; i < segments.size(); ++i) {
    object = FindBelow(*object, segments[i]);
    if (!object) return {.Problem = Format("{0} has no {1}.", segments[i - 1], segments[i])};
    // An element found by what it shows is read as a player reads it.
    if (segments[i].starts_with('=') && segments[i] != "=*") RecordReads(*object);
  }
  return {object};
}

Player::Located Player::LocateVisible(const std::string& element) {
  Located located = Locate(element);
  if (located.Object && !IsVisible(*located.Object)) located.Problem = element + " is hidden.";
  return located;
}

Player::Objection Player::Covered(const std::string& element, SceneObject& object) {
  const bool isSeaPlate = element.starts_with(kSeaPlates) && element.substr(kSeaPlates.size()).starts_with('/');
  const auto cover = isSeaPlate ? DrawnOver(object) : CoveringForm(object, m_Client.Forms());
  return cover ? Objection(Format("{0} is covered by {1}.", element, *cover)) : std::nullopt;
}

void Player::RequireForm(const std::string& element) {
  const std::string form = Split(element, '/').front();
  if (!m_Client.IsForm(form)) throw Failure(Format("There is no form {0}.", form));
}

Vector2 Player::AwaitAtRest(const std::string& element, bool mustBeReachable) {
  std::optional<Vector2> point;
  Await([&]() -> Objection {
    const auto [object, problem] = LocateVisible(element);
    if (problem) return problem;
    const auto before = std::exchange(point, VisibleRect(*object).Center());
    if (const auto obstacle = mustBeReachable ? TapObstacle(*object, *point) : std::nullopt) {
      return Format("{0} cannot be tapped: {1}.", element, *obstacle);
    }
    if (!before || glm::distance(*before, *point) > kRestingPixels) return element + " keeps moving.";
    return std::nullopt;
  });
  return *point;
}

void Player::Press(Vector2 screenPoint, float seconds) {
  Input::Post(TouchEvent{0, TouchPhase::Began, screenPoint});
  Advance(seconds);
  Input::Post(TouchEvent{0, TouchPhase::Ended, screenPoint});
  FinishInput();
}

void Player::Swipe(Vector2 fromScreenPoint, Vector2 toScreenPoint) {
  Input::Post(TouchEvent{0, TouchPhase::Began, fromScreenPoint});
  Frame();
  for (int i = 1; i <= kDragFrames + kRestFrames; ++i) {
    const float progress = static_cast<float>(i) / kDragFrames;
    Input::Post(TouchEvent{0, TouchPhase::Moved, Lerp(fromScreenPoint, toScreenPoint, progress)});
    Frame();
  }
  Input::Post(TouchEvent{0, TouchPhase::Ended, toScreenPoint});
  FinishInput();
}

}  // namespace velmora::drive
