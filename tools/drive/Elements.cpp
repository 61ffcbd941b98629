#include "drive/Elements.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/Format.h"
#include "base/Parse.h"
#include "core/widgets/ProgressBar.h"
#include "drive/Journey.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Screen.h"
#include "engine/text/RichText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace velmora::drive {
inline namespace VELMORA_UNITY_ID {

constexpr float kFaintestVisible = 0.01f;
// Frames are laid out in floats; a control this near the edge still shows whole.
constexpr float kEdgeSlack = 1;
// A picture drawn in front of a text hides it from this alpha on; a fainter one lets it be read through.
constexpr float kOpaqueEnoughToCover = 0.5f;

// The object and all below it, nearest first.
std::vector<SceneObject*> Family(SceneObject& root) {
  std::vector<SceneObject*> family{&root};
  for (size_t i = 0; i < family.size(); ++i) {
    for (const auto& child : family[i]->ChildSpan()) {
      if (!child->IsDestroyed()) family.push_back(child.get());
    }
  }
  return family;
}

std::optional<std::string> OwnText(SceneObject& object) {
  if (const auto* field = object.FindComponent<InputField>()) return field->GetText();
  const auto* text = object.FindComponent<Text>();
  if (!text || !text->Enabled()) return std::nullopt;
  // The game's texts turn their blanks into no-break spaces, which look the same.
  return ReplaceAll(RichText::Strip(text->GetText()), "\u00A0", " ");
}

void AppendShownTexts(SceneObject& object, std::vector<std::string>& texts) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto own = OwnText(object)) {
    if (!own->empty()) texts.push_back(*own);
    return;
  }
  for (const auto& child : object.ChildSpan()) AppendShownTexts(*child, texts);
}

// Walks what AppendShownTexts walks.
void AppendShownWriters(SceneObject& object, std::vector<std::source_location>& writers) {
  if (!object.ActiveInHierarchy()) return;
  if (const auto own = OwnText(object)) {
    if (own->empty()) return;
    if (const auto* field = object.FindComponent<InputField>()) {
      writers.push_back(field->Writer());
    } else {
      writers.push_back(object.FindComponent<Text>()->Writer());
    }
    return;
  }
  for (const auto& child : object.ChildSpan()) AppendShownWriters(*child, writers);
}

Handle<SceneObject> ActiveChild(SceneObject& parent, int place) {
  for (const auto& child : parent.ChildSpan()) {
    if (child->ActiveSelf() && --place == 0) return child.get();
  }
  return nullptr;
}

Handle<SceneObject> FindByText(SceneObject& from, std::string_view pattern) {
  Handle<SceneObject> outOfSight;
  Handle<SceneObject> inactive;
  for (SceneObject* object : Family(from)) {
    const auto text = OwnText(*object);
    if (!text || !MatchesPattern(*text, pattern)) continue;
    if (!object->ActiveInHierarchy()) {
      if (!inactive) inactive = object;
    } else if (IsVisible(*object)) {
      return object;
    } else if (!outOfSight) {
      outOfSight = object;
    }
  }
  return outOfSight ? outOfSight : inactive;
}

Handle<SceneObject> FindByKeyOrName(SceneObject& from, std::string_view word) {
  Handle<SceneObject> inactive;
  for (SceneObject* object : Family(from)) {
    Handle<SceneObject> match;
    if (object != &from && object->Name() == word) {
      match = object;
    } else if (auto* collector = object->FindComponent<ReferenceCollector>()) {
      match = collector->Get(word);
    }
    if (match && match->ActiveInHierarchy()) return match;
    if (!inactive) inactive = match;
  }
  return inactive;
}

// The canvas that decides when the object is drawn.
const Canvas* SortingCanvas(SceneObject& object) {
  for (RectTransform* level = RectTransform::Of(object); level; level = level->Parent()) {
    if (const Canvas* canvas = level->Siblings().OwnCanvas.Get(); canvas && canvas->SortsOnItsOwn()) return canvas;
  }
  return nullptr;
}

bool IsWithin(const SceneObject& object, const SceneObject& ancestor) {
  return &object == &ancestor || object.IsChildOf(ancestor);
}

std::optional<float> OwnFill(SceneObject& object) {
  if (const auto* bar = object.FindComponent<ProgressBar>()) return bar->Progress();
  if (const auto* slider = object.FindComponent<Slider>()) return slider->NormalizedValue();
  const auto* image = object.FindComponent<Image>();
  if (image && image->Fill() != Image::FillMethod::None) return image->FillAmount();
  return std::nullopt;
}

