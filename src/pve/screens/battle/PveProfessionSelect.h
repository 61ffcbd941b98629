#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class CBubbleTips;
class CommonButton;
class CommonEvents;
class Image;
class PveBattleHeroDebut;
class Text;

namespace pve {
class Pve;
}

// The choice of one of the professions offered to the hero, over the debut. Dungeons that offer it are chosen by
// PveModel::IsOpenProfessionUI.
class PveProfessionSelect : public Trackable {
 public:
  class ClickDownTips {
   public:
    void Init(const Handle<SceneObject>& root);
    void SetProfessionInfo(int professionId);
    void OnShowAttribute();
    void HideTips();

   private:
    Handle<SceneObject> m_Obj;
    Handle<Text> m_CollegeTitle, m_CollegeDescText, m_CollegeAttDescText;
    int m_ProfessionId = 0;
  };

  class ProfessionInfo : public Trackable {
   public:
    // A slot's picture, name, mark of being chosen and button; the result shows only the first two.
    struct Parts {
      Handle<Image> icon;
      Handle<Text> name;
      Handle<SceneObject> selected;
      Handle<CommonButton> bg;
    };
    void Init(const Handle<SceneObject>& slot, const Parts& parts, ClickDownTips& tips, Delegate<void(int)> action);
    void SetProfessionInfo(int tableId, int index);
    void SetProfessionIconAndName(int tableId);
    void OnClickShowTips();
    void SetSelectIcon(bool selected);

    Handle<SceneObject> m_Obj;
    int m_Index = 0;
    int m_ProfessionId = 0;

   private:
    Handle<Image> m_ItemIcon;
    Handle<Text> m_ItemName;
    Handle<SceneObject> m_ItemIconSelected;
    Handle<CommonButton> m_Bg;
    ClickDownTips* m_Tips = nullptr;
    Delegate<void(int)> m_Action;
  };

  void Init(const Handle<SceneObject>& panel, PveBattleHeroDebut& debut, CBubbleTips& bubble, Action action);
  void OnShowProfession(pve::Pve& run);
  void SetProfessionSelectIcon(int index);
  void OnCloseProfessionSelectUI();
  void BuildHeroProfessions();
  void OnCloseProfessionSelect();
  void HideUIObj();
  void CloseUIByEsc();

 private:
  void HideDebut();

  Handle<SceneObject> m_Obj, m_ProfessionRoot, m_ProfessionEffect, m_SelectObj;
  PveBattleHeroDebut* m_pveBattleHeroDebut = nullptr;
  CBubbleTips* m_CBubbleTips = nullptr;
  // The choice is over (the first voyage's script takes it from there).
  Action m_Action;
  Handle<CommonButton> m_OKButton;
  Handle<CommonEvents> m_CommonEvents;
  std::vector<Handle<SceneObject>> m_ProfessionObjList;
  int m_ProfessionCount = 3;
  std::vector<int> m_ProfessionTableIdList;
  std::vector<std::unique_ptr<ProfessionInfo>> m_ProfessionInfoList;
  std::unique_ptr<ProfessionInfo> m_ProfessionInfo;
  ClickDownTips m_Tips;
  Handle<pve::Pve> m_Pve;
  bool m_HaveProfessionSelect = false;
  int m_Index = 0;
  int m_ProfessionId = 0;
};

}  // namespace velmora
