#include "tutorial/GuideStepFormController.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRGuidestep.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/Tutorial.h"

namespace velmora {
namespace {

using Self = GuideStepFormController;

using Arrow = decltype(GuideStepView::TopArrow);
constexpr std::pair<Self::ETipsArrowType, Arrow GuideStepView::*> kArrows[] = {
    {Self::TT_Top, &GuideStepView::TopArrow},
    {Self::TT_Bottom, &GuideStepView::BottomArrow},
    {Self::TT_Left, &GuideStepView::LeftArrow},
    {Self::TT_Right, &GuideStepView::RightArrow}};
constexpr int kTouchEffectCount = 3;
// The finger's picture in the template, under the touch effects that show it.
constexpr std::string_view kHandName = "Hand";
// The side of the finger's box, as the template draws it.
constexpr float kTouchBoxSize = 200;
// How near the arrow may come to the bubble's corners: the paper's rounded corner and half the arrow.
constexpr float kArrowInset = 28 + 36;
// The bubble keeps this far from the screen's edges.
constexpr float kScreenMargin = 16;
// How far inside the control's edges the rings stand, as a share of its smaller side.
constexpr float kFingerRimShare = 0.15f;
// The turns the hand may take about its fingertip, in degrees, tried in this order: first as drawn, hanging down to
// the right, then level to the right, straight down, and round the other ways.
constexpr float kHandTurns[] = {0, 45, -45, 90, -90, 135, -135, 180};
// How far the hand sways from the fingertip and back, in the template's units.
constexpr float kHandSway = 16;
// The share of its picture's side that the hand itself fills.
constexpr float kHandInk = 0.8f;
// What the hand costs when wholly off the screen, against a word wholly hidden.
constexpr float kOffScreenWeight = 1.0f / 3;

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; }

// How much a hand there hides: the share of each line's ink under it, so that a short word wholly hidden (a card's
// level) costs more than a corner of a long title, and a third of the share of itself that is off the screen, where it
// points from nowhere: a hand on a control in a corner may so lean in from off the screen rather than lie over the
// words beside it.
float InkHidden(const Rect& hand, const Rect& screen, const std::vector<Rect>& words) {
  const float area = AreaOf(hand);
  if (area <= 0) return 0;
  float hidden = kOffScreenWeight * (area - AreaOf(hand.Intersection(screen))) / area;
  for (const Rect& line : words) {
    if (const float ink = AreaOf(line); ink > 0) hidden += AreaOf(hand.Intersection(line)) / ink;
  }
  return hidden;
}

// Across its arrow, the bubble steps back from what it points at until it covers none of it, when the screen has room
// for it there: a bubble set over a card's name or over its neighbour hid what the step asks the player to tap.
void StandClear(const Handle<RectTransform>& bubble, const Handle<RectTransform>& touched, Self::ETipsArrowType arrow,
                Vector2 low, Vector2 high, const Rect& screen, Vector2& centre) {
  const Axis across = arrow == Self::TT_Top || arrow == Self::TT_Bottom ? kVertical : kHorizontal;
  // The corners of what is touched, in the frame of the bubble's own position.
  const Rect seen = touched->ScreenRect();
  const Vector2 shift = bubble->LocalRect().Center();
  const Vector2 one = Utility::UI::ScreenP2AnchoredPosition(bubble, seen.Min()) + shift;
  const Vector2 other = Utility::UI::ScreenP2AnchoredPosition(bubble, seen.Max()) + shift;
  const float nearSide = std::min(one[across], other[across]);
  const float farSide = std::max(one[across], other[across]);
  // An arrow on the top or the right of the bubble points at what lies above or to the right of it.
  const bool beyond = arrow == Self::TT_Top || arrow == Self::TT_Right;
  const float wanted =
      beyond ? std::min(centre[across], nearSide - high[across]) : std::max(centre[across], farSide - low[across]);
  const Vector2 at(bubble->Object().LocalPosition());
  const float moved = at[across] + wanted - centre[across];
  if (moved + low[across] < screen.Min()[across] + kScreenMargin) return;
  if (moved + high[across] > screen.Max()[across] - kScreenMargin) return;
  centre[across] = wanted;
  bubble->SetAnchoredPosition(centre);
}

}  // namespace

void GuideStepFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.RootButton->OnClick.Add(this, &Self::OnRootButtonClick);
  m_View.TouchButton->OnClick.Add(this, &Self::OnTouchButtonClick);
  m_View.ExCloseBtn->OnClick.Add(this, &Self::OnExCloseBtnClick);
}

void GuideStepFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_IsStepCanFinish = false;
  for (const auto& element : {m_View.TipsBg.Object(), m_View.TouchRoot.Object(), m_View.ExamplePic.Object()}) {
    element->SetActive(false);
  }
  const auto parameter = OpenedWith<GuideStepParameter>(userData);
  if (!parameter) return CloseDontTrigerGuide();
  if (!parameter->m_GuideStep) {
    Log::Error("GuideStepFormController userData is null");
    HotfixMain::UI().SetGuideMaskActivity(false);
    return CloseDontTrigerGuide();
  }
  m_CurGuideStep = parameter->m_GuideStep;
  m_GuideForm = parameter->m_GuideForm;
  WhileOpen().Subscribe<EAStepFinish>(this, &Self::OnStepFinish);
  RefreshUI(*m_CurGuideStep);
  m_View.TouchButton->SetInteractable(true);
}

void GuideStepFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_CurGuideStep = nullptr;
}

void GuideStepFormController::RefreshUI(const DRGuidestep& step) {
  if (step.Id == GuideConst::StepLuckDrawStart) HotfixMain::UI().SetGuideMaskActivity(true);
  if (step.Id == GuideConst::StepLuckDrawEnd) HotfixMain::UI().SetGuideMaskActivity(false);
  if (IGuideBase* form = m_GuideForm.Get(); form && !step.EnterEvent.empty()) form->OnGuideEnter(step.EnterEvent);
  // The form may have ended the step at once.
  if (m_CurGuideStep.Get() != &step) return;

  switch (step.GuideType) {
    case GT_Story: ShowNpcDialogue(step); break;
    case GT_Normal:
      ShowTips(step);
      if (step.TouchEvent.empty()) break;
      GameCore::Timer().AddTask(WhileOpen(), step.Touchdelay, false, {this, &Self::ShowTouchEffect});
      break;
    case GT_Picture:
      ShowTips(step);
      ShowPicture(step);
      break;
  }
  m_IsStepCanFinish = true;
}

void GuideStepFormController::ShowTips(const DRGuidestep& step) {
  if (step.Tipspos.empty()) return;
  m_View.TipsBg.Object()->SetActive(true);
  m_View.TipsText->SetText(step.TipsContent);
  for (const auto& [type, arrow] : kArrows) (m_View.*arrow).Object()->SetActive(step.TipsArrowType == type);
  PlaceTips(step);
}

void GuideStepFormController::PlaceTips(const DRGuidestep& step) {
  SetPosition(m_View.TipsBg.Get<RectTransform>(), step.Tipspos);
  const auto arrow = std::ranges::find(kArrows, step.TipsArrowType, [](const auto& entry) { return entry.first; });
  if (arrow == std::end(kArrows)) return;
  const auto bubble = m_View.TipsBg.Get<RectTransform>();
  const auto tip = (m_View.*arrow->second).Get<RectTransform>();
  const Axis along = arrow->first == TT_Top || arrow->first == TT_Bottom ? kHorizontal : kVertical;
  const Axis across = along == kHorizontal ? kVertical : kHorizontal;

  // The arrow points at what the finger touches; a step without a touch points where its bubble stands.
  Vector2 centre = bubble->AnchoredPosition();
  IGuideBase* form = m_GuideForm.Get();
  const auto touched =
      form && !step.TouchEvent.empty() ? form->GetGuideNodeMgr()->RC->Get<RectTransform>(step.TouchEvent) : nullptr;
  const Vector2 target = touched ? Utility::UI::SwitchToRectTransform(touched, bubble) : centre;

  // Along its edge the bubble moves just so far that the arrow can reach the target.
  const Rect box = bubble->LocalRect();
  const float reach = std::max(box.Size()[along] * 0.5f - kArrowInset, 0.0f);
  centre[along] = Clamp(centre[along], target[along] - reach, target[along] + reach);
  bubble->SetAnchoredPosition(centre);

  const Rect tipBox = tip->LocalRect();
  const Vector2 tipAt(tip->Object().LocalPosition());
  Vector2 low = box.Min();
  Vector2 high = box.Max();
  low[across] = std::min(low[across], tipAt[across] + tipBox.Min()[across]);
  high[across] = std::max(high[across], tipAt[across] + tipBox.Max()[across]);
  const Rect screen = bubble->Parent()->LocalRect();
  if (touched) {
    // The arrow's tip reaches onto the control, half the arrow's length: a control's box often stands taller than
    // what it draws, and a tip at the box's edge pointed at the gap above it.
    Vector2 nearLow = low;
    Vector2 nearHigh = high;
    nearLow[across] = std::min(box.Min()[across], tipAt[across]);
    nearHigh[across] = std::max(box.Max()[across], tipAt[across]);
    StandClear(bubble, touched, arrow->first, nearLow, nearHigh, screen, centre);
  }

  // Then the bubble, with the arrow that stands out of it, moves back inside the screen where it has to.
  const Vector2 at(bubble->Object().LocalPosition());
  for (const Axis axis : {kHorizontal, kVertical}) {
    const float least = screen.Min()[axis] + kScreenMargin - low[axis];
    const float most = screen.Max()[axis] - kScreenMargin - high[axis];
    centre[axis] += (least <= most ? Clamp(at[axis], least, most) : (least + most) * 0.5f) - at[axis];
  }
  bubble->SetAnchoredPosition(centre);

  // The arrow slides along the edge to the target, short of the rounded corners.
  Vector2 offset = tip->AnchoredPosition();
  offset[along] = Clamp(target[along] - centre[along], -reach, reach);
  tip->SetAnchoredPosition(offset);
}

