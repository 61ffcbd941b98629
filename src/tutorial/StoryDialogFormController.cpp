/*
 * Plays one plot from the table, a line per tap. Opening gathers the rows that carry the wanted
 * plot id, and Step is the index of the row on show. Each advance clears the last portrait before
 * it shows the next row, with a sprite or a spine figure where the row names one. Running past the
 * last row and skipping end in the same place, which closes the form and then calls back whoever
 * opened it.
 */
#include "tutorial/StoryDialogFormController.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRPlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/effects/SpineHelper.h"

namespace velmora {
namespace {

constexpr float kFigureScale = 80;
// A portrait on the right stands back a little.
constexpr float kRightPortraitScale = 0.75f;

}  // namespace

StoryDialogFormController::Parameters StoryDialogFormController::Sample() {
  const auto lines = TableMgr::Rows<DRPlot>();
  return {lines.empty() ? 0 : lines[0].PlotId, {}};
}

void StoryDialogFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.RootButton->OnClick.Add(this, &Self::NextStep);
  m_View.SkipButton->OnClick.Add(this, &Self::SkipStory);
  ClearView();
}

void StoryDialogFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.MessageArea.Get<Canvas>()->SortAt(Depth() + 2);
  // One before the first row, because NextStep counts up before it reads. A plot without rows
  // therefore finishes at once: Step becomes 0, which is already the size.
  Step = -1;
  m_Data = OpenedWith(userData, Parameters());
  m_PlotRows.clear();
  for (const DRPlot& line : TableMgr::Rows<DRPlot>()) {
    // These point into the table rather than copy it, so its rows must stay in place while the
    // story is open.
    if (line.PlotId == m_Data.PlotId) m_PlotRows.push_back(&line);
  }
  NextStep();
}

void StoryDialogFormController::OnClose(const UserData& userData) {
  ClearView();
  UGuiFormController::OnClose(userData);
}

void StoryDialogFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UGuiFormController::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  if (m_SpineEntity) m_SpineEntity->SetOrder(FigureOrder());
  if (const auto area = m_View.MessageArea.Get<Canvas>()) area->SortAt(Depth() + 2);
}

void StoryDialogFormController::ClearView() {
  Utility::ClearSprite(m_View.NpcImage);
  // The member is emptied as the figure is given back, so a later depth change can't reach a
  // recycled one.
  SpineHelper::RecycleSpine(std::exchange(m_SpineEntity, nullptr));
}

void StoryDialogFormController::NextStep() {
  ++Step;
  ClearView();
  // With three rows, Step 0 to 2 show a line and the fourth call, at 3, ends the story.
  if (Step >= static_cast<int>(m_PlotRows.size())) return FinishStory();
  const DRPlot& line = *m_PlotRows[Step];
  m_View.NameText->SetText(line.TalkTitle);
  m_View.DialogueText->SetText(line.TalkContent);
  if (line.TalkImage.empty()) return;
  if (line.Type == static_cast<int>(EHeroType::Spine)) {
    ShowFigure(line);
  } else if (line.Type == static_cast<int>(EHeroType::Sprite)) {
    ShowPicture(line);
  }
}

void StoryDialogFormController::ShowPicture(const DRPlot& line) {
  const auto image = m_View.NpcImage;
  SceneObject& portrait = image->Object();
  float scale = 1;
  if (line.TalkImagePosType == static_cast<int>(ENpcImgPosType::NT_Right)) {
    portrait.SetParent(m_View.NpcRightPos.Object(), false);
    scale = kRightPortraitScale;
  } else if (line.TalkImagePosType == static_cast<int>(ENpcImgPosType::NT_Left)) {
    portrait.SetParent(m_View.NpcLeftPos.Object(), false);
  }
  // One image serves both sides, so its scale is set anew for each line; otherwise a left portrait
  // after a right one would stay at 0.75.
  portrait.SetLocalScale(scale);
  portrait.SetLocalPosition(Vector3(0));
  Utility::SetSprite(image, AssetUtility::GetErectDrawingAsset(line.TalkImage), true, true);
}

void StoryDialogFormController::ShowFigure(const DRPlot& line) {
  // Any position other than right puts the figure on the left.
  const bool right = line.TalkImagePosType == static_cast<int>(ENpcImgPosType::NT_Right);
  m_SpineEntity =
      SpineHelper::LoadSpine({.AssetName = line.TalkImage,
                              .AniName = SpineEntity::SpineAniName::Idle,
                              .AniPath = SpineEntity::SpineAniPath::HeroSpine,
                              .ParentObj = right ? m_View.SpineRightPos.Object() : m_View.SpineLeftPos.Object(),
                              .LoadSuccessCallback = {this, [this](SkeletonEntity& figure) {
                                                        figure.SetPosition(Vector3(0));
                                                        figure.SetScale(Vector3(kFigureScale));
                                                        // The order is read when the figure has loaded, so
                                                        // it fits the depth the form has by then.
                                                        figure.SetOrder(FigureOrder());
                                                      }}});
}

void StoryDialogFormController::SkipStory() {
  Step = static_cast<int>(m_PlotRows.size());
  FinishStory();
}

// The callback may open the next step at once, so the form is out of the way first.
void StoryDialogFormController::FinishStory() {
  // Taking the callback out leaves an empty one behind, so a second finish can't report the same
  // story twice.
  const Action callback = std::exchange(m_Data.FinishCallback, {});
  CloseDontTrigerGuide();
  if (callback) callback();
}

}  // namespace velmora
