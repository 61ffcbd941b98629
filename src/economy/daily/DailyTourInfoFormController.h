#pragma once

#include "ui/UIFormController.h"
#include "views/economy/DailyTourInfo.h"

namespace velmora {

// The reward levels of the daily tour by its total time.
class DailyTourInfoFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  DailyTourInfoView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
