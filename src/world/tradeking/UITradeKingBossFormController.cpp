/*
 * Shows the boss of one port and leads on to the fight against it. OnInit builds the troop lines
 * and skill panels once; each opening stores the port's id and fills them from the data tables.
 * The port's row gives the picture and the hero, and the hero's star row gives the skills, while
 * the troops come from the row of the current difficulty. The fight button closes this form and
 * hands the same port id to the next.
 */
#include "world/tradeking/UITradeKingBossFormController.h"

#include "base/Format.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRNpccity.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRStartemplate.h"
#include "data/rows/DRTradeofkingdifficulty.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/city/SoldierHelper.h"
#include "models/explore/UserTradeKing.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/world/Tradeking.h"
#include "world/tradeking/UITradeKingFightFormController.h"

namespace velmora {
namespace {

// Types run from 1 to this number and are the keys of SoldierItems; a troop of another type is not
// shown.
constexpr int kSoldierTypes = 4;

ReferenceCollector& ElementsOf(const Handle<SceneObject>& root) { return *root->GetComponent<ReferenceCollector>(); }

}  // namespace

UITradeKingBossFormController::SoldierItem::SoldierItem(Handle<SceneObject> root, int soldierType)
    : Root(std::move(root)), SoldierType(soldierType) {
  auto& rc = ElementsOf(Root);
  rc.Refresh();
  View.Bind(rc);
  const auto type = static_cast<Msg::ESoldierType>(soldierType);
  Utility::SetSprite(View.SolderTypeIcon, SoldierHelper::GetSoldierTypeIconPath(type));
  View.SolderTypeText->SetText(SoldierHelper::GetSoldierName(type));
}

void UITradeKingBossFormController::SoldierItem::Refresh(int level, int count) const {
  View.SolderLevelText->SetText(Format("{0}", level));
  View.SolderNumText->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(count)));
}

void UITradeKingBossFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.FightBtn->OnClick.Add(this, &Self::OnFightBtnClick);
  const auto pattern = m_View.SolderTemplate.Object();
  for (int type = 1; type <= kSoldierTypes; ++type) {
    // The template itself serves as type 1 and its clones as types 2 to 4. Cloning comes after
    // type 1 is set up, so a clone begins with that icon and name until the constructor replaces
    // them.
    SoldierItems.emplace(type, SoldierItem(type == 1 ? pattern : pattern->Clone(m_View.SolderRoot.Object()), type));
  }
  for (const auto& skill : m_View.Skill) SkillItems.emplace_back(skill);
}

void UITradeKingBossFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Replaced at every opening, so one without parameters leaves no earlier port behind for
  // RefreshUI or the fight button.
  m_Param = parameters ? std::optional(*parameters) : std::nullopt;
  if (!m_Param) return Close();
  RefreshUI();
}

void UITradeKingBossFormController::RefreshUI() {
  if (!m_Param) return;
  const auto city = TableMgr::FindDataRow<DRNpccity>(m_Param->CityId);
  if (!city) return Log::Error("Missing key values in table <<DRNpccity>> ! key = {0}", m_Param->CityId);
  Utility::SetSprite(m_View.BossImage, AssetUtility::GetTradeKingBossImage(city->LordBg));
  RefreshSoldier();
  RefreshSkill(city->LordID);
}

// When two troops are of one type, the later shows.
void UITradeKingBossFormController::RefreshSoldier() {
  const auto difficulty =
      TableMgr::FindDataRow<DRTradeofkingdifficulty>(ModelManager::Get<UserTradeKing>().CityDifficulty);
  if (!difficulty) return;
  // Hidden first, because the loop below only turns lines on; a type absent from this difficulty
  // would otherwise keep its old numbers.
  for (const auto& [type, item] : SoldierItems) item.Root->SetActive(false);
  for (const auto& troop : difficulty->soldier) {
    if (troop.SoldierId < 1 || troop.SoldierNum < 1) continue;
    // An id packs type and level: the quotient is the type, the remainder the level. If there were
    // 100 ids per type, 305 would be type 3 at level 5.
    const auto item = SoldierItems.find(troop.SoldierId / SoldierHelper::kIdsPerType);
    if (item == SoldierItems.end()) continue;
    item->second.Refresh(troop.SoldierId % SoldierHelper::kIdsPerType, troop.SoldierNum);
    item->second.Root->SetActive(true);
  }
}

void UITradeKingBossFormController::RefreshSkill(const std::string& lordId) {
  for (const SkillItem& skill : SkillItems) skill.Root->SetActive(false);
  // Only the first id of the comma-separated list counts: "12,15" looks up hero 12. When it does
  // not parse or has no row, the skill panels stay hidden.
  const auto parts = SplitViews(lordId, ',');
  const auto heroId = parts.empty() ? std::nullopt : TryParse<int>(parts.front());
  const auto hero = heroId ? TableMgr::FindDataRow<DRMainhero>(*heroId) : nullptr;
  if (!hero) return;
  if (const auto card = TableMgr::FindDataRow<DRAvatarcards>(hero->Avatarid)) {
    m_View.BossNameText->SetText(Localize("Monster20011", card->Name.GetString()));
  }
  const auto star = TableMgr::FindDataRow<DRStartemplate>(hero->Starid);
  if (!star) return;
  size_t filled = 0;
  for (const int skillId : star->SLGSkill) {
    if (filled == SkillItems.size()) break;
    const auto skill = skillId >= 1 ? TableMgr::FindDataRow<DRSlgskill>(skillId) : nullptr;
    if (!skill) continue;
    // The index moves only for a skill that has a row, so the panels fill without gaps: ids 0, 7
    // and 9 put 7 in the first panel and 9 in the second, if both have rows.
    const SkillItem& cell = SkillItems[filled++];
    cell.Root->SetActive(true);
    cell.Name->SetText(skill->Skillname);
    cell.Desc->SetText(skill->Skilldis);
    Utility::SetSprite(cell.Image, AssetUtility::GetSkillIcon(skill->Icon));
  }
}

void UITradeKingBossFormController::OnFightBtnClick() {
  if (!m_Param) return;
  const UITradeKingFightFormController::Parameters fight{m_Param->CityId};
  Close();
  UIExtension::OpenUIForm(UIFormId::UITradeKingFight, fight);
}

}  // namespace velmora
