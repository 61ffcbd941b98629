#pragma once

#include <memory>
#include <vector>

#include "heroes/heroes/SkillDescItem.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/StaffHeroOperate.h"

namespace velmora {

class HeroListCardEntity;
struct DRSlgskill;

// One hero, with its command and sea skills, and the button that puts it into the list being edited or takes it out.
// Confirming only tells the opener.
class StaffHeroOperateFormController : public UGuiFormController, public IGuideBase {
 public:
  struct Parameters {
    int m_HeroId = 0;
    // Offers to put the hero in; otherwise to take it out.
    bool m_IsInOperate = true;
    // The city's defenders are being edited.
    bool m_IsForDefense = false;
    Delegate<void(int heroId)> m_ConformAction;
  };
  static Parameters Sample();

  StaffHeroOperateFormController();
  ~StaffHeroOperateFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideTouch(const std::string& evt) override;

 private:
  using Self = StaffHeroOperateFormController;

  void Confirm();
  void Refresh(HeroListCardEntity& card);
  void FillSkill(SkillDescItem& item, int index);

  std::optional<Parameters> m_UserData;
  Ref<HeroListCardEntity> HeroCardEntity;
  // The hero's sea skills, one line each.
  std::vector<Ptr<const DRSlgskill>> m_SkillRows;
  ShortList<SkillDescItem> m_UseSkillItems;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  StaffHeroOperateView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
