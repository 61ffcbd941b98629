#pragma once

#include <vector>

#include "panels/guide/GuideShared.h"
#include "ui/UIFormController.h"
#include "views/tutorial/StoryDialog.h"

namespace velmora {

class SkeletonEntity;
struct DRPlot;

// Plays the lines of one story, each with its speaker and a portrait or figure on one side. A touch shows the next
// line; skipping or passing the last closes the form and calls the opener back.
class StoryDialogFormController : public UGuiFormController {
 public:
  using StoryParameter = velmora::StoryParameter;
  using Parameters = StoryParameter;
  static Parameters Sample();

  // The column Type.
  enum class EHeroType { Sprite = 0, Spine = 1 };
  // The column TalkImagePosType.
  enum class ENpcImgPosType { NT_Right = 1, NT_Left = 2 };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  int Step = -1;

 private:
  using Self = StoryDialogFormController;

  void NextStep();
  void SkipStory();
  void FinishStory();
  void ClearView();
  void ShowPicture(const DRPlot& line);
  void ShowFigure(const DRPlot& line);
  int FigureOrder() const { return Depth() + 1; }

  StoryParameter m_Data;
  std::vector<const DRPlot*> m_PlotRows;
  Ref<SkeletonEntity> m_SpineEntity;
  StoryDialogView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
