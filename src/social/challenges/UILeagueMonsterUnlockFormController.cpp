/*
 * Shows the price of one monster beside the alliance's funds and sends the unlock request. OnOpen
 * stores the id, and both Refresh and OnUnlockClick look the table row up from it. A click checks
 * the member's rank, then the row, then the funds, all on the client's own data, and closes the
 * form without waiting for an answer.
 */
#include "social/challenges/UILeagueMonsterUnlockFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionmonster.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/LeagueMonster.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "panels/league/LeagueHelper.h"

namespace velmora {

void UILeagueMonsterUnlockFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnUnlock->OnClick.Add(this, &Self::OnUnlockClick);
}

void UILeagueMonsterUnlockFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto monster = OpenedWith<Parameters>(userData);
  // Closes before Refresh, so the id of an earlier opening is not shown again.
  if (!monster) return Close();
  m_LeagueMonsterId = monster->LeagueMonsterId;
  Refresh();
}

void UILeagueMonsterUnlockFormController::Refresh() {
  const auto row = TableMgr::FindDataRow<DRUnionmonster>(m_LeagueMonsterId);
  if (!row) return;
  m_View.ConditionCostText->SetText(Format("2.{0}", row->UnionConsume));
  const int64_t funds = ModelManager::Get<League>().PublicMoney;
  // Funds equal to the price are enough, here as in OnUnlockClick: at a price of 500, 499 is red
  // and 500 is green.
  const Markup pattern =
      funds < row->UnionConsume ? "<color=#FF0000>{0}</color>/{1}"_markup : "<color=#00ff00>{0}</color>/{1}"_markup;
  m_View.CurCoinText->SetText(Format(pattern, funds, row->UnionConsume));
}

// The server decides; the new list and funds come back to the main form through the alliance.
void UILeagueMonsterUnlockFormController::OnUnlockClick() {
  const League& league = ModelManager::Get<League>();
  if (!LeagueHelper::CheckRight(ELeagueClass{league.Authority}, ELeagueRight::UR_MonsterOpen))
    return ErrorCodeManager::ShowMessage(Localize("UnionMonster_1"));
  const auto row = TableMgr::FindDataRow<DRUnionmonster>(m_LeagueMonsterId);
  if (!row) return Log::Error("can't find DRUnionmonster with id {0}", m_LeagueMonsterId);
  // Reads the funds anew, since the text on the form dates from its opening and they may have
  // changed since.
  if (league.PublicMoney < row->UnionConsume) return ErrorCodeManager::ShowMessage(Localize("UnionMonster_4"));
  League::NcUnlockLeagueMonster(m_LeagueMonsterId);
  Close();
}

}  // namespace velmora
