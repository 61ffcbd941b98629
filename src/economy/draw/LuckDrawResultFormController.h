#pragma once

#include <vector>

#include "economy/draw/LuckDrawShowtimeFormController.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/LuckDrawContinue.h"
#include "ui/UIFormController.h"
#include "views/economy/LuckDrawResult.h"

namespace velmora {

class CommonButton;
class Text;

// All the rewards of a draw of several, and another draw of as many.
class LuckDrawResultFormController : public UGuiFormController {
 public:
  using EALuckDrawContinue = velmora::EALuckDrawContinue;
  using Parameters = std::vector<LuckDrawReward>;
  static Parameters Sample() { return LuckDrawShowtimeFormController::Sample(); }

  // The ticket whose count the form shows.
  static constexpr int kTicketItem = 100025;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void ShowCardList();
  void BtnContinueClick();

  Ref<GuideNodeMgr> m_GuideNodeMgr;
  std::vector<LuckDrawReward> m_Results;
  Scope m_UIEntities;
  LuckDrawResultView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
