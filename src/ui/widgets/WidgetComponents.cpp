/*
 * Ties widget names to component types and to the functions that read their attributes.
 * RegisterWidgetComponents hands these to the shared TemplateComponents; a reader gets a component
 * and its attributes and copies them into the component's fields. A new widget needs one Add call,
 * and a reader of its own unless an existing one fits or it has nothing to read.
 */
#include "ui/widgets/WidgetComponents.h"

#include "core/widgets/CoreWidgets.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/ui/ScrollView.h"
#include "ui/widgets/CommonInputField.h"
#include "ui/widgets/ContentSort.h"
#include "ui/widgets/DragButtons.h"
#include "ui/widgets/ExtendedSlider.h"
#include "ui/widgets/JumpingNumber.h"
#include "ui/widgets/LayoutElementBaseOnMaxSize.h"
#include "ui/widgets/ScrollViewListener.h"
#include "ui/widgets/TextMeshClick.h"
#include "ui/widgets/Typewriter.h"

namespace velmora {
namespace {

void ReadFloatLimit(InputFloatLimit& limit, TemplateAttributes& attributes) {
  attributes.Read("default-num", limit.DefaultNum);
  attributes.Read("limit-num", limit.LimitNum);
  // Read after limit-num, which is its fallback: a limit of 100 without a reset-num gives a
  // ResetNum of 100 too.
  limit.ResetNum = attributes.Get("reset-num", limit.LimitNum);
  attributes.Read("precision", limit.Precision);
}

void ReadContentSort(ContentSort& fan, TemplateAttributes& attributes) {
  fan.center = attributes.Part("center");
  attributes.Read("lift", fan.posYFix);
  attributes.Read("radius", fan.radius);
  attributes.Read("angle", fan.angle);
  // Get works in float here, so the field's default is cast for it and the result converts back to
  // the field's type.
  fan.speed = attributes.Get("scroll-per-degree", static_cast<float>(fan.speed));
  attributes.Read("move-speed", fan.moveSpeed);
}

void ReadBattleButton(PveBattleButton& button, TemplateAttributes& attributes) {
  ReadCommonButton(button, attributes);
  // Without the attribute, ScrollRect keeps its value.
  if (attributes.Has("scrolls")) button.ScrollRect = attributes.Part<ScrollView>("scrolls");
}

void ReadExtendedSlider(ExtendedSlider& slider, TemplateAttributes& attributes) {
  // The slider is found among the children, while the two buttons are named by attributes.
  slider.Slider = slider.GetComponentInChildren<Slider>(true);
  slider.Decrease = attributes.Part<Button>("decrease");
  slider.Increase = attributes.Part<Button>("increase");
}

std::vector<Handle<Text>> TextsOf(const std::vector<Handle<SceneObject>>& objects) {
  std::vector<Handle<Text>> texts;
  // One entry for each object, in the same order, so digits keep the order they have in the
  // attribute.
  for (const auto& object : objects) texts.push_back(object->GetComponent<Text>());
  return texts;
}

void ReadJumpingNumber(JumpingNumber& number, TemplateAttributes& attributes) {
  number.Numbers = TextsOf(attributes.Parts("digits"));
  number.UnactiveNumbers = TextsOf(attributes.Parts("next-digits"));
  attributes.Read("duration", number.duration);
}

void ReadMaxSize(LayoutElementBaseOnMaxSize& element, TemplateAttributes& attributes) {
  element.sizeRoot = attributes.Part<RectTransform>("size-root");
  attributes.Read("max-root-h", element.maxRootSize);
  attributes.Read("min-self-h", element.minSelfSize);
}

void ReadPages(ScrollViewListener& pages, TemplateAttributes& attributes) {
  // Count limits which pages pageTo and a drag can choose, while page positions come from the
  // number of the content's children.
  attributes.Read("pages", pages.Count);
  attributes.Read("smoothing", pages.smooting);
  attributes.Read("sensitivity", pages.sensitivity);
  // ShowDot pairs dots with pages by position, so their order matters.
  pages.DotObjList = attributes.Parts("dots");
}

void ReadLinkClick(TextMeshClick& click, TemplateAttributes&) {
  // No attribute is needed: OnPointerClick looks for links in this text.
  click.LinkedText = click.GetComponentInChildren<Text>(true);
}

void ReadTypewriter(Typewriter& typewriter, TemplateAttributes& attributes) {
  // Typewriter::Start replaces values up to 0.01 with the default of 0.2.
  attributes.Read("type-speed", typewriter.TypeSpeed);
}

}  // namespace

void RegisterWidgetComponents() {
  TemplateComponents& components = TemplateComponents::Instance();
  // Both names make the same component.
  for (const char* name : {"InputField", "CommonInputField"}) components.Add<CommonInputField>(name, ReadInputField);
  components.Add<InputFloatLimit>("InputFloatLimit", ReadFloatLimit);
  // Added without a reader, so no function here copies attributes into it.
  components.Add<InputLetters>("InputLetters");
  components.Add<ContentSort>("ContentSort", ReadContentSort);
  components.Add<HeroImgButton>("HeroImgButton", ReadCommonButton);
  components.Add<PveBattleButton>("PveBattleButton", ReadBattleButton);
  components.Add<ExtendedSlider>("ExtendedSlider", ReadExtendedSlider);
  components.Add<JumpingNumber>("JumpingNumber", ReadJumpingNumber);
  components.Add<LayoutElementBaseOnMaxSize>("LayoutElementBaseOnMaxSize", ReadMaxSize);
  components.Add<ScrollViewListener>("ScrollViewListener", ReadPages);
  components.Add<TextMeshClick>("TextMeshClick", ReadLinkClick);
  components.Add<Typewriter>("Typewriter", ReadTypewriter);
}

}  // namespace velmora
