#pragma once

#include <array>

#include "base/Ref.h"
#include "models/pve/PveScreenParams.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/items/Output.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "ui/effects/SpineHelper.h"
#include "views/pve/PveDetailInfo.h"

namespace velmora {

// The first step into a dungeon: its picture and host, the player's best in it and what it may give, and the way on
// to the choice of heroes.
class PveDetailInfoFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = OpenDetailInfoParam;
  static Parameters Sample() { return {.CityId = 8, .InstanceId = 1033000}; }

  static constexpr int m_OutputCount = 4;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

 private:
  using Self = PveDetailInfoFormController;

  void ShowRewards(const std::vector<int>& propIds);
  Handle<SceneObject> OutputCell(int index) const;
  void OnShowSpine(int cityId);
  void RecycleSpine();
  void OnStartPve();
  void OnReturnBtn();
  void OpenHeroSelect();

  OpenDetailInfoParam m_Param;
  int m_InstanceId = 0;
  std::array<Output, m_OutputCount> m_Outputs;
  Ref<SkeletonEntity> m_Spine;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  PveDetailInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
