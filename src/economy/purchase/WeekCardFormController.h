/*
 * Declares the week card window, whose screen elements live in a WeekCardView while the class
 * itself keeps just the product row and the reward cells. Clicks go out through the private
 * methods, and answers come back through the On overloads, one for each type in Handles.
 */
#pragma once

#include <vector>

#include "data/LootResult.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Recharge.h"
#include "ui/UIFormController.h"
#include "views/economy/WeekCard.h"

namespace velmora {

struct DRRechargetable;
class CommonButton;
class Text;

// Diamonds now and a gift on each of seven days.
class WeekCardFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsWeekCard, Msg::NsWeekCardRecharge, Msg::NsWeekCardReceiveAward>;
  void On(const Msg::NsWeekCard& message);
  void On(const Msg::NsWeekCardRecharge& message);
  void On(const Msg::NsWeekCardReceiveAward& message);

 private:
  void ShowRewards(const std::vector<LootResult>& lootRewards, const Handle<SceneObject>& parent);
  void RechargeClick();
  void ReceiveClick();

  // Owns the reward cells of all grids together, so ending it clears them in one go.
  Scope m_Items;
  // Chosen once in OnInit and null when the channel has no week card; check it before use.
  Ptr<const DRRechargetable> m_WeekCardRecharge;
  WeekCardView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
