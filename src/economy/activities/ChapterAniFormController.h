#pragma once

#include "panels/params/GuideParameters.h"
#include "ui/UIFormController.h"
#include "views/economy/ChapterAni.h"

namespace velmora {

// The opening of a chapter, shown for a few seconds. Then the tutorial may take over.
class ChapterAniFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  using Parameters = ChapterAniParam;
  static Parameters Sample() { return {.ChapterId = 2}; }
  // Without a chapter it shows the one that comes next.
  static constexpr bool kOpensEmpty = true;

  using Param = ChapterAniParam;

  static constexpr float kShowSeconds = 6.0f;

  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void Refresh();
  void Finish();
  // Once for each opening.
  void RunCallBack();

  std::optional<Param> m_Param;
  bool m_HasCalledBack = false;
  ChapterAniView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
