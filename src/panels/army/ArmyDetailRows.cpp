/*
 * Fills the list rows for a fleet's heroes and for its soldiers, grouped by type. A soldier row
 * turns the counts it is given into m_Shown, and its inner list then asks for each line by index
 * and reads it from there. Folding only switches the drop-down's active state and turns the arrow,
 * so the lines are not rebuilt.
 */
#include "panels/army/ArmyDetailRows.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "models/city/SoldierHelper.h"
#include "panels/heroes/HeroMaskIcon.h"

namespace velmora {
namespace {

// Ids up to this one count toward a group's sum but get no line.
constexpr int kLastPlaceholderId = 1;
constexpr float kFoldedArrowAngle = 90;

void FillSoldierLine(ListCell& line, int soldierId, int count) {
  line.transform()->SetActive(true);
  const auto soldier = TableMgr::GetDataRow<DRSoldier>(soldierId);
  if (!soldier) return;
  SoldiersGroupRowView::SoldierTemplateView keys;
  keys.Bind(line.RC());
  Utility::SetSprite(keys.Avatar, AssetUtility::GetCardIconAsset(soldier->ArtResources));
  keys.Level->SetText(Localize("SlgBuildingNameGrade", soldier->TypeLevel));
  keys.Amount->SetText(std::to_string(count));
}

}  // namespace

// The angle is set outright and not added to, so repeated calls with the same state change
// nothing.
void SetFoldedOpen(SceneObject& dropDown, SceneObject& arrow, bool open) {
  dropDown.SetActive(open);
  arrow.SetLocalEulerAngles({0, 0, open ? 0 : kFoldedArrowAngle});
}

HeroAvatarRow::HeroAvatarRow(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }

void HeroAvatarRow::Show(int heroId) {
  // The icon reaches the row through the callback, which holds its own copy of the avatar handle
  // to use as the parent.
  UIEntityBase::Pop<HeroMaskIcon>(WhileShown(), heroId,
                                  {this, [avatar = m_View.Avatar](HeroMaskIcon& icon) { icon.SetParent(avatar); }});
}

SoldiersGroupRow::SoldiersGroupRow(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_Lines.Bind(m_View.SoldiersDropDown, m_View.SoldierTemplate.Object(), {this, [this](ListCell& line, int index) {
                                                                            const auto& [id, count] = m_Shown.at(index);
                                                                            FillSoldierLine(line, id, count);
                                                                          }});
  m_View.SoldiersHandler->OnClick.Add(this, &SoldiersGroupRow::ClickSoldierHandler);
}

void SoldiersGroupRow::Show(Msg::ESoldierType type, const OrderedMap<int, int>& soldierInfo) {
  // A cell comes back as the last opening left it: its levels start unfolded, as a new one's do.
  SetFoldedOpen(*m_View.SoldiersDropDown, *m_View.SoldiersArrow.Object(), true);
  int64_t sum = 0;
  m_Shown.clear();
  for (const auto& [id, count] : soldierInfo) {
    sum += count;
    // With the counts {1: 0, 203: 40, 204: 10} two lines are kept and the sum is 50; with {1: 0}
    // alone there is no line and the sum is 0.
    if (id > kLastPlaceholderId) m_Shown.emplace_back(id, count);
  }
  // Comes after m_Shown is complete, because the fill callback looks up its entries by index.
  m_Lines.Show(static_cast<int>(m_Shown.size()));
  // An empty group has nothing to unfold, so its arrow is hidden.
  m_View.SoldiersArrow.Object()->SetActive(sum > 0);
  m_View.SoldiersAmount->SetText(Localize("SlgbagItmePlayerHold", sum));
  m_View.SoldiersName->SetText(SoldierHelper::GetSoldierName(type));
}

void SoldiersGroupRow::ClickSoldierHandler() {
  // The drop-down's own active state is the only record of whether the row is folded, so there is
  // no flag to keep in step with it.
  SetFoldedOpen(*m_View.SoldiersDropDown, *m_View.SoldiersArrow.Object(), !m_View.SoldiersDropDown->ActiveSelf());
}

}  // namespace velmora
