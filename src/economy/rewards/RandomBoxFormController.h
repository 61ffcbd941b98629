#pragma once

#include <vector>

#include "data/LootResult.h"
#include "ui/UIFormController.h"
#include "views/economy/RandomBox.h"

namespace velmora {

// What an opened box held. Takes a list of LootResult, and shows only its items.
class RandomBoxFormController : public UGuiFormController {
 public:
  using Parameters = std::vector<LootResult>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  RandomBoxView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
