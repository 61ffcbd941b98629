#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ui/UIFormController.h"
#include "views/world/UITradeKingMain.h"
#include "world/tradeking/TradeCityItem.h"

namespace velmora {

class Image;
class RectTransform;

// The trade king's voyage: seven ports joined by the route, the profit and its reward level, and the time until the
// voyage starts again. A reached port is fought for, a won one traded at or left for the next.
class UITradeKingMainFormController : public UGuiFormController {
 public:
  using Self = UITradeKingMainFormController;
  static constexpr int kCities = 7;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRelease() override;

  int OperatedCity() const { return CurOperteCityId; }

 private:
  void InitCityItemObjects();
  void InitCityLines();
  void RefreshUI();
  void RefreshCitys();
  void OnCityItemClick(TradeCityItem& cell);
  void ShowCityOperate(const TradeCityVO& city);
  void HideCityOperate();
  void OnRuleBtnClick();
  void OnShopButtonClick();
  void OnLeaveButtonClick();
  void OnUserConfirmLeave();

  std::vector<std::unique_ptr<TradeCityItem>> m_CityItems;
  std::vector<Handle<RectTransform>> m_OperatePos;
  std::map<int, std::vector<Handle<Image>>> CityLineDic;
  std::map<int, int> m_CityOperatePosIndex;
  int CurOperteCityId = 0;
  UITradeKingMainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
