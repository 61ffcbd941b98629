/*
 * Browses the chronicle, where year 1 is the day on which the server opened. OnOpen works out
 * today's year from the server's row and shows it through ShowYearInfo, which also sets the left
 * and right buttons. The list of years is a panel over the form: its cells are made once in OnInit
 * and refilled by ShowYearPage, and a tap on one hides the panel and shows that year.
 */
#include "account/settings/GameHistoryFormController.h"

#include "account/FormParts.h"
#include "account/settings/SettingsMenu.h"
#include "base/DateTime.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRHistoryyears.h"
#include "data/rows/DRSeverlist.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"

namespace velmora {

void GameHistoryFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The last page, counted from 0: 25 rows give 24 / 10 = 2, while 20 rows give 19 / 10 = 1 and no
  // blank page after it. The size is cast before 1 is taken away, so an empty table gives -1 / 10
  // = 0 instead of wrapping round.
  m_MaxYearPage = (static_cast<int>(TableMgr::Rows<DRHistoryyears>().size()) - 1) / YEAR_NUMBER_OF_PAGE;
  for (int cell = 0; cell < YEAR_NUMBER_OF_PAGE; ++cell) {
    ReferenceCollector& cellObject = AddCell(m_View.YearItem.Object(), m_View.YearGrid.Object());
    m_YearItems[cell] = std::make_unique<YearItem>(cellObject.Object());
    m_YearItems[cell]->OnClick = {this, [this](int year) {
                                    m_View.YearAlert->SetActive(false);
                                    ShowYearInfo(year);
                                  }};
  }

  const auto onClick = [this](const Handle<Button>& button, auto handler) { button->OnClick.Add(this, handler); };
  BindSettingsEntries(SettingsEntries::Of(m_View));
  onClick(m_View.BtnClose, [this] { Close(); });
  // The year is not checked here: ShowYearInfo hides this button at year 1 and the right one at
  // m_ElapsedYear, which keeps the steps within range.
  onClick(m_View.BtnLeft, [this] { ShowYearInfo(m_CurYear - 1); });
  onClick(m_View.BtnRight, [this] { ShowYearInfo(m_CurYear + 1); });
  onClick(m_View.BtnHistory, [this] { OnClickHistory(); });
  onClick(m_View.BtnCloseAlert, [this] { m_View.YearAlert->SetActive(false); });
  onClick(m_View.BtnPre, [this] { ShowYearPage(m_CurYearPage - 1); });
  onClick(m_View.BtnNext, [this] { ShowYearPage(m_CurYearPage + 1); });
  onClick(m_View.BtnTerms, [] { HotfixMain::SDK().Get<PlatformSDK>()->OpenPrivacyDetails(); });
}

void GameHistoryFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.YearAlert->SetActive(false);
  const auto server = TableMgr::GetDataRow<DRSeverlist>(ModelManager::Get<UserInfo>().ServerId);
  // Without the server's row there is no opening day to count from, so the text is emptied and the
  // steps to other years are hidden.
  if (!server) {
    m_View.LabInfo->SetText("");
    m_View.BtnLeft.Object()->SetActive(false);
    m_View.BtnRight.Object()->SetActive(false);
    return;
  }
  // Days are counted from 1: a server opened 5 hours ago has 0 full days behind it and is in year
  // 1, and one opened 49 hours ago has 2 and is in year 3.
  const DateTime opened = DateTime::TryParse(server->OpenServiceTime).value_or(DateTime());
  // The device's clock may be behind the opening.
  m_ElapsedYear = std::max((Clock::Now() - opened).Days(), 0) + 1;
  ShowYearInfo(m_ElapsedYear);
  m_View.BtnTerms.Object()->SetActive(false);
}

// One button with two uses, which ShowYearInfo labels by the same comparison: from an earlier year
// it returns to today's, and from today's it opens the list at the page of that year. Year 10 lies
// on page 9 / 10 = 0 and year 11 on page 1; with 2 as the last page, year 45 is held to page 2
// instead of 4.
void GameHistoryFormController::OnClickHistory() {
  if (m_CurYear != m_ElapsedYear) return ShowYearInfo(m_ElapsedYear);
  m_View.YearAlert->SetActive(true);
  // A server may be older than its chronicle is long.
  ShowYearPage(std::clamp((m_CurYear - 1) / YEAR_NUMBER_OF_PAGE, 0, m_MaxYearPage));
}

void GameHistoryFormController::ShowYearInfo(int year) {
  m_CurYear = year;
  m_View.LabBtnInfo->SetText(Localize(year == m_ElapsedYear ? "Setup_ViewHistory" : "WorldProcessText1"));
  m_View.BtnLeft.Object()->SetActive(year > 1);
  m_View.BtnRight.Object()->SetActive(year < m_ElapsedYear);
  if (const auto row = TableMgr::FindDataRow<DRHistoryyears>(year)) {
    m_View.LabInfo->SetText(row->News);
    m_View.LabYear->SetText(std::to_string(row->Year));
  }
}

void GameHistoryFormController::ShowYearPage(int page) {
  // Ignoring a page out of range lets the callers pass the current page plus or minus 1 unchecked.
  if (page < 0 || page > m_MaxYearPage) return;
  // Must be set before the cells are filled, because YearInCell reads it: on page 1, cell 0 is
  // year 11.
  m_CurYearPage = page;
  m_View.BtnPre.Object()->SetActive(page > 0);
  m_View.BtnNext.Object()->SetActive(page < m_MaxYearPage);

  int firstYear = -1;
  int lastYear = -1;
  for (int cell = 0; cell < YEAR_NUMBER_OF_PAGE; ++cell) {
    YearItem& item = *m_YearItems[cell];
    const auto row = TableMgr::FindDataRow<DRHistoryyears>(YearInCell(cell));
    // The last page may have fewer rows than cells, and the cells left over are hidden.
    item.GO->SetActive(static_cast<bool>(row));
    if (!row) continue;
    item.SetYear(*row);
    // Id is the count of days that m_CurYear holds, while Year is the number that the chronicle
    // displays, so the two must not be swapped.
    item.SetSelected(row->Id == m_CurYear);
    // The range comes from the rows found, so a page that is partly filled ends at its last row.
    // Until a first row is found, -1 marks that there is none.
    if (firstYear == -1) firstYear = row->Year;
    lastYear = row->Year;
  }
  m_View.LabYearRange->SetText(Localize("WorldProcessText2", firstYear, lastYear));
}

}  // namespace velmora
