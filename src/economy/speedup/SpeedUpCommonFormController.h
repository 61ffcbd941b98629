#pragma once

#include "economy/speedup/SpeedUpRules.h"
#include "ui/UIFormController.h"
#include "views/economy/SpeedUpCommon.h"

namespace velmora {

class CommonTimer;
class SpeedUpItem;

// Shortens any timed queue with items or diamonds, or cancels it. It changes no model itself: it follows what the
// server makes of its queue, and closes when that is over.
class SpeedUpCommonFormController : public UGuiFormController, public IGuideBase {
 public:
  using SpeedUpParameters = velmora::SpeedUpParameters;
  using Parameters = SpeedUpParameters;
  static Parameters Sample();
  using UpgradeBuilding = SpeedUpParameters::UpgradeBuilding;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override;
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

 private:
  void Subscribe();
  void BuildingRefresh();
  void RefreshDownTime();
  void FollowQueue(bool closeWhenGone);

  void StartCountdown(SpeedUpRules::QueueTime time);
  void ShowPanel();
  void RefreshSpeedUpItems();
  void AddItem(SpeedUpItem& row, const DRSlgprop& item, int index);
  void RefreshTime();

  void Choose(const DRSlgprop& item);
  void Use(const DRSlgprop& item) const;
  void FinishNow();
  void FinishForFree(const DRSlgprop& item);
  void AskToCancel();
  void CancelUpgrade();
  void OnClickClose();
  void GotoAdventure();
  void GuideSetItemAsFree();

  SpeedUpParameters m_Parameters;
  SpeedUpRules::Items m_ItemList;
  int m_ImmediatelyCost = 0;
  bool m_CanFree = false;
  Handle<SpeedUpItem> m_FinishNowRow;
  Handle<SpeedUpItem> m_FreeRow;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Scope m_Rows;
  Handle<CommonTimer> Timer() const { return m_View.Diamond_Txt.Get<CommonTimer>(); }
  SpeedUpCommonView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
