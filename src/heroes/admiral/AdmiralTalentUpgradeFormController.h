#pragma once

#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "views/heroes/AdmiralTalentUpgrade.h"

namespace velmora {

struct DRTalentteam;

// Learning a talent: its level now and next, what it gives and how much more the next level gives, the points left, and
// one level or as many as can be learnt.
class AdmiralTalentUpgradeFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = Ptr<const DRTalentteam>;
  static Parameters Sample();

  AdmiralTalentUpgradeFormController();
  ~AdmiralTalentUpgradeFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void FinishStep() override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }

 private:
  using Self = AdmiralTalentUpgradeFormController;

  void Reflesh(Ptr<const DRTalentteam> group);
  void Learn(bool toMax);

  Ptr<const DRTalentteam> m_DRTalenttram;
  float m_OldSliderPosY = 0;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  AdmiralTalentUpgradeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
