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
  Obj = go;
  PveBattleView::PveBattleHeroDebutView view;
  view.Bind(*go->GetComponent<ReferenceCollector>());
  m_Hero = view.Hero.Object();
  m_FrameSquareBox = view.FrameSquareBox_.Object();
  m_CardEdge = view.CardEdge_;
  m_Figure = view.Figure;
  m_Star = view.Star.Object();
  m_FrameRoundBox = view.FrameRoundBox.Object();
  m_RoundCardEdge = view.RoundCardEdge_;
  m_HeroIcon = view.HeroIcon.Object();
  m_Attribute = view.Attribute.Object();
  m_Life = view.Life.Object();
  m_LifeText = view.LifeText;
  m_Attack = view.Attack.Object();
  m_AttackText = view.AttackText;
  m_Intelligence = view.Intelligence.Object();
  m_IntelligenceText = view.IntelligenceText;
  m_CommonEvent = view.Hero;
  for (int star = 0; star < MaxStarCount; ++star) {
    const auto mark = m_Star->Find(Format("Star{0:D2}", star));
    if (!mark) continue;
    mark->SetActive(false);
    m_StarList.push_back(mark);
  }
  Obj->SetActive(false);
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
  Obj->SetActive(true);
  // A captain with fewer stars than the last must not show the last one's.
  for (const auto& mark : m_StarList) mark->SetActive(false);
  if (m_CommonEvent && action) m_CommonEvent->OnPlayFinishCallBack = std::move(action);
  const auto hero = EntityClientHelper::GetHeroData(heroId);
  if (!hero) return;
  const auto row = TableMgr::GetDataRow<DRMainhero>(hero->TableId);
  if (!row) return pve::PveLog::Error("Mainhero table no have id {0}", hero->TableId);
  ReleaseHeroMaskIcon();
  m_MaskIcon = UIEntityBase::Pop<HeroMaskIcon>(row->Id, {this, &PveBattleHeroDebut::OnAddItem});
  if (const auto card = TableMgr::GetDataRow<DRAvatarcards>(row->Avatarid)) {
    Utility::SetSprite(m_Figure, AssetUtility::GetANewUiAsset(GetIconName(CardType::CardDecorative, card->UR)));
    Utility::SetSprite(m_CardEdge, AssetUtility::GetANewUiAsset(GetIconName(CardType::CardEdge, card->UR)));
    Utility::SetSprite(m_RoundCardEdge, AssetUtility::GetANewUiAsset(GetIconName(CardType::CardBg, card->UR)));
  }
  const auto stars = TableMgr::GetDataRow<DRStartemplate>(hero->StarTempId);
  const int count = stars ? std::min(stars->Star, static_cast<int>(m_StarList.size())) : 0;
  for (int star = 0; star < count; ++star) m_StarList[star]->SetActive(true);
  m_LifeText->SetText(std::to_string(blood));
  m_AttackText->SetText(std::to_string(attack));
  m_IntelligenceText->SetText(std::to_string(intelligence));
}

void PveBattleHeroDebut::OnAddItem(UIEntityBase& widget) { widget.SetParent(m_HeroIcon); }

void PveBattleHeroDebut::ReleaseHeroMaskIcon() {
  if (m_MaskIcon) std::exchange(m_MaskIcon, nullptr)->Recycle();
}

PveBossAppearBossInfo::SkillItem::SkillItem(ListCell& cell) : ListRow(cell) {
  PveBattleView::BossAppearInfoView::SkillItemView view;
  view.Bind(RC());
  m_SkillFirstIcon = view.SkillFirstIcon;
  m_SkillFirstName = view.SkillFirstName;
  m_SkillFirstDesc = view.SkillFirstDesc;
}

void PveBossAppearBossInfo::SkillItem::SetSkillInfo(int traitTableId, const ShownText& desc) {
  m_SkillFirstName->SetText(pve::EntityHelper::GetTraitName(traitTableId));
  m_SkillFirstDesc->SetText(desc);
}

void PveBossAppearBossInfo::Init(const Handle<SceneObject>& go, const Handle<SceneObject>& bossEffectObj,
                                 Action action) {
  m_Obj = go;
  m_BossEffectObj = bossEffectObj;
  m_Action = std::move(action);
  m_Obj->SetActive(true);
  PveBattleView::BossAppearInfoView view;
  view.Bind(*go->GetComponent<ReferenceCollector>());
  m_BossIcon = view.BossIcon;
  m_BossName = view.BossName;
  m_SkillItemList.Bind(view.Content.Object(), view.SkillItem.Object(), {this, &PveBossAppearBossInfo::FillSkillItem});
  m_Bg = view.Bg;
  m_CommonEvent = m_Obj->GetComponent<CommonEvents>();
  if (m_CommonEvent) m_CommonEvent->OnPlayFinishCallBack = Action(this, &PveBossAppearBossInfo::SetBgCanUse);
  m_Bg->OnClick.Set(this, &PveBossAppearBossInfo::OnBg);
}

void PveBossAppearBossInfo::OnBg() {
  if (!m_IsBgCanUse) return;
  m_IsBgCanUse = false;
  if (m_BossEffectObj) m_BossEffectObj->SetActive(false);
  m_Obj->SetActive(false);
  ClearSkillItemObj();
  if (m_Action) m_Action();
}

void PveBossAppearBossInfo::SetBossInfo(pve::EntityBase& entity) {
  m_IsBgCanUse = false;
  Ptr<const DRSlgprop> prop;
  if (const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(entity.tableId, prop)) {
    Utility::SetSprite(m_BossIcon, AssetUtility::GetPveMonsterCard(card->Texture));
    m_BossName->SetText(card->Name);
  }
  ClearSkillItemObj();
  for (const auto& trait : entity.GetTraits()) {
    m_Traits.emplace_back(trait->tableId, EntityClientHelper::GetTraitDesc(*trait));
  }
  m_SkillItemList.Show(CountOf(m_Traits));
}

void PveBossAppearBossInfo::FillSkillItem(SkillItem& line, int index) {
  const auto& [traitTableId, desc] = m_Traits.at(index);
  line.SetSkillInfo(traitTableId, desc);
}

void PveBossAppearBossInfo::ClearSkillItemObj() {
  m_SkillItemList.Clear();
  m_Traits.clear();
}

}  // namespace velmora
