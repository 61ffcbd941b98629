#pragma once

#include <optional>

#include "panels/params/ReplayParams.h"
#include "ui/UIFormController.h"
#include "views/world/UITradeKingFightResult.h"

namespace velmora {

// The loot of a won fight for a trade king's port, over the fight's replay. It closes the replay as it closes.
class UITradeKingFightResultFormController : public UGuiFormController {
 public:
  using Parameters = TradeKingFightResultParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  std::optional<Parameters> m_Parameters;
  UITradeKingFightResultView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
