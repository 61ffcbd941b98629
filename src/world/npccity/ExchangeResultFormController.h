#pragma once

#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIFormController.h"
#include "views/world/ExchangeResult.h"

namespace velmora {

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
  ExchangeResultView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
