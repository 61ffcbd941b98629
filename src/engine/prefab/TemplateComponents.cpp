#include "engine/prefab/TemplateComponents.h"

#include "base/AppStatic.h"
#include "base/Strings.h"
#include "engine/prefab/WorldComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace velmora {
namespace {

void ReadSelectable(Selectable& control, TemplateAttributes& attributes) {
  control.SetInteractable(attributes.Get("enabled", true));
  control.SetPressScale(attributes.Get("press-scale", control.PressScale()));
}

void ReadRawImage(RawImage& image, TemplateAttributes& attributes) {
  image.SetColor(attributes.Get("color", Color::White()));
}

void ReadCanvas(Canvas& canvas, TemplateAttributes& attributes) {
  using enum Canvas::Space;
  Canvas::Space mode = canvas.Mode();
  attributes.Read("space", mode, {{"overlay", Overlay}, {"camera", Camera}, {"world", World}});
  canvas.SetMode(mode);
}

// The content starts at the top left, and spans the view in a direction that does not scroll.
void HangContent(ScrollView& view) {
  RectTransform& content = *view.Content;
  const auto spans = [&](Axis axis, bool scrolls) {
    return !scrolls && content.Rules().Size[axis].Type == Length::Kind::Content;
  };
  const bool spansWidth = spans(kHorizontal, view.Horizontal);
  const bool spansHeight = spans(kVertical, view.Vertical);
  content.FillParent();
  content.SetPivot({spansWidth ? 0.5f : 0, spansHeight ? 0.5f : 1});
  content.SetAnchors({0, spansHeight ? 0 : 1}, {spansWidth ? 1 : 0, 1});
}

}  // namespace

TemplateComponents::TemplateComponents() {
  Add<Text>("Text", ReadText);
  Add<Image>("Image", ReadImage);
  Add<RawImage>("RawImage", ReadRawImage);
  Add<Button>("Button", ReadButton);
  Add<Toggle>("Toggle", ReadToggle);
  Add<ToggleGroup>("ToggleGroup", ReadToggleGroup);
  Add<Slider>("Slider", ReadSlider);
  Add<InputField>("InputField", ReadInputField);
  Add<Dropdown>("Dropdown", ReadDropdown);
  Add<ScrollView>("ScrollView", ReadScrollView);
  Add<Canvas>("Canvas", ReadCanvas);
  Add<CanvasScaler>("CanvasScaler");
  Add<Mask>("Mask", [](Mask& mask, TemplateAttributes& attributes) {
    mask.SetShaped(attributes.Get("shaped", mask.Shaped()));
  });
  RegisterDrawingComponents(*this);
  RegisterMotionComponents(*this);
}

TemplateComponents& TemplateComponents::Instance() { return AppStatic<TemplateComponents>(); }

const TemplateComponents::Kind* TemplateComponents::Find(std::string_view name) const {
  const auto found = m_Kinds.find(name);
  return found != m_Kinds.end() ? &found->second : nullptr;
}

void ReadText(Text& text, TemplateAttributes& attributes) {
  TextStyle style;
  attributes.Read("font-size", style.Format.FontSize);
  attributes.Read("fit", style.Format.SmallestFontSize);
  attributes.Read("line-height", style.Format.LineHeight);
  attributes.ReadPlace("text-align", style.Format.Alignment);
  attributes.Read("wrap", style.Format.Wrap);
  attributes.Read("ellipsis", style.Format.Ellipsis);
  attributes.Read("font", style.Family, {{"sans", FontFamily::Sans}, {"serif", FontFamily::Serif}});
  attributes.Read("bold", style.Bold);
  attributes.Read("rich", style.Rich);
  attributes.Read("outline", style.Outline);
  attributes.Read("outline-width", style.OutlineWidth);
  attributes.Read("shadow", style.Shadow);
  attributes.Read("shadow-offset", style.ShadowOffset);
  text.SetStyle(style);
  text.SetColor(attributes.Get("color", attributes.Ink));
  text.SetText(Markup::OfGameString(attributes.GetText("text")));
}