std::string OwnPicture(SceneObject& object) {
  const auto* image = object.FindComponent<Image>();
  if (!image || !image->Enabled() || !object.ActiveInHierarchy() || !image->GetSprite()) return {};
  const Sprite& sprite = *image->GetSprite();
  // A picture loaded as a whole texture is shown through a sprite made for it, which bears no name of its own.
  return sprite.Name.empty() && sprite.GetTexture() ? sprite.GetTexture()->Name : sprite.Name;
}

std::optional<Color> OwnTint(SceneObject& object) {
  const auto* graphic = object.FindComponent<Graphic>();
  if (!graphic || !graphic->Enabled() || !object.ActiveInHierarchy()) return std::nullopt;
  if (const auto* text = dynamic_cast<const Text*>(graphic); text && text->Style().Rich) {
    const StyledText styled = RichText::Parse(text->GetText());
    for (size_t at = 0; at < styled.Characters.size(); ++at) {
      if (styled.Characters[at] == U' ') continue;
      if (const auto& tint = styled.Styles[styled.StyleOfCharacter[at]].Tint) return *tint;
    }
  }
  return graphic->GetColor();
}

std::optional<bool> OwnToggle(SceneObject& object) {
  if (const auto* toggle = object.FindComponent<Toggle>()) return toggle->IsOn();
  return std::nullopt;
}

void AppendElements(SceneObject& object, const std::string& path, std::vector<std::string>& lines) {
  if (!object.ActiveInHierarchy()) return;
  if (const Rect rect = VisibleRect(object); !rect.IsEmpty()) {
    nlohmann::ordered_json element{{"path", path}};
    element["rect"] = {std::lround(rect.x), std::lround(Screen::Height() - rect.Max().y), std::lround(rect.width),
                       std::lround(rect.height)};
    if (const auto text = OwnText(object)) element["text"] = *text;
    if (const auto* control = object.FindComponent<Selectable>()) element["usable"] = control->IsUsable();
    if (const auto picture = OwnPicture(object); !picture.empty()) element["picture"] = picture;
    if (const auto fill = OwnFill(object)) element["fill"] = std::lround(*fill * 1000) / 10.0;
    if (const auto on = OwnToggle(object)) element["on"] = *on;
    lines.push_back(element.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  }
  for (const auto& child : object.ChildSpan()) AppendElements(*child, path + "/" + child->Name(), lines);
}

// The part of the object that its masks let through, wherever the screen's edges are. Empty when it is inactive,
// transparent or masked away.
Rect UnmaskedRect(SceneObject& object) {
  RectTransform* own = RectTransform::Of(object);
  if (!own || !object.ActiveInHierarchy()) return {};
  Rect visible = own->ScreenRect();
  float alpha = 1;
  bool masksApply = true;
  for (RectTransform* level = own; level; level = level->Parent()) {
    const auto& parts = level->Siblings();
    if (parts.Group) alpha *= parts.Group->Alpha();
    if (parts.Clip && masksApply) visible = visible.Intersection(level->ScreenRect());
    // A canvas that sorts on its own is drawn outside the masks above it.
    if (parts.OwnCanvas && parts.OwnCanvas->SortsOnItsOwn()) masksApply = false;
  }
  return alpha < kFaintestVisible ? Rect{} : visible;
}

// Inside a scroll view's content, or a marker that the player drags about: a drag brings it into view.
bool MovesWithADrag(SceneObject& object) {
  for (SceneObject* level = object.ParentPointer(); level; level = level->ParentPointer()) {
    if (level->FindComponent<IDragHandler>()) return true;
  }
  return false;
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x - kEdgeSlack && inner.y >= outer.y - kEdgeSlack &&
         inner.Max().x <= outer.Max().x + kEdgeSlack && inner.Max().y <= outer.Max().y + kEdgeSlack;
}

}  // namespace VELMORA_UNITY_ID

Handle<SceneObject> FindBelow(SceneObject& from, std::string_view segment) {
  if (segment == "..") return from.Parent();
  if (segment.starts_with('#')) return ActiveChild(from, TryParse<int>(segment.substr(1)).value_or(0));
  if (segment.starts_with('=')) return FindByText(from, segment.substr(1));
  return FindByKeyOrName(from, segment);
}

Rect VisibleRect(SceneObject& object) {
  return UnmaskedRect(object).Intersection(Rect::FromMinMax({}, Screen::Size()));
}

std::vector<std::string> ControlsOffScreen(SceneObject& root) {
  const Rect screen = Rect::FromMinMax({}, Screen::Size());
  std::vector<std::string> controls;
  for (SceneObject* object : Family(root)) {
    if (!object->ActiveInHierarchy() || !object->FindComponent<IPointerHandler>()) continue;
    if (MovesWithADrag(*object)) continue;
    const Rect rect = UnmaskedRect(*object);
    if (rect.IsEmpty() || Encloses(screen, rect) || Encloses(rect, screen)) continue;
    controls.push_back(Format("{0} at ({1}, {2}) {3}x{4}", object->Path(), std::lround(rect.x),
                              std::lround(Screen::Height() - rect.Max().y), std::lround(rect.width),
                              std::lround(rect.height)));
  }
  return controls;
}

