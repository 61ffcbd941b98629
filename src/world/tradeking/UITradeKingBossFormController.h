#pragma once

#include <map>
#include <optional>
#include <vector>

#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "views/world/UITradeKingBoss.h"

namespace velmora {

class Image;
class Text;

// The boss of a trade king's port: its picture and name, its two skills and its troops, and the way to the fight.
class UITradeKingBossFormController : public UGuiFormController {
 public:
  using Self = UITradeKingBossFormController;
  struct Parameters {
    int CityId = 0;
  };
  static Parameters Sample() { return {1}; }

  // One line of the boss's troops.
  struct SoldierItem {
    SoldierItem(Handle<SceneObject> root, int soldierType);
    void Refresh(int level, int count) const;

    Handle<SceneObject> Root;
    int SoldierType = 0;
    UITradeKingBossView::SolderTemplateView View;
  };

  // One of the two skill panels, whose patterns have the same keys.
  struct SkillItem {
    template <class Panel>
    explicit SkillItem(const Panel& panel)
        : Root(panel.Object()), Image(panel.Keys.SkillImage), Name(panel.Keys.SkillText), Desc(panel.Keys.SkillDesc) {}
    Handle<SceneObject> Root;
    Handle<CommonImage> Image;
    Handle<CommonText> Name;
    Handle<CommonText> Desc;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefreshUI();
  void RefreshSoldier();
  void RefreshSkill(const std::string& lordId);
  void OnFightBtnClick();

  std::map<int, SoldierItem> SoldierItems;
  std::vector<SkillItem> SkillItems;
  std::optional<Parameters> m_Param;
  UITradeKingBossView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
