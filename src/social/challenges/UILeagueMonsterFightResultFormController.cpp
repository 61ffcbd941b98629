/*
 * Shows the stars of one challenge and collects its loot. Refresh sends the confirmation as soon
 * as the form opens; the server's answer fills m_Rewards and the tap sets m_ChestOpened, and each
 * then calls TryShowRewards, which does nothing until both are there. Refresh also resets the two,
 * so one opening's loot cannot answer a tap in the next. Closing takes the related form in the
 * parameters down as well.
 */
#include "social/challenges/UILeagueMonsterFightResultFormController.h"

#include "base/Format.h"
#include "core/widgets/CommonButton.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMonster.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "panels/params/RewardShowParameters.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
namespace {

// Wins needed for each star here; the challenge's best, on the main form, counts its own.
constexpr int kWinsAbove[] = {0, 3, 6};

}  // namespace

void UILeagueMonsterFightResultFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.RewardButton->OnClick.Add(this, &Self::OnRewardClick);
}

void UILeagueMonsterFightResultFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto result = OpenedWith<Parameters>(userData);
  // Cleared before the check, so that an opening without parameters leaves OnClose no RelationUI
  // from the last one to close.
  m_Parameters.reset();
  if (!result) return Close();
  m_Parameters = *result;
  Refresh();
  WhileOpen().Subscribe<UserLeagueMonsterFight::EALeagueMonsterFightResult>(this, &Self::OnFightResult);
}

void UILeagueMonsterFightResultFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  if (m_Parameters && m_Parameters->RelationUI && m_Parameters->RelationUI->IsOpen()) m_Parameters->RelationUI->Close();
}

void UILeagueMonsterFightResultFormController::Refresh() {
  m_Rewards.reset();
  m_ChestOpened = false;
  const int wins = m_Parameters ? m_Parameters->WinTimes : 0;
  m_View.WinResult.Object()->SetActive(wins > 0);
  // The bounds are exclusive: 3 wins light the first star only, 4 the second too, and 7 pass all
  // three.
  for (size_t star = 0; star < m_View.Star.size(); ++star)
    m_View.Star[star].Object()->SetActive(wins > kWinsAbove[star]);
  // Every challenge is of some monster; without one there is nothing to confirm and no loot to wait for.
  if (!m_Parameters || m_Parameters->LeagueMonsterId == 0) return;
  UserLeagueMonsterFight::NcConfirmLeagueMonsterFightResult(m_Parameters->LeagueMonsterId);
}

void UILeagueMonsterFightResultFormController::OnFightResult(
    const UserLeagueMonsterFight::EALeagueMonsterFightResult& event) {
  m_Rewards = event.m_LootResultList;
  TryShowRewards();
}

void UILeagueMonsterFightResultFormController::OnRewardClick() {
  m_ChestOpened = true;
  TryShowRewards();
}

void UILeagueMonsterFightResultFormController::TryShowRewards() {
  if (!m_Rewards || !m_ChestOpened) return;
  // The loot moves into a local first, so what the next form is given no longer depends on this
  // form's members once Close has run.
  RewardShowParameters rewards{.LootList = std::move(*m_Rewards)};
  Close();
  UIExtension::OpenUIForm(UIFormId::RewardShow, rewards);
}

}  // namespace velmora
