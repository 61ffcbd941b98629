#pragma once

#include <vector>

#include "base/Delegate.h"
#include "ui/UIFormController.h"
#include "views/social/LeagueLangue.h"

namespace velmora {

class CommonButton;
class Text;

// The user data of the form LeagueLangue: the language marked at first, and who hears the choice.
struct LeagueOpenParam {
  LeagueOpenParam() = default;
  LeagueOpenParam(int id, Delegate<void(int)> select, int costId, int costNum)
      : CurId(id), OnSelect(std::move(select)), CostId(costId), CostNum(costNum) {}

  // A row of Mainlanguage.
  int CurId = 0;
  Delegate<void(int)> OnSelect;
  // An item that the choice would cost; 0 for none.
  int CostId = 0;
  int CostNum = 0;
};

// The languages that an alliance can speak. Choosing one only tells the caller; this form sends nothing.
class LeagueLangueFormController : public UGuiFormController {
 public:
  using Parameters = LeagueOpenParam;
  static Parameters Sample() { return {14, {}, 0, 0}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  void SelectLangue(int id);
  int ChosenId() const { return m_LangueId; }

 private:
  struct LangueItem {
    Handle<SceneObject> Root;
    Handle<SceneObject> m_SelectItem;
    int Id = 0;
  };

  void BtnOkClick();

  LeagueOpenParam m_Param;
  std::vector<LangueItem> m_ActiveLangueItems;
  int m_LangueId = 0;
  LeagueLangueView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
