#include "pve/screens/battle/RescuePanels.h"

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/services/objects/ViewHooks.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/PveLog.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "views/pve/PveBattle.h"

namespace velmora {

void Quorvel::Init(const Handle<SceneObject>& root) {
  m_Obj = root;
  PveBattleView::QuorvelInBattleView view;
  view.Bind(*root->GetComponent<ReferenceCollector>());
  m_Figure = view.QuorvelFigure.Object();
  m_HpText = view.QuorvelHpText;
  m_AttackText = view.QuorvelAttackText;
  m_IntelligenceText = view.QuorvelIntelligenceText;
  m_Portrait = view.QuorvelIcon;
  m_Obj->SetActive(false);
}

void Quorvel::SetQuorvelInfo() {
  m_Obj->SetActive(true);
  const auto row = TableMgr::GetDataRow<DRMainhero>(m_MainHeroId);
  if (!row) return pve::PveLog::Error("Mainhero table no have id {0}", m_MainHeroId);
  m_HpText->SetText(std::to_string(row->Blood * m_Multiple));
  m_AttackText->SetText(std::to_string(row->Achieve * m_Multiple));
  m_IntelligenceText->SetText(std::to_string(row->Intel * m_Multiple));
  if (m_QuorvelMaskIcon) std::exchange(m_QuorvelMaskIcon, nullptr)->Recycle();
  m_QuorvelMaskIcon = UIEntityBase::Pop<HeroMaskIcon>(row->Id, {this, &Quorvel::OnQuorvelAddItem});
}

void Quorvel::OnQuorvelAddItem(UIEntityBase& widget) { widget.SetParent(&m_Portrait->Object()); }

void Quorvel::HideQuorvel() {
  m_Obj->SetActive(false);
  if (m_QuorvelMaskIcon) std::exchange(m_QuorvelMaskIcon, nullptr)->Recycle();
}

void BossSkillEffect::Init(const Handle<SceneObject>& root) {
  m_Obj = root;
  PveBattleView::BossSkillEffectView view;
  view.Bind(*root->GetComponent<ReferenceCollector>());
  m_MonsterCard = view.MonsterCard.Object();
  m_FrameRoundBox = view.FrameRoundBox.Object();
  m_RoundCardEdge = view.RoundCardEdge_;
  m_MonsterIcon = view.MonsterIcon;
  m_decorate = view.decorate_.Object();
  m_BossAppear = view.BossAppear.Object();
  m_SkillName = view.SkillName.Object();
  m_SkillNameText = view.SkillNameText;
  m_Bg = view.Bg;
  m_PosManager = view.PosManager.Object();
  m_BossSkillEffectEvent = view.BossSkillEffect;
  if (m_BossSkillEffectEvent) m_BossSkillEffectEvent->OnPlayFinishCallBack = Action(this, &BossSkillEffect::OnFinish);
  m_Bg->OnClick.Set(this, &BossSkillEffect::CloseBossSkillEffect);
  m_Obj->SetActive(false);
}

void BossSkillEffect::SetBossInfo(pve::Pve& run, const pve::EntityBase& entity, int skillId, int effectId) {
  m_Pve = &run;
  m_SerialId = entity.serialId;
  m_SkillTableId = skillId;
  m_EffectTableId = effectId;
  Ptr<const DRSlgprop> prop;
  if (const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(entity.tableId, prop)) {
    Utility::SetSprite(m_MonsterIcon, AssetUtility::GetPveMonsterCard(card->Texture), true);
  }
  m_SkillNameText->SetText(pve::EntityHelper::GetSkillName(skillId));
  const float rows = static_cast<float>(entity.entityPosition.row - run.pveData->currentRow);
  Vector3 place = m_PosManager->LocalPosition();
  place.y = rows * m_PosYBase - m_PosBase;
  m_PosManager->SetLocalPosition(place);
}

void BossSkillEffect::OnFinish() {
  m_Obj->SetActive(false);
  if (m_Pve) m_Pve->Inputs().SendBossSkillEffectToPveEvent(m_SerialId, m_SkillTableId, m_EffectTableId);
}

// The notice of a revival by an item

void ReviveTip::Init(const Handle<SceneObject>& view) {
  m_View = view;
  PveBattleView::ReviveView elements;
  elements.Bind(*view->GetOrAddComponent<ReferenceCollector>());
  m_ItemIcon = elements.ItemIcon;
  m_ReviveText = elements.ReviveText;
  view->SetActive(false);
}

void ReviveTip::OnShowReiveTip(int tableId) {
  m_View->SetActive(true);
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);
  Utility::SetSprite(m_ItemIcon, AssetUtility::GetPveIcons(card ? card->Texture : ""), true);
  m_ReviveText->SetText(Localize("DungeonText140", card ? card->Name.Val() : ""));
}

void ReviveTip::Hide() { m_View->SetActive(false); }

}  // namespace velmora
