#pragma once

#include <array>
#include <memory>

#include "account/settings/YearItem.h"
#include "ui/UIFormController.h"
#include "views/account/GameHistory.h"

namespace velmora {

// The chronicle of the world, in which each day since the server opened is a year. Years are rows of Historyyears.
class GameHistoryFormController : public UGuiFormController {
 public:
  // The years that one page of the chronicle lists.
  static constexpr int YEAR_NUMBER_OF_PAGE = 10;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void OnClickHistory();
  void ShowYearInfo(int year);
  void ShowYearPage(int page);
  int YearInCell(int cell) const { return m_CurYearPage * YEAR_NUMBER_OF_PAGE + cell + 1; }

  std::array<std::unique_ptr<YearItem>, YEAR_NUMBER_OF_PAGE> m_YearItems;
  int m_ElapsedYear = 1;
  int m_CurYear = 1;
  int m_CurYearPage = 0;
  int m_MaxYearPage = 0;
  GameHistoryView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
