#include "panels/army/ArmyDetailRows.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonImage.h"
#include "core/widgets/CommonText.h"
#include "core/widgets/View.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/ui/RectTransform.h"
#include "models/city/SoldierHelper.h"
#include "panels/heroes/HeroMaskIcon.h"

namespace velmora {
namespace {

constexpr int kLastPlaceholderId = 1;
constexpr float kFoldedArrowAngle = 90;

// The fleet's details and the scout report each hold these rows in a template of their own, of the same keys, so
// that no view made from one template serves both: the rows bind these, written from those templates' rows.
constexpr std::string_view kRows = "fleet rows";

struct HeroAvatarKeys {
  Keyed<SceneObject, RectTransform> Avatar;
  void Bind(ReferenceCollector& collector) { ViewBinder(collector, kRows)(Avatar, "Avatar"); }
};

struct SoldierLineKeys {
  Keyed<CommonImage, RectTransform> Avatar;
  Keyed<CommonText, RectTransform> Level;
  Keyed<CommonText, RectTransform> Amount;
  void Bind(ReferenceCollector& collector) {
    ViewBinder binder(collector, kRows);
    binder(Avatar, "Avatar");
    binder(Level, "Level");
    binder(Amount, "Amount");
  }
};

struct SoldiersGroupKeys {
  Keyed<CommonText, RectTransform> SoldiersName;
  Keyed<CommonText, RectTransform> SoldiersAmount;
  Keyed<CommonImage, RectTransform> SoldiersArrow;
  Keyed<CommonButton, RectTransform> SoldiersHandler;
  Keyed<SceneObject, RectTransform> SoldierTemplate;
  Keyed<SceneObject, RectTransform> SoldiersDropDown;
  void Bind(ReferenceCollector& collector) {
    ViewBinder binder(collector, kRows);
    binder(SoldiersName, "SoldiersName");
    binder(SoldiersAmount, "SoldiersAmount");
    binder(SoldiersArrow, "SoldiersArrow");
    binder(SoldiersHandler, "SoldiersHandler");
    binder(SoldierTemplate, "SoldierTemplate");
    binder(SoldiersDropDown, "SoldiersDropDown");
  }
};

void FillSoldierLine(ListCell& line, int soldierId, int count) {
  line.transform()->SetActive(true);
  const auto soldier = TableMgr::GetDataRow<DRSoldier>(soldierId);
  if (!soldier) return;
  SoldierLineKeys keys;
  keys.Bind(line.RC());
  Utility::SetSprite(keys.Avatar, AssetUtility::GetCardIconAsset(soldier->ArtResources));
  keys.Level->SetText(Localize("SlgBuildingNameGrade", soldier->TypeLevel));
  keys.Amount->SetText(std::to_string(count));
}

}  // namespace

void SetFoldedOpen(SceneObject& dropDown, SceneObject& arrow, bool open) {
  dropDown.SetActive(open);
  arrow.SetLocalEulerAngles({0, 0, open ? 0 : kFoldedArrowAngle});
}

HeroAvatarRow::HeroAvatarRow(ListCell& cell) : ListRow(cell) {
  HeroAvatarKeys keys;
  keys.Bind(RC());
  m_Avatar = keys.Avatar.Object();
}

void HeroAvatarRow::Show(int heroId) {
  UIEntityBase::Pop<HeroMaskIcon>(WhileShown(), heroId,
                                  {this, [avatar = m_Avatar](HeroMaskIcon& icon) { icon.SetParent(avatar); }});
}

SoldiersGroupRow::SoldiersGroupRow(ListCell& cell) : ListRow(cell) {
  SoldiersGroupKeys keys;
  keys.Bind(RC());
  m_SoldiersDropDown = keys.SoldiersDropDown.Object();
  m_SoldiersArrow = keys.SoldiersArrow.Object();
  m_SoldiersAmount = keys.SoldiersAmount;
  m_SoldiersName = keys.SoldiersName;
  m_Lines.Bind(m_SoldiersDropDown, keys.SoldierTemplate.Object(), {this, [this](ListCell& line, int index) {
                                                                     const auto& [id, count] = m_Shown.at(index);
                                                                     FillSoldierLine(line, id, count);
                                                                   }});
  keys.SoldiersHandler->OnClick.Add(this, &SoldiersGroupRow::ClickSoldierHandler);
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
  m_SoldiersAmount->SetText(Localize("SlgbagItmePlayerHold", sum));
  m_SoldiersName->SetText(SoldierHelper::GetSoldierName(type));
}

void SoldiersGroupRow::ClickSoldierHandler() {
  SetFoldedOpen(*m_SoldiersDropDown, *m_SoldiersArrow, !m_SoldiersDropDown->ActiveSelf());
}

}  // namespace velmora
