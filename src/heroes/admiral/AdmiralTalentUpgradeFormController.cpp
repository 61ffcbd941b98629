/*
 * Shows what a talent group gives now and what its next level adds, and sends the request to
 * learn. OnOpen takes the group from the opening data and passes it to Reflesh, which compares the
 * learnt row with the group's rows in the table and picks the top-level or the ordinary layout.
 * Learn uses the group that Reflesh stored, then closes the form.
 */
#include "heroes/admiral/AdmiralTalentUpgradeFormController.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRTalent.h"
#include "data/rows/DRTalentteam.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Admiral.h"
#include "models/ModelManager.h"
#include "models/admiral/UserTalent.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

// The slider rises this far when there is no next level to show.
constexpr float kTopLevelRise = 50;

const UserTalent& Talents() { return ModelManager::Get<UserTalent>(); }

// The amount is separate from the row so that a difference between two levels can be shown in the
// row's attribute format.
std::string EffectText(const DRTalent& row, int64_t amount) {
  return StringHelper::GetFormatAttr(EPlayerAttr{row.Effecttype}, amount);
}

}  // namespace

// The first group of the table, or null when the table is empty, in which case OnOpen would close
// the form.
AdmiralTalentUpgradeFormController::Parameters AdmiralTalentUpgradeFormController::Sample() {
  const auto groups = TableMgr::Rows<DRTalentteam>();
  return groups.empty() ? nullptr : &groups.front();
}

AdmiralTalentUpgradeFormController::AdmiralTalentUpgradeFormController() = default;
AdmiralTalentUpgradeFormController::~AdmiralTalentUpgradeFormController() = default;

void AdmiralTalentUpgradeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The resting height is read once, before Reflesh moves the slider. Measuring from the current
  // place instead would raise it by another 50 each time a top level is shown.
  m_OldSliderPosY = m_View.Slider.Object()->LocalPosition().y;
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNodeMgrView.Object());
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.LearnBtn->OnClick.Add(this, [this] { Learn(false); });
  m_View.LearnAllBtn->OnClick.Add(this, [this] { Learn(true); });
}

void AdmiralTalentUpgradeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto group = OpenedWith<Parameters>(userData);
  // Both the parameter and the pointer inside it may be missing; without a group there is nothing
  // to show.
  if (!group || !*group) return Close();
  Reflesh(*group);
}

void AdmiralTalentUpgradeFormController::OnClose(const UserData& userData) {
  m_View.Guide_tips_march_soldierShow.Object()->SetActive(false);
  UGuiFormController::OnClose(userData);
}

void AdmiralTalentUpgradeFormController::FinishStep() {
  m_View.Guide_tips_march_soldierShow.Object()->SetActive(false);
  UGuiFormController::FinishStep();
}

void AdmiralTalentUpgradeFormController::Reflesh(Ptr<const DRTalentteam> group) {
  if (!group) return;
  m_DRTalenttram = group;
  m_View.TalentTeamName->SetText(group->Name.ToString());
  m_View.Text->SetText(group->Dis.ToString());
  Utility::SetSprite(m_View.Icon, AssetUtility::GetAssetWithPath(group->IconPath, group->Icon));
  const int points = Talents().m_iTalentPoint;
  m_View.TalentPoient->SetText(Localize("TalentPointNum", points));

  // The row itself is needed here, not just its level, because its effect is shown and subtracted
  // below. Nothing learnt gives a null row and level 0.
  const auto learnt = FindValue(Talents().m_TalentDic, group->Id);
  const auto current = learnt ? TableMgr::FindDataRow<DRTalent>(*learnt) : nullptr;
  const int level = current ? current->Level : 0;
  Ptr<const DRTalent> top;
  Ptr<const DRTalent> next;
  // One pass finds both rows, whatever their order in the table: with level 3 learnt, next is the
  // row of level 4 and top the one with the highest level.
  for (const DRTalent& row : TableMgr::Rows<DRTalent>()) {
    if (row.Item != group->Id) continue;
    if (!top || row.Level > top->Level) top = &row;
    if (row.Level == level + 1) next = &row;
  }
  const bool atTop = top && level == top->Level;
  for (const auto& element : {m_View.LearnBtn.Object(), m_View.LearnAllBtn.Object(), m_View.LevelInfo.Object()})
    element->SetActive(!atTop);
  for (const auto& element : {m_View.MaxLevel.Object(), m_View.MaxLevelTag.Object()}) element->SetActive(atTop);
  if (!top) return Log::Error("maxTalent == null talentTeamId = {0}", group->Id);

  const auto slider = m_View.Slider.Object();
  const Vector3 place = slider->LocalPosition();
  const auto fill = m_View.Proce;
  // At the top there is no next level to compare with, so the full effect is shown and the rest is
  // skipped.
  if (atTop) {
    slider->SetLocalPosition({place.x, m_OldSliderPosY + kTopLevelRise, place.z});
    m_View.TalentNumInfo->SetText(Format("{0}", EffectText(*top, top->Effecnum)));
    fill->SetFillAmount(1);
    return;
  }
  // Reached when the levels have a gap: with rows 1, 2 and 4 and level 2 learnt, there is no row
  // for 3.
  if (!next) return Log::Error("talent {0} has no level after {1}", group->Id, level);

  // A top effect of 0 reads as full.
  const int had = current ? current->Effecnum : 0;
  // The bar compares effects, not levels: 30 now against 120 at the top fills 0.25 of it. With
  // nothing learnt it is empty.
  fill->SetFillAmount(!current ? 0.0f
                      : top->Effecnum == 0
                          ? 1.0f
                          : std::clamp(static_cast<float>(had) / static_cast<float>(top->Effecnum), 0.0f, 1.0f));
  // Effecnum is treated as the total at a level, so the gain is a difference: 30 now and 50 next
  // show as 30 and 20 more.
  m_View.TalentNumInfo->SetText(Localize("AdmirLevelInformation07", current ? EffectText(*current, had) : "",
                                         EffectText(*next, next->Effecnum - had)));
  // Puts the slider back after a group at its top level may have raised it.
  slider->SetLocalPosition({place.x, m_OldSliderPosY, place.z});
  m_View.NowLevelText->SetText(Format("{0}{1}"_markup, Localize("Grade"), level));
  m_View.NextLevelText->SetText(Format("{0}{1}"_markup, Localize("Grade"), level + 1));
  m_View.LearnBtn->SetEnable(points > 0);
  m_View.LearnAllBtn->SetEnable(points > 0);
}

// Closes without waiting for the result; the talent tree follows through its own subscription to
// EATalentUpgrade.
void AdmiralTalentUpgradeFormController::Learn(bool toMax) {
  if (!m_DRTalenttram) return;
  if (toMax) {
    UserTalent::NcUpgradeTalentToMax(m_DRTalenttram->Id);
  } else {
    UserTalent::NcUpgradeTalent(m_DRTalenttram->Id);
  }
  Close();
}

}  // namespace velmora
