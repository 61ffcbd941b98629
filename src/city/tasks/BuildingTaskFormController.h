#pragma once

#include "ui/UIFormController.h"
#include "views/city/BuildingTask.h"

namespace velmora {

// The list of the player's main tasks.
class BuildingTaskFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void Refill();
  // The mask keeps the player from claiming twice while a claim is on its way.
  void ShowMask(bool show);

  Scope m_Rows;
  BuildingTaskView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
