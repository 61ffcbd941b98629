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

void SetShown(const Handle<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void MilitaryInfo::Init(const Handle<SceneObject>& go) {
  m_Obj = go;
  m_Obj->SetActive(true);
  m_InfoIcon = m_Obj->GetOrAddComponent<ReferenceCollector>()->Get("InfoIcon");
}

void MilitaryInfo::SetMilitaryInfo(int heroId) {
  UIEntityBase::Pop<HeroMaskIcon>(m_WhileShown, heroId,
                                  {&m_WhileShown, [this](HeroMaskIcon& icon) { OnAddItem(icon); }});
}

void MilitaryInfo::OnAddItem(HeroMaskIcon& icon) {
  icon.SetParent(m_InfoIcon);
  icon.SetScale(Vector3(kHeroIconScale));
  icon.Object()->SetLocalPosition({0, 0, 0});
}

void MilitaryInfo::CloseUI() {
  m_WhileShown.End();
  if (m_Obj) m_Obj->Destroy();
  m_Obj = nullptr;
}

void Military::Init(const Handle<SceneObject>& go) {
  m_Obj = go;
  m_Obj->SetActive(true);
  const auto rc = m_Obj->GetOrAddComponent<ReferenceCollector>();
  m_MilitaryText = rc->Get<Text>("MilitaryText");
  m_MilitaryTotal = rc->Get("MilitaryTotal");
  m_MilitaryTotalText = rc->Get<Text>("MilitaryTotalText");
  m_MilitaryBtn = rc->Get<Button>("MilitaryBtn");
  m_MilitaryInfoRoot = rc->Get("MilitaryInfoRoot");
  m_MilitaryInfoItem = rc->Get("MilitaryInfoItem");
  m_SoliderInfoRoot = rc->Get("SoliderInfoRoot");
  m_SoliderItem = rc->Get("SoliderItem");
  SetShown(m_MilitaryInfoItem, false);
  SetShown(m_SoliderItem, false);
  if (m_MilitaryBtn) m_MilitaryBtn->OnClick.Clear();
}

void Military::SetMilitaryInfo(MilitaryType type, const Msg::PbScoutBody& body) {
  m_IsOpenHero = false;
  m_MilitaryType = type;
  m_PbScoutBody = body;
  switch (type) {
    case MilitaryType::Solider:
      if (m_MilitaryBtn) m_MilitaryBtn->OnClick.Set(Action(this, &Military::OpenSolider));
      if (m_MilitaryText) m_MilitaryText->SetText(Localize("FightSet68"));
      if (m_MilitaryTotalText) m_MilitaryTotalText->SetText(std::to_string(body.SoliderQueue.size()));
      break;
    case MilitaryType::Hero:
      if (m_MilitaryBtn) m_MilitaryBtn->OnClick.Set(Action(this, &Military::OpenHero));
      if (m_MilitaryText) m_MilitaryText->SetText(Localize("TechnologyCatalog7"));
      if (m_MilitaryTotalText) m_MilitaryTotalText->SetText(std::to_string(body.HeroQueue.size()));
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
  SetShown(m_SoliderInfoRoot, false);
  SetShown(m_MilitaryInfoRoot, open);
  if (!open) return CloseHeroUI();
  if (!m_MilitaryInfoItem) return;
  for (const int heroId : m_PbScoutBody.HeroQueue) {
    auto& info = m_MilitaryInfos.emplace_back(std::make_unique<MilitaryInfo>());
    info->Init(m_MilitaryInfoItem->Clone(m_MilitaryInfoRoot));
    info->SetMilitaryInfo(heroId);
  }
}

void Military::OnOpenSolider(bool open) {
  SetShown(m_SoliderInfoRoot, open);
  SetShown(m_MilitaryInfoRoot, false);
  if (!open) return CloseSoliderUI();
  if (!m_SoliderItem) return;
  for (const Msg::PbSoldier& soldier : m_PbScoutBody.SoliderQueue) {
    // A kind that the tables lack still gets its line, without a level.
    const auto row = TableMgr::GetDataRow<DRSoldier>(soldier.TableId);
    auto& info = m_SoliderInfos.emplace_back(std::make_unique<SoliderInfo>());
    info->Init(m_SoliderItem->Clone(m_SoliderInfoRoot));
    info->SetSoliderInfo(row ? Format("Lv.{0}", row->TypeLevel) : "", std::to_string(soldier.Health));
  }
}

void Military::CloseHeroUI() {
  for (const auto& info : m_MilitaryInfos) info->CloseUI();
  m_MilitaryInfos.clear();
}

void Military::CloseSoliderUI() {
  for (const auto& info : m_SoliderInfos) info->CloseUI();
  m_SoliderInfos.clear();
}

void Military::CloseUI() {
  CloseHeroUI();
  CloseSoliderUI();
  if (m_Obj) m_Obj->Destroy();
  m_Obj = nullptr;
}

}  // namespace velmora
