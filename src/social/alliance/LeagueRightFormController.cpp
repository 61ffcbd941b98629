/*
 * Fills a form with one pooled line for each alliance right, showing by marks which of the five
 * ranks hold it. The form walks the right numbers from 1 and pops a line for each; the line looks
 * up the name of its right, then reads the same column in the table row of every rank. The lines
 * belong to the scope of the opening, which also resets the line count when it ends.
 */
#include "social/alliance/LeagueRightFormController.h"

#include "base/Log.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionclassright.h"
#include "data/rows/DRUnionright.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace velmora {

void LeagueRight::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
  for (size_t i = 0; i < m_LeagueClass.size(); ++i) {
    // The images run opposite to the ranks: slot 0, for rank 1, takes image 4, and slot 4, for
    // rank 5, takes image 0.
    m_LeagueClass[i] = m_View.Image.at(m_LeagueClass.size() - 1 - i).Object();
    m_LeagueClass[i]->SetActive(false);
  }
}

void LeagueRight::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  m_eRight = SetupWith(userData, ELeagueRight::UR_ChangeName);
  const auto drRight = TableMgr::FindDataRow<DRUnionright>(EnumValue(m_eRight));
  if (!drRight) {
    Log::Error("LeagueRight Setup DRUnionclassright drRight == null m_eRight = {0}", EnumValue(m_eRight));
    return;
  }
  m_View.Right->SetText(drRight->Name);
  // Rights are numbered from 1 but the Right column list from 0, so right 3 is read at index 2.
  const auto index = static_cast<size_t>(EnumValue(m_eRight) - 1);
  for (size_t rank = 1; rank <= m_LeagueClass.size(); ++rank) {
    const auto drClassRight = TableMgr::FindDataRow<DRUnionclassright>(static_cast<int>(rank));
    if (!drClassRight) {
      Log::Error("LeagueRight Setup DRUnionclassright drClassRight == null ELeagueClass = {0}", rank);
      break;
    }
    if (drClassRight->Right.size() <= index) {
      Log::Error("LeagueRight Setup m_eRight > drClassRight.Right.Count m_eRight = {0}", EnumValue(m_eRight));
      break;
    }
    // Only a plain 1 is drawn as held.
    m_LeagueClass[rank - 1]->SetActive(drClassRight->Right[index] == 1);
  }
  // Odd rights get the background and even ones do not, which stripes the list.
  m_View.Bg->SetActive(EnumValue(m_eRight) % 2 == 1);
}

void LeagueRightFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &LeagueRightFormController::Close);
}

void LeagueRightFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Lines = 0;
  // Relies on the rights being numbered without gaps up to UR_MonsterOpen; a right with a higher
  // number gets no line.
  for (int right = 1; right <= EnumValue(ELeagueRight::UR_MonsterOpen); ++right) {
    UIEntityBase::Pop<LeagueRight>(WhileOpen(), static_cast<ELeagueRight>(right),
                                   {this, [this](LeagueRight& line) {
                                      line.SetParent(m_View.ScrollItemRoot);
                                      ++m_Lines;
                                    }});
  }
  WhileOpen().Defer([this] { m_Lines = 0; });
  m_View.RightScroll->SetVerticalNormalizedPosition(1);
}

}  // namespace velmora
