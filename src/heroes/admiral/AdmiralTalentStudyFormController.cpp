/*
 * Lists the talent levels that a locked level needs and lets the player follow them. Reflesh fills
 * the form for one level and spreads its needs over three fixed places, each run by a Condition. A
 * tap on a need that is itself locked comes back to Reflesh with that need, so the same form walks
 * down the tree; a tap on an open one moves on to the upgrade form.
 */
#include "heroes/admiral/AdmiralTalentStudyFormController.h"

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRTalent.h"
#include "data/rows/DRTalentteam.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "heroes/admiral/AdmiralTalent.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {

// Takes the first row that has a need, since one without needs would leave the places empty; null
// when there is none.
AdmiralTalentStudyFormController::Parameters AdmiralTalentStudyFormController::Sample() {
  for (const DRTalent& row : TableMgr::Rows<DRTalent>()) {
    if (std::ranges::any_of(row.Unlock, [](int id) { return id != 0; })) return &row;
  }
  return nullptr;
}

AdmiralTalentStudyFormController::Condition::Condition(const Handle<SceneObject>& go, const AdmiralTalentNeedView& view)
    : m_Go(go), m_View(view) {
  m_View.Condition->OnClick.Add(this, [this] {
    if (!m_Talent) return;
    // Checked at the tap, not remembered from Setup, so a talent learnt in the meantime counts.
    if (AdmiralTalent::CheckUnlock(*m_Talent)) {
      OnLocked(m_Talent);
    } else {
      OnOpen(m_Talent);
    }
  });
  Hide();
}

// An id of 0 ends in Hide as well, which lets Reflesh pass on empty needs without testing them.
void AdmiralTalentStudyFormController::Condition::Setup(int talentId) {
  m_Talent = talentId > 0 ? TableMgr::GetDataRow<DRTalent>(talentId) : nullptr;
  const auto group = m_Talent ? TableMgr::GetDataRow<DRTalentteam>(m_Talent->Item) : nullptr;
  if (!group) return Hide();
  m_Go->SetActive(true);
  Utility::SetSprite(m_View.Icon, AssetUtility::GetAssetWithPath(group->IconPath, group->Icon));
  m_View.Text->SetText(Format("Lv.{0}", m_Talent->Level));
  // The lock tells whether this level's own needs are unmet, not whether the level has been
  // learnt.
  m_View.Lock->SetActive(AdmiralTalent::CheckUnlock(*m_Talent));
}

AdmiralTalentStudyFormController::AdmiralTalentStudyFormController() = default;
AdmiralTalentStudyFormController::~AdmiralTalentStudyFormController() = default;

void AdmiralTalentStudyFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  for (int i = 0; i < CountOf(m_Conditions); ++i) {
    m_Conditions[i] = std::make_unique<Condition>(m_View.Condition.at(i).Object(), m_View.Condition.at(i).Keys);
    m_Conditions[i]->OnLocked = {this, &Self::Reflesh};
    m_Conditions[i]->OnOpen = {this, &Self::OpenUpgrade};
  }
}

void AdmiralTalentStudyFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto talent = OpenedWith<Parameters>(userData);
  if (!talent || !*talent) return Close();
  Reflesh(*talent);
}

void AdmiralTalentStudyFormController::Reflesh(Ptr<const DRTalent> talent) {
  if (!talent) return;
  m_Talent = talent;
  if (const auto group = TableMgr::GetDataRow<DRTalentteam>(talent->Item)) {
    m_View.TalentTeamName->SetText(group->Name.ToString());
    m_View.Desc->SetText(group->Dis.ToString());
    Utility::SetSprite(m_View.TargetIcon, AssetUtility::GetAssetWithPath(group->IconPath, group->Icon));
  }
  // The layouts below use different places, so one left from the level shown before would stay
  // visible.
  for (const auto& condition : m_Conditions) condition->Hide();
  // A short list counts as ending in zeroes.
  const auto need = [&](int i) { return IsValidIndex(talent->Unlock, i) ? talent->Unlock[i] : 0; };
  const int first = need(0);
  const int second = need(1);
  const int third = need(2);
  // One need goes to place 0, two go to places 1 and 2, and three fill 1, 0 and 2 in that order.
  // Needs of {12, 15} read as 12, 15, 0, so 12 takes place 1 and 15 takes place 2.
  if (first != 0 && second == 0) {
    m_Conditions[0]->Setup(first);
  } else if (first != 0 && second != 0 && third == 0) {
    m_Conditions[1]->Setup(first);
    m_Conditions[2]->Setup(second);
  } else {
    m_Conditions[1]->Setup(first);
    m_Conditions[0]->Setup(second);
    m_Conditions[2]->Setup(third);
  }
}

// The upgrade form takes a group and finds the next level itself, so the needed level is not
// passed on. Without a group this form stays open.
void AdmiralTalentStudyFormController::OpenUpgrade(Ptr<const DRTalent> talent) {
  const auto group = TableMgr::GetDataRow<DRTalentteam>(talent->Item);
  if (!group) return;
  UIExtension::OpenUIForm(UIFormId::AdmiralTalentUpgrade, group);
  Close();
}

}  // namespace velmora
