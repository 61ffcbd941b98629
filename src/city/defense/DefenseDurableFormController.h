#pragma once

#include "ui/UIFormController.h"
#include "views/buildings/DefenseDurable.h"

namespace velmora {

// How much the wall can still take.
class DefenseDurableFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefreshUI();

  DefenseDurableView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
