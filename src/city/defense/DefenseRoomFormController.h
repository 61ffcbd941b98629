#pragma once

#include "panels/guide/GuideNodeMgr.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"

namespace velmora {

// The way to the wall's defenders and to its state.
class DefenseRoomFormController : public UGuiFormController, public IGuideBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  Handle<GuideNodeMgr> GetGuideNodeMgr() override;

 private:
  using Self = DefenseRoomFormController;

  void Refresh();
  void RefreshHero();
  void RefreshDurable();

  Handle<ReferenceCollector> m_HeroEntrance;
  Handle<ReferenceCollector> m_DurableEntrance;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
};

}  // namespace velmora
