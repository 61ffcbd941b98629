#include "panels/army/ArmyDetailRows.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"
#include "panels/heroes/HeroMaskIcon.h"

namespace velmora {
namespace {

constexpr int kLastPlaceholderId = 1;
constexpr float kFoldedArrowAngle = 90;

void FillSoldierLine(SceneObject& line, int soldierId, int count) {
  line.SetActive(true);
  const auto soldier = TableMgr::GetDataRow<DRSoldier>(soldierId);
  if (!soldier) return;
  const auto rc = line.GetComponent<ReferenceCollector>();
  Utility::SetSprite(rc->Get<Image>("Avatar"), AssetUtility::GetCardIconAsset(soldier->ArtResources));
  rc->Get<Text>("Level")->SetText(Localize("SlgBuildingNameGrade", soldier->TypeLevel));
  rc->Get<Text>("Amount")->SetText(std::to_string(count));
}

}  // namespace

void SetFoldedOpen(SceneObject& dropDown, SceneObject& arrow, bool open) {
  dropDown.SetActive(open);
  arrow.SetLocalEulerAngles({0, 0, open ? 0 : kFoldedArrowAngle});
}

HeroAvatarRow::HeroAvatarRow(ListCell& cell) : ListRow(cell), m_Avatar(RC().Get("Avatar")) {}

void HeroAvatarRow::Show(int heroId) {
  UIEntityBase::Pop<HeroMaskIcon>(WhileShown(), heroId,
                                  {this, [avatar = m_Avatar](HeroMaskIcon& icon) { icon.SetParent(avatar); }});
}

SoldiersGroupRow::SoldiersGroupRow(ListCell& cell)
    : ListRow(cell), m_SoldiersDropDown(RC().Get("SoldiersDropDown")), m_SoldiersArrow(RC().Get("SoldiersArrow")) {
  m_Lines.Bind(m_SoldiersDropDown, RC().Get("SoldierTemplate"), {this, [this](ListCell& line, int index) {
                                                                   const auto& [id, count] = m_Shown.at(index);
                                                                   FillSoldierLine(*line.transform(), id, count);
                                                                 }});
  RC().Get<Button>("SoldiersHandler")->OnClick.Add(this, &SoldiersGroupRow::ClickSoldierHandler);
}

void SoldiersGroupRow::Show(Msg::ESoldierType type, const OrderedMap<int, int>& soldierInfo) {
  // A cell comes back as the last opening left it: its levels start unfolded, as a new one's do.
  SetFoldedOpen(*m_SoldiersDropDown, *m_SoldiersArrow, true);
  int64_t sum = 0;
  m_Shown.clear();
  for (const auto& [id, count] : soldierInfo) {
    sum += count;
    if (id > kLastPlaceholderId) m_Shown.emplace_back(id, count);
  }
  m_Lines.Show(static_cast<int>(m_Shown.size()));
  m_SoldiersArrow->SetActive(sum > 0);
  RC().Get<Text>("SoldiersAmount")->SetText(Localize("SlgbagItmePlayerHold", sum));
  RC().Get<Text>("SoldiersName")->SetText(SoldierHelper::GetSoldierName(type));
}

void SoldiersGroupRow::ClickSoldierHandler() {
  SetFoldedOpen(*m_SoldiersDropDown, *m_SoldiersArrow, !m_SoldiersDropDown->ActiveSelf());
}

}  // namespace velmora
