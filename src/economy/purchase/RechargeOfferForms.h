/*
 * Declares two store windows built on UGuiFormController, one for the first purchase and one for
 * the week card. Each keeps handles to its screen elements, a Scope for the reward cells it shows,
 * and a read-only pointer to the product it offers. The first is driven by clicks and by the two
 * private On... callbacks, while the week card also takes three network messages through its
 * public On overloads.
 */
#pragma once

#include <vector>

#include "data/LootResult.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Recharge.h"
#include "ui/UIFormController.h"

namespace velmora {

// Names are enough here, because the members below reach these types only through Handle and Ptr.
// Code that uses what is behind them has to include the full headers.
class CommonButton;
class SlgBagPropNew;
class Text;
struct DRRechargetable;

// The cheapest diamonds of the store, and a reward for the first purchase of anything.
class FirstRechargeFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // The product of the channel with the fewest diamonds; the earliest of equals.
  static Ptr<const DRRechargetable> PickMinRecharge();

 private:
  using Self = FirstRechargeFormController;

  void ShowRewards();
  void RechargeClick();
  void PreviewClick();
  void ReceiveClick();
  void OnPayInfoChange();
  void OnReceiveReward();

  Handle<SceneObject> m_Grid;
  Handle<CommonButton> m_BtnRechrage;
  Handle<CommonButton> m_BtnPreview;
  Handle<Text> m_LabPrice;
  Handle<CommonButton> m_BtnReceive;
  Handle<SceneObject> m_ReceiveRedPoint;
  Scope m_Items;
  Ptr<const DRRechargetable> m_MinRecharge;
  int m_HeroId = 0;
};

// Diamonds now and a gift on each of seven days.
class WeekCardFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsWeekCard, Msg::NsWeekCardRecharge, Msg::NsWeekCardReceiveAward>;
  // One overload for each message type in the Handles list above; a change to one needs the same
  // change to the other.
  void On(const Msg::NsWeekCard& message);
  void On(const Msg::NsWeekCardRecharge& message);
  void On(const Msg::NsWeekCardReceiveAward& message);

 private:
  void ShowRewards(const std::vector<LootResult>& lootRewards, const Handle<SceneObject>& parent);
  void RechargeClick();
  void ReceiveClick();

  Handle<CommonButton> m_BtnRechrage;
  Handle<Text> m_LabPrice;
  Handle<Text> m_LabMoney;
  Handle<SceneObject> m_First;
  Handle<SceneObject> m_Normal;
  // The daily and total grids exist twice, once for each of the two layouts, while the grid for
  // the first purchase has no counterpart.
  Handle<SceneObject> m_FirstGrid;
  Handle<SceneObject> m_DailyGrid;
  Handle<SceneObject> m_NormalDailyGrid;
  Handle<SceneObject> m_TotalGrid;
  Handle<SceneObject> m_NormalTotalGrid;
  Handle<CommonButton> m_BtnReceive;
  Handle<Text> m_LabDays;
  Handle<SceneObject> m_CountDown;
  Handle<SceneObject> m_RedPoint;
  Scope m_Items;
  Ptr<const DRRechargetable> m_WeekCardRecharge;
};

}  // namespace velmora
