/*
 * Shows the heroes or soldiers of a scout report as a list under a header with a count.
 * SetMilitaryInfo keeps the report body and ties the header button to OpenHero or OpenSolider,
 * each of which flips its own flag and passes it on. Opening shows one list root, hides the other
 * and asks the list for as many rows as the queue holds; the list then calls FillHero or
 * FillSolider for each index. Init has to come first, since it binds the view and the lists.
 */
#include "panels/army/Military.h"

#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "messages/Army.h"
#include "panels/heroes/HeroMaskIcon.h"

namespace velmora {
namespace {

constexpr float kHeroIconScale = 0.5f;

// The parts of the panel are optional, so a missing one is skipped.
void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

MilitaryInfo::MilitaryInfo(ListCell& cell) : ListRow(cell) {
  MilitaryView::MilitaryInfoItemView view;
  view.Bind(RC());
  m_InfoIcon = view.InfoIcon.Object();
}

void MilitaryInfo::SetMilitaryInfo(int heroId) {
  // The icon arrives in the callback, which is tied to the time the row is shown, as the icon
  // itself is.
  UIEntityBase::Pop<HeroMaskIcon>(WhileShown(), heroId,
                                  {&WhileShown(), [this](HeroMaskIcon& icon) { OnAddItem(icon); }});
}

void MilitaryInfo::OnAddItem(HeroMaskIcon& icon) {
  icon.SetParent(m_InfoIcon);
  // Scale and position are set on each arrival, because a pooled icon may come with those of its
  // last use.
  icon.SetScale(Vector3(kHeroIconScale));
  icon.Object()->SetLocalPosition({0, 0, 0});
}

void Military::Init(const Handle<SceneObject>& go) {
  m_Obj = go;
  m_Obj->SetActive(true);
  const auto rc = m_Obj->GetOrAddComponent<ReferenceCollector>();
  m_View.Bind(*rc);
  // The item objects are patterns for the lists to copy, so they stay hidden themselves.
  SetShown(m_View.MilitaryInfoItem, false);
  SetShown(m_View.SoliderItem, false);
  if (m_View.MilitaryInfoRoot && m_View.MilitaryInfoItem)
    m_MilitaryInfos.Bind(m_View.MilitaryInfoRoot, m_View.MilitaryInfoItem, {this, &Military::FillHero});
  if (m_View.SoliderInfoRoot && m_View.SoliderItem)
    m_SoliderInfos.Bind(m_View.SoliderInfoRoot, m_View.SoliderItem, {this, &Military::FillSolider});
  if (m_View.MilitaryBtn) m_View.MilitaryBtn->OnClick.Clear();
}

void Military::SetMilitaryInfo(MilitaryType type, const Msg::PbScoutBody& body) {
  m_IsOpenHero = false;
  m_MilitaryType = type;
  // A copy is kept because the rows are filled only when the button is pressed, after this call
  // has returned.
  m_PbScoutBody = body;
  switch (type) {
    case MilitaryType::Solider:
      if (m_View.MilitaryBtn) m_View.MilitaryBtn->OnClick.Set(Action(this, &Military::OpenSolider));
      if (m_View.MilitaryText) m_View.MilitaryText->SetText(Localize("FightSet68"));
      if (m_View.MilitaryTotalText) m_View.MilitaryTotalText->SetText(std::to_string(body.SoliderQueue.size()));
      break;
    case MilitaryType::Hero:
      if (m_View.MilitaryBtn) m_View.MilitaryBtn->OnClick.Set(Action(this, &Military::OpenHero));
      if (m_View.MilitaryText) m_View.MilitaryText->SetText(Localize("TechnologyCatalog7"));
      if (m_View.MilitaryTotalText) m_View.MilitaryTotalText->SetText(std::to_string(body.HeroQueue.size()));
      break;
    case MilitaryType::Garrison:
    case MilitaryType::StationedHero: break;
  }
}

void Military::OpenHero() {
  m_IsOpenHero = !m_IsOpenHero;
  OnOpenHero(m_IsOpenHero);
}

void Military::OpenSolider() {
  m_IsOpenSolider = !m_IsOpenSolider;
  OnOpenSolider(m_IsOpenSolider);
}

void Military::OnOpenHero(bool open) {
  // Both lists belong to the same panel, so opening one hides the root of the other.
  SetShown(m_View.SoliderInfoRoot, false);
  SetShown(m_View.MilitaryInfoRoot, open);
  // Folding also clears the rows, so the next opening fills them anew from the stored body.
  if (!open) return CloseHeroUI();
  if (m_View.MilitaryInfoItem) m_MilitaryInfos.Show(static_cast<int>(m_PbScoutBody.HeroQueue.size()));
}

void Military::OnOpenSolider(bool open) {
  SetShown(m_View.SoliderInfoRoot, open);
  SetShown(m_View.MilitaryInfoRoot, false);
  if (!open) return CloseSoliderUI();
  if (m_View.SoliderItem) m_SoliderInfos.Show(static_cast<int>(m_PbScoutBody.SoliderQueue.size()));
}

void Military::FillHero(MilitaryInfo& row, int index) { row.SetMilitaryInfo(m_PbScoutBody.HeroQueue.at(index)); }

void Military::FillSolider(SoliderInfo& row, int index) {
  // The index stays in range because OnOpenSolider asks for exactly as many rows as the queue has
  // entries.
  const Msg::PbSoldier& soldier = m_PbScoutBody.SoliderQueue.at(index);
  // A kind that the tables lack still gets its line, without a level.
  const auto found = TableMgr::GetDataRow<DRSoldier>(soldier.TableId);
  // A soldier of level 3 with 120 health reads "Lv.3" and "120"; the value shown is the health and
  // not a head count.
  row.SetSoliderInfo(found ? Format("Lv.{0}", found->TypeLevel) : "", std::to_string(soldier.Health));
}

void Military::CloseHeroUI() { m_MilitaryInfos.Clear(); }

void Military::CloseSoliderUI() { m_SoliderInfos.Clear(); }

void Military::CloseUI() {
  // The lists are emptied while the panel that holds their rows still exists.
  CloseHeroUI();
  CloseSoliderUI();
  if (m_Obj) m_Obj->Destroy();
  // With the handle cleared, a second call does not destroy the panel again.
  m_Obj = nullptr;
}

}  // namespace velmora