void GuideStepFormController::ShowTouchEffect() {
  m_View.TouchRoot.Object()->SetActive(true);
  SetPosition(m_View.TouchRoot.Get<RectTransform>(), m_CurGuideStep->TouchEvent);
  const Vector2 fingerAt = FitTouchToControl();
  for (int type = 1; type <= kTouchEffectCount; ++type) {
    m_View.TouchEffect.at(type - 1).Object()->SetActive(m_CurGuideStep->TouchEffectType == type);
    m_View.TouchEffect.at(type - 1).Get<RectTransform>()->SetAnchoredPosition(fingerAt);
  }
  // The form may have laid out or moved what the finger touches while it waited.
  if (m_View.TipsBg.Object()->ActiveSelf()) PlaceTips(*m_CurGuideStep);
  TurnHandClear();
}

// The hand hangs from the fingertip down to the right, as drawn. Under a round button that is where the button's own
// label is, and beside a card its name, so the hand turns about the fingertip to the first way that hides no words of
// the form or the bubble and stays on the screen, or else to the way that hides the least of them.
void GuideStepFormController::TurnHandClear() {
  const int type = m_CurGuideStep->TouchEffectType;  // from the table: none, or one of the view's effects
  const auto effect = type >= 1 && type <= kTouchEffectCount ? m_View.TouchEffect.at(type - 1).Object() : nullptr;
  const auto handObject = effect ? effect->FindDescendant(kHandName) : nullptr;
  const auto hand = handObject ? handObject->GetComponent<RectTransform>() : nullptr;
  if (!hand) return;
  const std::vector<Rect> words = WordsUnderTheHand();
  const Rect screen = m_View.RootButton.Get<RectTransform>()->ScreenRect();
  effect->SetLocalEulerAngles({});
  // A turned hand's box on the screen grows round its corners, so the hand is taken as a square round its middle, as
  // wide as the hand in its picture and as far out as it sways.
  const float side = hand->ScreenRect().width;
  const float reach = side * kHandInk * 0.5f + kHandSway * side / std::max(hand->Size().x, 1.0f);
  float bestTurn = 0;
  float leastHidden = std::numeric_limits<float>::max();
  for (const float turn : kHandTurns) {
    effect->SetLocalEulerAngles({0, 0, turn});
    const Vector2 middle = hand->ScreenRect().Center();
    const float hidden = InkHidden(Rect::FromMinMax(middle - reach, middle + reach), screen, words);
    if (hidden < leastHidden) std::tie(bestTurn, leastHidden) = std::pair(turn, hidden);
    if (hidden <= 0) break;
  }
  effect->SetLocalEulerAngles({0, 0, bestTurn});
}

