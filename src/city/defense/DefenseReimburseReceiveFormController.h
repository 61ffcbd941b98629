#pragma once

#include <map>
#include <optional>

#include "models/city/DefenseModels.h"
#include "ui/UIFormController.h"
#include "views/buildings/DefenseReimburseReceive.h"

namespace velmora {

// Adds up what the player is owed for lost defences, and claims it.
class DefenseReimburseReceiveFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  // One line of the bill: a resource or the item, with its amount.
  class ReimburseResItem {
   public:
    explicit ReimburseResItem(Handle<SceneObject> go);
    void SetMoneyTypeIcon(Msg::EMoneyType type);
    void SetPropIcon(int id);
    void RefreshItem(int num);

    const Handle<SceneObject> GO;

   private:
    DefenseReimburseReceiveView::ResItemTemplateView m_Keys;  // of its copy of the pattern
    int m_Num = 0;
  };

 private:
  void InitItems();
  Handle<SceneObject> NewRow();
  void RefreshUI();
  void RefreshReimburse(const UserDefenseReimburse::Total& total);
  void HideAll();
  void OnReceive();
  void ShowGetEffect() const;

  // By money type. Any other money is granted but not shown.
  std::map<int, ReimburseResItem> m_DicMoneyTypeResItem;
  std::optional<ReimburseResItem> m_PropResItem;
  int m_PropId = 0;
  // As it stood when the form opened.
  UserDefenseReimburse::Total m_Total;
  DefenseReimburseReceiveView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
