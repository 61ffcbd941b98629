#pragma once

#include "ui/UIFormController.h"

namespace velmora {

// How much the wall can still take.
class DefenseDurableFormController : public UGuiFormController {
 public:
  void OnOpen(const UserData& userData) override;

 private:
  void RefreshUI();
};

}  // namespace velmora
