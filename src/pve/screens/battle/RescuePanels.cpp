/*
 * Drives three small panels of the battle screen, each bound to its view in Init and hidden there
 * until it is needed. Quorvel and ReviveTip fill their texts and pictures from table rows when
 * shown. BossSkillEffect spans two calls: SetBossInfo stores the run and the ids, and OnFinish
 * hands them back to the run once the animation has ended.
 */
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
  m_Panel.Bind(root);
  m_Panel.Root->SetActive(false);
}

void Quorvel::SetQuorvelInfo() {
  m_Panel.Root->SetActive(true);
  const auto row = TableMgr::GetDataRow<DRMainhero>(m_MainHeroId);
  if (!row) return pve::PveLog::Error("Mainhero table no have id {0}", m_MainHeroId);
  const auto& view = m_Panel.Keys;
  view.QuorvelHpText->SetText(std::to_string(row->Blood * m_Multiple));
  view.QuorvelAttackText->SetText(std::to_string(row->Achieve * m_Multiple));
  view.QuorvelIntelligenceText->SetText(std::to_string(row->Intel * m_Multiple));
  // The field is emptied before the old icon is recycled, so it does not point at a widget that is
  // back in the pool, and a second call does not leave two icons in the slot.
  if (m_QuorvelMaskIcon) std::exchange(m_QuorvelMaskIcon, nullptr)->Recycle();
  m_QuorvelMaskIcon = UIEntityBase::Pop<HeroMaskIcon>(row->Id, {this, &Quorvel::OnQuorvelAddItem});
}

// Works on the widget passed in, not on m_QuorvelMaskIcon, so it does not matter whether Pop has
// returned yet.
void Quorvel::OnQuorvelAddItem(UIEntityBase& widget) { widget.SetParent(m_Panel.Keys.QuorvelIcon.Object()); }

void Quorvel::HideQuorvel() {
  m_Panel.Root->SetActive(false);
  if (m_QuorvelMaskIcon) std::exchange(m_QuorvelMaskIcon, nullptr)->Recycle();
}

void BossSkillEffect::Init(const Handle<SceneObject>& root) {
  m_Panel.Bind(root);
  const auto& view = m_Panel.Keys;
  if (view.BossSkillEffect) view.BossSkillEffect->OnPlayFinishCallBack = Action(this, &BossSkillEffect::OnFinish);
  view.Bg->OnClick.Set(this, &BossSkillEffect::CloseBossSkillEffect);
  m_Panel.Root->SetActive(false);
}

void BossSkillEffect::SetBossInfo(pve::Pve& run, const pve::EntityBase& entity, int skillId, int effectId) {
  m_Pve = &run;
  // The ids are copied because OnFinish runs later and gets no arguments.
  m_SerialId = entity.serialId;
  m_SkillTableId = skillId;
  m_EffectTableId = effectId;
  Ptr<const DRSlgprop> prop;
  if (const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(entity.tableId, prop)) {
    Utility::SetSprite(m_Panel.Keys.MonsterIcon, AssetUtility::GetPveMonsterCard(card->Texture), true);
  }
  m_Panel.Keys.SkillNameText->SetText(pve::EntityHelper::GetSkillName(skillId));
  const float rows = static_cast<float>(entity.entityPosition.row - run.pveData->currentRow);
  SceneObject& row = *m_Panel.Keys.PosManager;
  Vector3 place = row.LocalPosition();
  // Rows are counted from the run's current row: a boss two rows on sits at 2 * 320 - 45 = 595,
  // one on the current row at -45. Just y is replaced; x and z keep their values.
  place.y = rows * m_PosYBase - m_PosBase;
  row.SetLocalPosition(place);
}

void BossSkillEffect::OnFinish() {
  m_Panel.Root->SetActive(false);
  // Without an earlier SetBossInfo there is no run to tell, and the panel is just hidden.
  if (m_Pve) m_Pve->Inputs().SendBossSkillEffectToPveEvent(m_SerialId, m_SkillTableId, m_EffectTableId);
}

// The notice of a revival by an item

void ReviveTip::Init(const Handle<SceneObject>& view) {
  m_Panel.Bind(view);
  m_Panel.Root->SetActive(false);
}

void ReviveTip::OnShowReiveTip(int tableId) {
  m_Panel.Root->SetActive(true);
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);
  Utility::SetSprite(m_Panel.Keys.ItemIcon, AssetUtility::GetPveIcons(card ? card->Texture : ""), true);
  m_Panel.Keys.ReviveText->SetText(Localize("DungeonText140", card ? card->Name.Val() : ""));
}

void ReviveTip::Hide() { m_Panel.Root->SetActive(false); }

}  // namespace velmora