void ReadImage(Image& image, TemplateAttributes& attributes) {
  using enum Image::FillMethod;
  image.SetSprite(attributes.Get<Ref<Sprite>>("sprite"));
  image.SetColor(attributes.Get("color", Color::White()));
  image.SetDrawsWithoutSprite(!image.GetSprite() && attributes.Has("color"));
  image.SetKeepAspect(attributes.Get("keep-aspect", image.KeepAspect()));
  image.SetTiled(attributes.Get("tiled", image.Tiled()));
  image.SetBorderScale(attributes.Get("border-scale", image.BorderScale()));
  Image::FillMethod fill = image.Fill();
  attributes.Read("fill", fill,
                  {{"left", Left},
                   {"right", Right},
                   {"top", Top},
                   {"bottom", Bottom},
                   {"clockwise", Clockwise},
                   {"counter-clockwise", CounterClockwise}});
  image.SetFill(fill);
  image.SetFillAmount(attributes.Get("amount", 1.0f));
}

void ReadButton(Button& button, TemplateAttributes& attributes) { ReadSelectable(button, attributes); }

void ReadToggle(Toggle& toggle, TemplateAttributes& attributes) {
  ReadSelectable(toggle, attributes);
  toggle.CheckMark = attributes.Part("check");
  toggle.UncheckedMark = attributes.Part("uncheck");
  toggle.SetIsOnWithoutNotify(attributes.Get("on", false));
}

void ReadToggleGroup(ToggleGroup& group, TemplateAttributes& attributes) {
  attributes.Read("allow-none", group.AllowSwitchOff);
}

void ReadSlider(Slider& slider, TemplateAttributes& attributes) {
  ReadSelectable(slider, attributes);
  slider.Bar = attributes.Part<RectTransform>("bar");
  slider.Knob = attributes.Part<RectTransform>("handle");
  slider.Direction = attributes.Get("vertical", false) ? kVertical : kHorizontal;
  attributes.Read("whole", slider.WholeNumbers);
  slider.SetRange(attributes.Get("min", 0.0f), attributes.Get("max", 1.0f));
  slider.SetValueWithoutNotify(attributes.Get("value", 0.0f));
}

void ReadInputField(InputField& field, TemplateAttributes& attributes) {
  using enum InputField::Content;
  ReadSelectable(field, attributes);
  field.Display = attributes.Part<Text>("display");
  field.Placeholder = attributes.Part<Text>("hint");
  attributes.Read("limit", field.CharacterLimit);
  attributes.Read("multiline", field.Multiline);
  attributes.Read("read-only", field.ReadOnly);
  attributes.Read("emoji", field.ShowsEmoji);
  attributes.Read("content", field.ContentType,
                  {{"any", Any},
                   {"integer", Integer},
                   {"decimal", Decimal},
                   {"alphanumeric", Alphanumeric},
                   {"password", Password}});
  field.SetTextWithoutNotify(attributes.GetText("value"));
}

void ReadDropdown(Dropdown& dropdown, TemplateAttributes& attributes) {
  ReadSelectable(dropdown, attributes);
  dropdown.Caption = attributes.Part<Text>("caption");
  dropdown.List = attributes.Part("list");
  dropdown.Item = attributes.Part<Toggle>("item");
  if (!dropdown.List || !dropdown.Item) attributes.Fail("a drop-down needs its parts 'list' and 'item'");
  dropdown.List->SetActive(false);
  dropdown.Item->SetActive(false);
  std::vector<Markup> options;
  if (attributes.Has("options")) {
    for (const std::string& option : Split(attributes.Get<std::string>("options"), '|'))
      options.push_back(Markup::OfGameString(TemplateAttributes::Resolve(option)));
  }
  dropdown.SetOptions(std::move(options));
  dropdown.SetValue(attributes.Get("value", 0));
}

void ReadScrollView(ScrollView& view, TemplateAttributes& attributes) {
  using enum ScrollView::Movement;
  std::pair scrolls{false, true};
  attributes.Read(
      "scroll", scrolls,
      {{"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}, {"none", {false, false}}});
  std::tie(view.Horizontal, view.Vertical) = scrolls;
  view.Transform().SetScrolls(kHorizontal, view.Horizontal);
  view.Transform().SetScrolls(kVertical, view.Vertical);
  attributes.Read("movement", view.MovementType, {{"elastic", Elastic}, {"clamped", Clamped}, {"free", Free}});
  attributes.Read("inertia", view.Inertia);
  view.Thumb = attributes.Part<RectTransform>("thumb");
  view.Object().GetOrAddComponent<Mask>();
  for (const auto& child : view.Object().ChildSpan()) {
    RectTransform* rect = RectTransform::Of(*child);
    if (!view.Content && rect && !rect->Rules().Floating) view.Content = rect;
  }
  if (view.Content) HangContent(view);
}

}  // namespace velmora