std::optional<float> ShownFill(SceneObject& object) {
  for (SceneObject* below : Family(object)) {
    if (const auto fill = OwnFill(*below)) return fill;
  }
  return std::nullopt;
}

std::string ShownPicture(SceneObject& object) {
  for (SceneObject* below : Family(object)) {
    if (auto picture = OwnPicture(*below); !picture.empty()) return picture;
  }
  return {};
}

std::optional<Color> ShownTint(SceneObject& object) {
  for (SceneObject* below : Family(object)) {
    if (const auto tint = OwnTint(*below)) return tint;
  }
  return std::nullopt;
}

std::optional<bool> ShownToggle(SceneObject& object) {
  for (SceneObject* below : Family(object)) {
    if (const auto on = OwnToggle(*below)) return on;
  }
  return std::nullopt;
}

std::string ShownText(SceneObject& object) {
  std::vector<std::string> texts;
  AppendShownTexts(object, texts);
  return Join(texts, " ");
}

std::vector<std::source_location> ShownWriters(SceneObject& object) {
  std::vector<std::source_location> writers;
  AppendShownWriters(object, writers);
  return writers;
}

std::string WriterName(const std::source_location& writer) {
  return Format("{0}:{1}", CheckoutPath(writer.file_name()), writer.line());
}

inline namespace VELMORA_UNITY_ID {

// The checkout that holds an absolute path's file: the nearest folder above it with the checkout's presets and its
// driver. Empty where the file is not found in one.
std::filesystem::path CheckoutOf(const std::filesystem::path& file) {
  static std::map<std::filesystem::path, std::filesystem::path> found;
  const std::filesystem::path folder = file.parent_path();
  if (const auto known = found.find(folder); known != found.end()) return known->second;
  std::filesystem::path checkout;
  std::error_code error;
  for (std::filesystem::path above = folder; above.has_relative_path(); above = above.parent_path()) {
    if (std::filesystem::is_regular_file(above / "CMakePresets.json", error) &&
        std::filesystem::is_directory(above / "tools/drive", error)) {
      checkout = above;
      break;
    }
  }
  return found[folder] = checkout;
}

}  // namespace VELMORA_UNITY_ID

std::string CheckoutPath(std::string_view compiledName) {
  // The compiler names a file absolute, or relative to the build folder, or, in a batch of the release build, from
  // the checkout's top; and the machine's checkouts share one compiler cache, so a file compiled in another checkout
  // may name that checkout's folder. An absolute name is cut at the checkout that holds the file.
  std::filesystem::path file = std::filesystem::path(compiledName).lexically_normal();
  if (file.is_absolute()) {
    if (const auto checkout = CheckoutOf(file); !checkout.empty())
      return file.lexically_relative(checkout).generic_string();
  }
  // Otherwise the path starts at the first of the checkout's top folders, after whatever climbs out of the build
  // folder or names another checkout.
  static constexpr std::string_view kTopFolders[] = {"src", "tools", "tests", "bench"};
  const auto isTop = [](const std::filesystem::path& part) {
    return std::ranges::find(kTopFolders, part.generic_string()) != std::end(kTopFolders);
  };
  auto step = file.begin();
  while (step != file.end() && (*step == ".." || *step == ".")) ++step;
  if (const auto top = std::find_if(step, file.end(), isTop); top != file.end()) step = top;
  std::filesystem::path relative;
  for (; step != file.end(); ++step) relative /= *step;
  return relative.generic_string();
}

std::optional<std::string> TapObstacle(SceneObject& object, Vector2 point, bool evenDisabled) {
  if (!EventSystem::Instance().Enabled) return "the interface takes no input";
  const auto control = object.GetComponentInParent<Selectable>();
  if (control && !control->IsUsable() && !evenDisabled) return "it is disabled";
  const auto hit = EventSystem::Raycast(point);
  if (!hit) return "nothing catches the pointer there";
  if (IsWithin(*hit, object)) return std::nullopt;
  // A button's label catches nothing itself, but a tap on it presses the button.
  const auto pressed = EventSystem::PressTarget(hit);
  if (pressed && IsWithin(object, *pressed) && (!control || &control->Object() == pressed.Get())) return std::nullopt;
  return Format("the tap would go to {0}", hit->Path());
}