// Where the guided form and the bubble show words: each line's ink, since a text's box may run far past its words
// (a title's box spans the whole header).
std::vector<Rect> GuideStepFormController::WordsUnderTheHand() {
  std::vector<Rect> words;
  const auto add = [&words](Text& text) {
    if (text.GetText().empty()) return;
    const auto box = text.Object().GetComponent<RectTransform>();
    const Rect seen = box->ScreenRect();
    const Vector2 size = box->Size();
    if (size.x <= 0 || size.y <= 0) return;
    const Vector2 scale = seen.Size() / size;
    // Lines are measured from the box's top-left corner downwards; the screen counts upwards.
    for (const auto& line : text.Layout().Lines()) {
      const Vector2 low(seen.x + line.Left * scale.x, seen.Max().y - (line.Top + line.Height) * scale.y);
      words.push_back(Rect{low.x, low.y, line.Width * scale.x, line.Height * scale.y});
    }
  };
  if (const auto bubble = m_View.TipsText; bubble->Object().ActiveInHierarchy()) add(*bubble);
  const auto form = m_GuideForm.Object();
  if (!form) return words;
  for (const auto& text : form->GetComponentsInChildren<Text>()) add(*text);
  return words;
}

// The whole of the control that the finger points at takes the touch, and so does the finger's own box round its
// rings. The finger and its rings stand at the control's middle, or where its child `FingerAt` is, kept on the
// control: a control with its label in the middle names a place beside the label, which the rings would hide, and a
// player taps the rings there.
// Returns where they stand from the middle of the touch box.
Vector2 GuideStepFormController::FitTouchToControl() {
  const auto root = m_View.TouchRoot.Get<RectTransform>();
  root->SetSize({kTouchBoxSize, kTouchBoxSize});
  IGuideBase* form = m_GuideForm.Get();
  const auto control = form ? form->GetGuideNodeMgr()->GetNode(m_CurGuideStep->TouchEvent) : nullptr;
  const float pixels = root->ScreenRect().width;
  if (!control || pixels <= 0) return {};
  const Vector2 size = control->ScreenRect().Size() * (kTouchBoxSize / pixels);
  const auto spot = control->Object().FindDescendant("FingerAt");
  const auto at = spot ? spot->GetComponent<RectTransform>() : nullptr;
  // A place beside the label may lie on the control's edge or past it, where the rings point at nothing or at the
  // neighbour: whatever it names, they stand on the control, short of its rim.
  const float rim = std::min(size.x, size.y) * kFingerRimShare;
  const Vector2 fingerAt = glm::clamp(
      at ? Utility::UI::SwitchToRectTransform(at, root) - Utility::UI::SwitchToRectTransform(control, root) : Vector2{},
      size * -0.5f + rim, size * 0.5f - rim);
  // The box round the control's middle and the finger's box, both in the frame of the box's middle.
  const Vector2 half(kTouchBoxSize * 0.5f, kTouchBoxSize * 0.5f);
  const Rect touch = Rect::FromMinMax(glm::min(size * -0.5f, fingerAt - half), glm::max(size * 0.5f, fingerAt + half));
  root->SetSize(touch.Size());
  root->SetAnchoredPosition(root->AnchoredPosition() + touch.Center());
  return fingerAt - touch.Center();
}

void GuideStepFormController::ShowPicture(const DRGuidestep& step) {
  if (step.PicShowName.empty()) return;
  m_View.ExamplePic.Object()->SetActive(true);
  Utility::SetSprite(m_View.ExShowImage, AssetUtility::GetErectDrawingAsset(step.PicShowName));
}

// The step ends when the story does, or is skipped.
void GuideStepFormController::ShowNpcDialogue(const DRGuidestep& step) {
  UIExtension::OpenUIForm(UIFormId::StoryDialog,
                          StoryParameter{step.NewplotId, WhileOpen().Bind(Action(this, &Self::HandleFinishStep))});
}

void GuideStepFormController::SetPosition(const Handle<RectTransform>& rect, const std::string& anchorName) {
  IGuideBase* form = m_GuideForm.Get();
  const auto anchor = form ? form->GetGuideNodeMgr()->GetNode(anchorName) : nullptr;
  if (!anchor) return;
  rect->SetAnchoredPosition(Utility::UI::SwitchToRectTransform(anchor, rect));
}

void GuideStepFormController::OnRootButtonClick() {
  if (m_CurGuideStep && m_IsStepCanFinish && m_CurGuideStep->AnyTouchFinish == 1) HandleFinishStep();
}

void GuideStepFormController::OnTouchButtonClick() {
  if (!m_CurGuideStep || !m_IsStepCanFinish) return;
  m_View.TouchButton->SetInteractable(false);
  HandleFinishStep();
}

// The overlay closes first, since the manager may open it again for the next step.
void GuideStepFormController::HandleFinishStep() {
  if (!m_CurGuideStep) return;
  CloseDontTrigerGuide();
  HotfixMain::UI().FinishStep();
}

}  // namespace velmora
