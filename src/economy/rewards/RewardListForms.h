// The pop-ups that list what the player has received.
#pragma once

#include "panels/params/RewardShowParameters.h"
#include "ui/UIFormController.h"

namespace velmora {

// Takes a list of LootResult.
class ItemGetFormController : public UGuiFormController {
 public:
  using Parameters = std::vector<LootResult>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
};

// What an opened box held. Takes a list of LootResult, and shows only its items.
class RandomBoxFormController : public UGuiFormController {
 public:
  using Parameters = std::vector<LootResult>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
};

// Also marks what is new.
class RewardShowFormController : public UGuiFormController {
 public:
  using Parameters = RewardShowParameters;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;
};

}  // namespace velmora