inline namespace VELMORA_UNITY_ID {

// A picture that no form holds, drawn in front of the object over the middle of what shows of it on a canvas that lets
// the pointer through, as the clouds of a switch between harbour and sea: a tap goes through them, but a player reads
// nothing below them. Named by the object that holds its canvas.
std::optional<std::string> CoveringPicture(SceneObject& object, Vector2 middle, const std::vector<OpenForm>& forms) {
  const auto canvases = Canvas::FrontToBack();
  const auto mine = std::ranges::find(canvases, SortingCanvas(object));
  if (mine == canvases.end()) return std::nullopt;
  // A form's canvas lies within its root or holds it.
  const auto isFormsOwn = [&](const SceneObject& part) {
    return std::ranges::any_of(forms, [&](const OpenForm& open) {
      return open.Root && (IsWithin(part, *open.Root) || IsWithin(*open.Root, part));
    });
  };
  for (auto canvas = canvases.begin(); canvas != mine; ++canvas) {
    // Only a canvas that lets the pointer through all of it: a form, even one that a client does not list, catches it.
    SceneObject& top = (*canvas)->Object();
    const auto* group = top.FindComponent<CanvasGroup>();
    if (!group || group->BlocksRaycasts || IsWithin(object, top) || isFormsOwn(top)) continue;
    for (SceneObject* part : Family(top)) {
      const auto* graphic = part->FindComponent<Graphic>();
      if (!graphic || !graphic->Enabled() || graphic->GetColor().a < kOpaqueEnoughToCover) continue;
      if (!VisibleRect(*part).Contains(middle)) continue;
      return top.Name();
    }
  }
  return std::nullopt;
}

}  // namespace VELMORA_UNITY_ID

std::optional<std::string> CoveringForm(SceneObject& object, const std::vector<OpenForm>& forms) {
  const Rect rect = VisibleRect(object);
  if (rect.IsEmpty()) return std::nullopt;
  if (auto picture = CoveringPicture(object, rect.Center(), forms)) return picture;
  const auto hit = EventSystem::Raycast(rect.Center());
  if (!hit) return std::nullopt;
  const auto form =
      std::ranges::find_if(forms, [&](const OpenForm& open) { return open.Root && IsWithin(*hit, *open.Root); });
  if (form == forms.end() || IsWithin(object, *form->Root)) return std::nullopt;
  // What catches the pointer may lie behind an element that does not, such as a toast's text.
  const auto canvases = Canvas::FrontToBack();
  const auto theirs = std::ranges::find(canvases, SortingCanvas(*hit));
  const auto mine = std::ranges::find(canvases, SortingCanvas(object));
  if (mine != canvases.end() && theirs != canvases.end() && theirs > mine) return std::nullopt;
  return form->Name;
}

std::optional<std::string> DrawnOver(SceneObject& object) {
  const Rect rect = VisibleRect(object);
  if (rect.IsEmpty()) return std::nullopt;
  const auto canvases = Canvas::FrontToBack();
  // A plate over the sea hangs below a plain object, not a rectangle, so its canvas is the first that holds it.
  const auto mine =
      std::ranges::find_if(canvases, [&](const Canvas* canvas) { return IsWithin(object, canvas->Object()); });
  for (auto canvas = canvases.begin(); canvas != mine; ++canvas) {
    SceneObject& top = (*canvas)->Object();
    for (SceneObject* part : Family(top)) {
      const auto* graphic = part->FindComponent<Graphic>();
      if (!graphic || !graphic->Enabled() || graphic->GetColor().a < kOpaqueEnoughToCover) continue;
      if (VisibleRect(*part).Contains(rect.Center())) return top.Name();
    }
  }
  return std::nullopt;
}

std::vector<Vector2> TappablePoints(bool withDisabled) {
  std::vector<Vector2> points;
  for (const Canvas* canvas : Canvas::FrontToBack()) {
    if (&canvas->Root() != canvas) continue;
    for (SceneObject* object : Family(canvas->Object())) {
      if (!object->ActiveInHierarchy() || !object->FindComponent<IPointerHandler>()) continue;
      const Rect rect = VisibleRect(*object);
      if (!rect.IsEmpty() && !TapObstacle(*object, rect.Center(), withDisabled)) points.push_back(rect.Center());
    }
  }
  return points;
}

int ActiveControls(const std::vector<OpenForm>& forms) {
  int count = 0;
  for (const OpenForm& form : forms) {
    if (!form.Root) continue;
    for (SceneObject* object : Family(*form.Root)) {
      if (object->ActiveInHierarchy() && object->FindComponent<IPointerHandler>()) ++count;
    }
  }
  return count;
}

std::string DumpElements(const std::vector<OpenForm>& forms) {
  // One element to a line, so that the file can be searched with grep.
  std::vector<std::string> lines;
  for (const OpenForm& form : forms) AppendElements(*form.Root, form.Name, lines);
  return "[\n" + Join(lines, ",\n") + "\n]\n";
}

}  // namespace velmora::drive
