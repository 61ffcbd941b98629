#pragma once

#include <vector>

#include "data/LootResult.h"
#include "ui/UIFormController.h"
#include "views/economy/ItemGet.h"

namespace velmora {

// What the player has received. Takes a list of LootResult.
class ItemGetFormController : public UGuiFormController {
 public:
  using Parameters = std::vector<LootResult>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  ItemGetView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
