#pragma once

#include "economy/quickbuy/QuickBuyItem.h"
#include "panels/params/QuickBuyParameters.h"
#include "ui/UIFormController.h"
#include "views/economy/QuickBuy.h"

namespace velmora {

class CommonTimer;

// Makes up what an action lacks, with items from the bag or with diamonds.
class QuickBuyFormController : public UGuiFormController {
 public:
  using QuickBuyParameters = velmora::QuickBuyParameters;
  using Parameters = QuickBuyParameters;
  static Parameters Sample();
  using EAQuickBuyClose = velmora::EAQuickBuyClose;

  // What is missing, as the models have it now.
  struct Shortage {
    int64_t Lack() const { return Need - Have; }

    QuickBuyItemType Goods{};
    std::string_view TitleKey = {};
    std::string IconPath = {};
    // None unless a resource is missing.
    Msg::EMoneyType Resource{};
    int64_t Have = 0;
    int64_t Need = 0;
    int64_t BuyFullCost = 0;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void ShowPanel();
  void RefreshTitleAndProgress();
  void ShowProgress(int64_t have);
  void ShowAmounts();
  void ShowLeasedQueue();
  void RefreshQuickBuyItmes();
  void BuyShortfall() const;

  QuickBuyParameters m_Params{0, ConditionType::Empty};
  Shortage m_Shortage;
  Scope m_Rows;
  QuickBuyView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
