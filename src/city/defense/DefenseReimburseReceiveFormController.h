#pragma once

#include <map>

#include "models/city/DefenseModels.h"
#include "ui/UIFormController.h"

namespace velmora {

// Adds up what the player is owed for lost defences, and claims it.
class DefenseReimburseReceiveFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  Handle<SceneObject> AddRow(const std::string& icon);
  void OnReceive();
  void ShowGetEffect() const;

  // By money type. Any other money is granted but not shown.
  std::map<int, Handle<SceneObject>> m_DicMoneyTypeResItem;
  Handle<SceneObject> m_PropResItem;
  int m_PropId = 0;
  // As it stood when the form opened.
  UserDefenseReimburse::Total m_Total;
};

}  // namespace velmora
