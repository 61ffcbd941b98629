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
  m_YearAlert = RC().Get("YearAlert");
  m_MaxYearPage = (static_cast<int>(TableMgr::Rows<DRHistoryyears>().size()) - 1) / YEAR_NUMBER_OF_PAGE;
  for (int cell = 0; cell < YEAR_NUMBER_OF_PAGE; ++cell) {
    m_YearItems[cell] = AddCell(RC().Get("YearItem"), RC().Get("YearGrid"));
    m_YearItems[cell]->Get<Button>("YearButton")->OnClick.Add(this, [this, cell] {
      m_YearAlert->SetActive(false);
      ShowYearInfo(YearInCell(cell));
    });
  }

  const auto onClick = [this](std::string_view button, auto handler) {
    RC().Get<Button>(button)->OnClick.Add(this, handler);
  };
  BindSettingsEntries(RC());
  onClick("BtnClose", [this] { Close(); });
  onClick("BtnLeft", [this] { ShowYearInfo(m_CurYear - 1); });
  onClick("BtnRight", [this] { ShowYearInfo(m_CurYear + 1); });
  onClick("BtnHistory", [this] { OnClickHistory(); });
  onClick("BtnCloseAlert", [this] { m_YearAlert->SetActive(false); });
  onClick("BtnPre", [this] { ShowYearPage(m_CurYearPage - 1); });
  onClick("BtnNext", [this] { ShowYearPage(m_CurYearPage + 1); });
  onClick("BtnTerms", [] { HotfixMain::SDK().Get<PlatformSDK>()->OpenPrivacyDetails(); });
}

void GameHistoryFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_YearAlert->SetActive(false);
  const auto server = TableMgr::GetDataRow<DRSeverlist>(ModelManager::Get<UserInfo>().ServerId);
  if (!server) {
    RC().Get<Text>("LabInfo")->SetText("");
    RC().Get("BtnLeft")->SetActive(false);
    RC().Get("BtnRight")->SetActive(false);
    return;
  }
  const DateTime opened = DateTime::TryParse(server->OpenServiceTime).value_or(DateTime());
  // The device's clock may be behind the opening.
  m_ElapsedYear = std::max((Clock::Now() - opened).Days(), 0) + 1;
  ShowYearInfo(m_ElapsedYear);
  RC().Get("BtnTerms")->SetActive(false);
}

void GameHistoryFormController::OnClickHistory() {
  if (m_CurYear != m_ElapsedYear) return ShowYearInfo(m_ElapsedYear);
  m_YearAlert->SetActive(true);
  // A server may be older than its chronicle is long.
  ShowYearPage(std::clamp((m_CurYear - 1) / YEAR_NUMBER_OF_PAGE, 0, m_MaxYearPage));
}

void GameHistoryFormController::ShowYearInfo(int year) {
  m_CurYear = year;
  RC().Get<Text>("LabBtnInfo")->SetText(Localize(year == m_ElapsedYear ? "Setup_ViewHistory" : "WorldProcessText1"));
  RC().Get("BtnLeft")->SetActive(year > 1);
  RC().Get("BtnRight")->SetActive(year < m_ElapsedYear);
  if (const auto row = TableMgr::FindDataRow<DRHistoryyears>(year)) {
    RC().Get<Text>("LabInfo")->SetText(row->News);
    RC().Get<Text>("LabYear")->SetText(std::to_string(row->Year));
  }
}

void GameHistoryFormController::ShowYearPage(int page) {
  if (page < 0 || page > m_MaxYearPage) return;
  m_CurYearPage = page;
  RC().Get("BtnPre")->SetActive(page > 0);
  RC().Get("BtnNext")->SetActive(page < m_MaxYearPage);

  int firstYear = -1;
  int lastYear = -1;
  for (int cell = 0; cell < YEAR_NUMBER_OF_PAGE; ++cell) {
    ReferenceCollector& item = *m_YearItems[cell];
    const auto row = TableMgr::FindDataRow<DRHistoryyears>(YearInCell(cell));
    item.Object().SetActive(static_cast<bool>(row));
    if (!row) continue;
    item.Get<Text>("Year")->SetText(std::to_string(row->Year));
    item.Get("SelectYear")->SetActive(row->Id == m_CurYear);
    if (firstYear == -1) firstYear = row->Year;
    lastYear = row->Year;
  }
  RC().Get<Text>("LabYearRange")->SetText(Localize("WorldProcessText2", firstYear, lastYear));
}

}  // namespace velmora
