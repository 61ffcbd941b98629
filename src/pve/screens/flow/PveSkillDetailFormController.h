#pragma once

#include <memory>
#include <vector>

#include "pve/screens/PveScreenParams.h"
#include "pve/screens/flow/PvePopDialog.h"
#include "ui/UIFormController.h"
#include "views/pve/PveSkillDetail.h"

namespace velmora {

// One skill scroll of the hero: its card, what it does for him, how many he holds; use it, or break it up for coins.
class PveSkillDetailFormController : public UGuiFormController {
 public:
  using Parameters = OpenSkilLDetailFormParam;
  // A scroll of the sample run's hero.
  static Parameters Sample();

  // A hint row, kept for the form's life and taken again at each opening.
  struct SkillInfo {
    Handle<SceneObject> obj;
    PveSkillDetailView::SkillInfoTemplateView view;
    bool isUsed = false;

    void RefreshData();
    void Disable();
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = PveSkillDetailFormController;

  void Back() { Close(); }
  SkillInfo& GetEffectInfo();
  void ShowCard();
  void OnDecompose();
  void Decompose(int count);

  Handle<pve::IPveEntity> m_Entity;
  Handle<pve::ItemBase> m_Item;
  std::vector<std::unique_ptr<SkillInfo>> m_SkillInfos;
  PvePopDialog m_DecomposePopDialog;
  PveSkillDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
