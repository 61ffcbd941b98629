/*
 * Fills two panels of the battle screen: the captain's debut and the reveal of a boss. Init binds
 * each panel before it can be filled, and both hand control back through an Action, the debut when
 * its intro ends and the boss panel when it is tapped. Taps on the boss panel count only after the
 * intro's callback has set m_IsBgCanUse. Its trait rows are drawn from m_Traits by index, so that
 * list is filled before the rows are shown.
 */
#include "pve/screens/battle/HeroPanels.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/services/objects/ViewHooks.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRStartemplate.h"
#include "dungeon/PveLog.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/traits/TraitBase.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/heroes/HeroData.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "views/pve/PveBattle.h"

namespace velmora {

void PveBattleHeroDebut::Init(const Handle<SceneObject>& go) {
  m_Panel.Bind(go);
  // The marks have names, not keys.
  for (int star = 0; star < MaxStarCount; ++star) {
    // D2 pads to two digits, so the names run from Star00 to Star04; a missing mark is skipped and
    // m_StarList may hold fewer than five.
    const auto mark = m_Panel.Keys.Star->Find(Format("Star{0:D2}", star));
    if (!mark) continue;
    mark->SetActive(false);
    m_StarList.push_back(mark);
  }
  m_Panel.Root->SetActive(false);
}

std::string PveBattleHeroDebut::GetIconName(CardType type, int ur) {
  switch (type) {
    case CardType::CardEdge: return "CardEdge" + AssetUtility::Ur2ImageExt(ur);
    case CardType::CardBg: return "CardBg" + AssetUtility::Ur2ImageExt(ur);
    case CardType::CardDecorative: return "CardDecorative" + AssetUtility::Ur2ImageExt(ur);
    default: return "";
  }
}

void PveBattleHeroDebut::SetHeroCard(int heroId, int blood, int attack, int intelligence, Action action) {
  const auto& view = m_Panel.Keys;
  m_Panel.Root->SetActive(true);
  // A captain with fewer stars than the last must not show the last one's.
  for (const auto& mark : m_StarList) mark->SetActive(false);
  // Set before the lookups that may return early, so the intro's end hands back even when the hero
  // or its row is missing. An empty action leaves the earlier callback in place.
  if (view.Hero && action) view.Hero->OnPlayFinishCallBack = std::move(action);
  const auto hero = EntityClientHelper::GetHeroData(heroId);
  if (!hero) return;
  const auto row = TableMgr::GetDataRow<DRMainhero>(hero->TableId);
  if (!row) return pve::PveLog::Error("Mainhero table no have id {0}", hero->TableId);
  // The last captain's icon is recycled before m_MaskIcon is overwritten, or the reference held
  // here would be lost.
  ReleaseHeroMaskIcon();
  m_MaskIcon = UIEntityBase::Pop<HeroMaskIcon>(row->Id, {this, &PveBattleHeroDebut::OnAddItem});
  if (const auto card = TableMgr::GetDataRow<DRAvatarcards>(row->Avatarid)) {
    Utility::SetSprite(view.Figure, AssetUtility::GetANewUiAsset(GetIconName(CardType::CardDecorative, card->UR)));
    Utility::SetSprite(view.CardEdge_, AssetUtility::GetANewUiAsset(GetIconName(CardType::CardEdge, card->UR)));
    Utility::SetSprite(view.RoundCardEdge_, AssetUtility::GetANewUiAsset(GetIconName(CardType::CardBg, card->UR)));
  }
  const auto stars = TableMgr::GetDataRow<DRStartemplate>(hero->StarTempId);
  // Capped by the marks found: with 5 marks a template of 7 lights 5, and a missing template
  // lights none.
  const int count = stars ? std::min(stars->Star, static_cast<int>(m_StarList.size())) : 0;
  for (int star = 0; star < count; ++star) m_StarList[star]->SetActive(true);
  view.LifeText->SetText(std::to_string(blood));
  view.AttackText->SetText(std::to_string(attack));
  view.IntelligenceText->SetText(std::to_string(intelligence));
}

void PveBattleHeroDebut::OnAddItem(UIEntityBase& widget) { widget.SetParent(m_Panel.Keys.HeroIcon); }

void PveBattleHeroDebut::ReleaseHeroMaskIcon() {
  // The member is emptied before the recycle, so a second call does nothing.
  if (m_MaskIcon) std::exchange(m_MaskIcon, nullptr)->Recycle();
}

PveBossAppearBossInfo::SkillItem::SkillItem(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }

void PveBossAppearBossInfo::SkillItem::SetSkillInfo(int traitTableId, const ShownText& desc) {
  m_View.SkillFirstName->SetText(pve::EntityHelper::GetTraitName(traitTableId));
  m_View.SkillFirstDesc->SetText(desc);
}

void PveBossAppearBossInfo::Init(const Handle<SceneObject>& go, const Handle<SceneObject>& bossEffectObj,
                                 Action action) {
  m_Panel.Bind(go);
  m_BossEffectObj = bossEffectObj;
  m_Action = std::move(action);
  m_Panel.Root->SetActive(true);
  const auto& view = m_Panel.Keys;
  m_SkillItemList.Bind(view.Content.Object(), view.SkillItem.Object(), {this, &PveBossAppearBossInfo::FillSkillItem});
  if (const auto events = m_Panel.Root->GetComponent<CommonEvents>()) {
    events->OnPlayFinishCallBack = Action(this, &PveBossAppearBossInfo::SetBgCanUse);
  }
  view.Bg->OnClick.Set(this, &PveBossAppearBossInfo::OnBg);
}

void PveBossAppearBossInfo::OnBg() {
  if (!m_IsBgCanUse) return;
  // Closing clears the flag as well, so a second tap cannot run m_Action twice.
  m_IsBgCanUse = false;
  if (m_BossEffectObj) m_BossEffectObj->SetActive(false);
  m_Panel.Root->SetActive(false);
  ClearSkillItemObj();
  if (m_Action) m_Action();
}

void PveBossAppearBossInfo::SetBossInfo(pve::EntityBase& entity) {
  // Locks the panel again for the new boss until SetBgCanUse is called.
  m_IsBgCanUse = false;
  Ptr<const DRSlgprop> prop;
  if (const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(entity.tableId, prop)) {
    Utility::SetSprite(m_Panel.Keys.BossIcon, AssetUtility::GetPveMonsterCard(card->Texture));
    m_Panel.Keys.BossName->SetText(card->Name);
  }
  ClearSkillItemObj();
  for (const auto& trait : entity.GetTraits()) {
    // Descriptions are worked out now and stored, so drawing a row needs the index and not the
    // entity.
    m_Traits.emplace_back(trait->tableId, EntityClientHelper::GetTraitDesc(*trait));
  }
  m_SkillItemList.Show(CountOf(m_Traits));
}

void PveBossAppearBossInfo::FillSkillItem(SkillItem& line, int index) {
  const auto& [traitTableId, desc] = m_Traits.at(index);
  line.SetSkillInfo(traitTableId, desc);
}

void PveBossAppearBossInfo::ClearSkillItemObj() {
  // Rows go before the traits that FillSkillItem reads for them.
  m_SkillItemList.Clear();
  m_Traits.clear();
}

}  // namespace velmora
