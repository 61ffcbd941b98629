#pragma once

#include <string>

#include "ui/UIFormController.h"
#include "views/world/Invest.h"

namespace velmora {

// Buying a further share of an NPC city: a pie of who holds what, the slice that one investment adds, what is left
// to buy, and the price.
class InvestFormController : public UGuiFormController {
 public:
  using Self = InvestFormController;
  // The city's id.
  using Parameters = int;
  static Parameters Sample() { return 1; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  // What one investment costs in a city of this capital.
  static int64_t Price(int64_t capital);

 private:
  // Returns the share that one investment would add.
  float ShowPie();
  void Invest();

  int city_ = 0;
  float increment_share_ = 0;
  // The share that one investment buys.
  float increment_min_ = 0.02f;
  InvestView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
