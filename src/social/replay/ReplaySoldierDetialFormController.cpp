/*
 * Shows how many soldiers of each level a replay group has, one list line per level. OnInit binds
 * the buttons and the list once. OnOpen turns the level map into an indexable vector and then
 * shows the list, which calls back into FillLevel for each line.
 */
#include "social/replay/ReplaySoldierDetialFormController.h"

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"

namespace velmora {

void ReplaySoldierDetialFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Confirm->OnClick.Add(this, &Self::Close);
  m_View.Close_Btn->OnClick.Add(this, &Self::Close);
  m_Levels.Bind(m_View.ScrollItemRoot.Object(), m_View.RowTemp.Object(), {this, &Self::FillLevel});
}

void ReplaySoldierDetialFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Param>(userData);
  if (!found) return Close();
  const Param& param = *found;
  m_Shown.assign(param.SoldierDic.begin(), param.SoldierDic.end());
  m_Levels.Show(static_cast<int>(m_Shown.size()));
  m_View.SoldierName->SetText(SoldierHelper::GetSoldierName(param.SoldierType));
}

// Every other line has a background, so that a long list reads line by line.
void ReplaySoldierDetialFormController::FillLevel(LevelRow& row, int index) {
  const auto& [level, count] = m_Shown.at(static_cast<size_t>(index));
  row.Keys.Bg.Object()->SetActive(index % 2 == 0);
  row.Keys.Level->SetText(Format("{0}{1}"_markup, Localize("Grade"), level));
  row.Keys.Num->SetText(std::to_string(count));
}

}  // namespace velmora
