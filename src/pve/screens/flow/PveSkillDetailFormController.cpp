/*
 * Shows one scroll's card and lets the player use it or break it up. OnInit binds the view and the
 * lasting buttons. OnOpen then stores the hero and the scroll, fills the card and takes a hint
 * row, and OnClose gives the rows back. Breaking up goes from OnDecompose through the pop dialog
 * to Decompose, which sends the order to the run. Rows are pooled through isUsed, so every row
 * taken at an opening must be released at the closing.
 */
#include "pve/screens/flow/PveSkillDetailFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRScroll.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PveSampleRun.h"

namespace velmora {
namespace {

constexpr int kEliteQuality = 2;

}  // namespace

// Marks the row as taken. Until this runs, GetEffectInfo would hand out the same row again.
void PveSkillDetailFormController::SkillInfo::RefreshData() {
  view.SkillDesc->SetText(Localize("UIPrefabSkillCommontips"));
  isUsed = true;
  obj->SetActive(true);
}

void PveSkillDetailFormController::SkillInfo::Disable() {
  if (obj) obj->SetActive(false);
}

// Both trailing parameters stay empty, so with the sample the use button does nothing.
PveSkillDetailFormController::Parameters PveSkillDetailFormController::Sample() {
  return {&PveSampleRun::Hero(), &PveSampleRun::Scroll(), {}, {}};
}

void PveSkillDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.SkillInfoTemplate.Object()->SetActive(false);
  m_DecomposePopDialog.Init(m_View.PopDialogRoot);
  m_View.Back->OnClick.Set(Action(this, &Self::Back));
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_View.DecomposeButton->OnClick.Set(Action(this, &Self::OnDecompose));
}

void PveSkillDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith(userData, Parameters(nullptr, nullptr, {}, {}));
  m_Entity = param.entity;
  m_Item = param.item;
  m_DecomposePopDialog.Hide();
  // Without its hero and scroll there is nothing to show.
  if (!m_Entity || !m_Item) {
    Log::Warning("The skill detail opened without a scroll.");
    return Close();
  }

  ShowCard();
  // Copied out of the local parameters, because the click handler outlives this call.
  const Action use = param.callBack;
  m_View.UseButton->OnClick.Set(Action(this, [this, use] {
    if (!use) return;
    use();
    Back();
  }));
  GetEffectInfo().RefreshData();
  // Rows left from earlier openings and not taken this time are hidden. This must follow
  // RefreshData, which sets the flag for the row in use.
  for (const auto& info : m_SkillInfos) {
    if (!info->isUsed) info->Disable();
  }
}

void PveSkillDetailFormController::OnClose(const UserData& userData) {
  for (const auto& info : m_SkillInfos) {
    info->isUsed = false;
    info->Disable();
  }
  UGuiFormController::OnClose(userData);
}

void PveSkillDetailFormController::ShowCard() {
  const int tableId = m_Item->tableId;
  const auto scroll = pve::EntityHelper::GetEntityDefineTable<DRScroll>(tableId);
  m_View.CardIcon.Object()->SetActive(false);
  EntityClientHelper::LoadSpriteByTableId(tableId, m_View.CardIcon, true);
  for (const Handle<Image> ring : {m_View.CardRingLeft, m_View.CardRingRight}) {
    ring->Object().SetActive(false);
    Utility::SetSpriteWithBorder(ring, PveClient::GetScrollRingBgPath(tableId), true, false);
  }
  m_View.CardNameText->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(tableId)));
  m_View.CardEliteBg.Object()->SetActive(scroll && scroll->QualityType == kEliteQuality);

  // The description and the held count need a full EntityBase. For another kind of entity the
  // description is blank and the count text is left as it was.
  auto* hero = dynamic_cast<pve::EntityBase*>(m_Entity.Get());
  const auto behavior = pve::EntityHelper::GetBehavior<pve::UseSkillBehavior>(*m_Item);
  // A scroll without a use-skill behaviour passes -1 as its skill id.
  const int skillId = behavior ? behavior->GetSkillTableId() : -1;
  m_View.CardDescText->SetText(hero ? pve::EntityHelper::GetSkillDesc(*hero, skillId) : "");

  // Level 1 is never labelled: at level 2 the card reads "Lv.2", provided the run shows skill
  // levels.
  const bool showLevel = m_Entity->pve && pve::PveDataHelper::ShowSkillLevel(*m_Entity->pve) && m_Item->level > 1;
  m_View.CardLvText->SetText(Format("Lv.{0}", m_Item->level));
  m_View.CardLvText.Object()->SetActive(showLevel);
  m_View.DescRoot.Object()->SetActive(showLevel);
  if (hero) PveClient::UpdateScrollCount(*hero, *m_Item, m_View.CardHoldNumText);
}

// Reuses the first free row and clones the template only when all are taken. The rows are held by
// pointer, so a returned reference stays valid when the vector grows.
PveSkillDetailFormController::SkillInfo& PveSkillDetailFormController::GetEffectInfo() {
  for (const auto& info : m_SkillInfos) {
    if (!info->isUsed) return *info;
  }
  auto& info = m_SkillInfos.emplace_back(std::make_unique<SkillInfo>());
  info->obj = m_View.SkillInfoTemplate.Object()->Clone(m_View.Content.Object());
  info->view.Bind(*info->obj->GetOrAddComponent<ReferenceCollector>());
  return *info;
}

void PveSkillDetailFormController::OnDecompose() {
  if (!m_Item) return;
  const int count = m_Item->count;
  const auto scroll = pve::EntityHelper::GetEntityDefineTable<DRScroll>(m_Item->tableId);
  const int price = scroll ? scroll->DecomposePrice : 0;
  const std::string name = pve::EntityHelper::GetEntityName(m_Item->tableId);
  Markup text;
  // The wording depends on the count. One scroll names its price alone, while three at 50 name
  // both 50 and the total, 150. For a count below one the text stays empty.
  if (count == 1) text = Localize("UIPvePopupTips13", name, price);
  if (count > 1) text = Localize("UIPvePopupTips19", name, price, count * price);
  m_DecomposePopDialog.Show(text, count, {this, &Self::Decompose});
}

// The count comes from the dialog. Without a run nothing is sent, yet the dialog and the form
// still close.
void PveSkillDetailFormController::Decompose(int count) {
  if (m_Item && m_Item->pve) m_Item->pve->Inputs().SendDecomposeSkillEventToPve(m_Item->serialId, count);
  m_DecomposePopDialog.Hide();
  Close();
}

}  // namespace velmora
