#pragma once

#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIFormController.h"

namespace velmora {

// The forms that follow a trade in an NPC city, each passing the trade's outcome to the next: the shareholder's
// discount, the result, the proposed trade route and the route that would give way to it.

// A form that shows the merchant of the city traded with.
class TradeRouteFormBase : public UGuiFormController {
 public:
  using Parameters = ExchangeResult;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;

 protected:
  void SetAvatarAndNameByCityId(int cityId);

  ExchangeResult m_Result;
};

class DiscountResultFormController : public TradeRouteFormBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
};

// The trade's totals, gain and cash. Closing it, however it is closed, goes on to a proposed route.
class ExchangeResultFormController : public UGuiFormController {
 public:
  using Parameters = ExchangeResult;
  // A sale that proposes no route.
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  ExchangeResult m_Result;
};

class TradeRouteFormController : public TradeRouteFormBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void Confirm();
};

// Building the new route makes the server drop this one.
class CancelLeastTradeRouteFormController : public TradeRouteFormBase {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void Confirm();
};

}  // namespace velmora
