#pragma once

#include "panels/guide/GuideShared.h"
#include "tutorial/GuideSteps.h"
#include "ui/UIFormController.h"
#include "views/tutorial/GuideStep.h"

namespace velmora {

// Shows one tutorial step over the guided form, and takes all of the player's touches until the step ends.
class GuideStepFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  using GuideStepParameter = velmora::GuideStepParameter;
  using Parameters = GuideStepParameter;
  using EAStepFinish = velmora::EAStepFinish;

  // The columns GuideType and TipsArrowType.
  enum EGuideStepType { GT_Story = 1, GT_Normal, GT_Picture, Gt_Mask };
  enum ETipsArrowType { TT_Top = 1, TT_Bottom, TT_Left, TT_Right };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void RefreshUI(const DRGuidestep& step);
  void ShowTips(const DRGuidestep& step);
  // Puts the bubble at its anchor, inside the screen, with its arrow over the target.
  void PlaceTips(const DRGuidestep& step);
  void ShowTouchEffect();
  Vector2 FitTouchToControl();
  void TurnHandClear();
  std::vector<Rect> WordsUnderTheHand();
  void ShowPicture(const DRGuidestep& step);
  void ShowNpcDialogue(const DRGuidestep& step);
  void SetPosition(const Handle<RectTransform>& rect, const std::string& anchorName);
  void OnRootButtonClick();
  void OnTouchButtonClick();
  void OnExCloseBtnClick() { HandleFinishStep(); }
  void OnStepFinish() { HandleFinishStep(); }
  void HandleFinishStep();

  Ptr<const DRGuidestep> m_CurGuideStep;
  GuidedForm m_GuideForm;
  // Touches end the step only once it is on show.
  bool m_IsStepCanFinish = false;
  GuideStepView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
