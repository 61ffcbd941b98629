/*
 * Shows one gained level with its values, what each grew by, and its rewards, which appear one at
 * a time on a timer. The opening number says how many levels remain, and ShownLevel derives from
 * it and the player's level which one this panel stands for. OnOpen fills the texts and then the
 * rewards. OnClose stops the timer, empties the panel, opens the next panel if levels remain, and
 * plays the reward effect for the level just shown.
 */
#include "heroes/admiral/AdmiralLevelUpFormController.h"

#include "base/Containers.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainlord.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "heroes/admiral/AdmiralLevelFormController.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

constexpr float kRevealSeconds = 0.5f;
constexpr int kFirstRowMost = 4;
constexpr int kFirstRowWithSecond = 3;
using Increase = decltype(AdmiralLevelUpView::LabAddGift) AdmiralLevelUpView::*;
// The growth labels, gathered so that OnClose can blank them together. ShowLevelInfo writes one
// only when its value rose, so without the blanking an old growth would stay beside a value that
// did not change.
constexpr Increase kIncreases[] = {&AdmiralLevelUpView::LabAddActionPonit, &AdmiralLevelUpView::LabAddActionRecovery,
                                   &AdmiralLevelUpView::LabAddFreeSpeedup, &AdmiralLevelUpView::LabAddTreasure,
                                   &AdmiralLevelUpView::LabAddGift};

// A level without a row yields an empty list, which the callers take as a level without rewards.
std::vector<LootResult> RewardsOf(int level) {
  const auto row = TableMgr::FindDataRow<DRMainlord>(level);
  return row ? LootUtil::GetLootGoodListStatic(row->LevelRewardType, row->LevelReward) : std::vector<LootResult>();
}

}  // namespace

void AdmiralLevelUpFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeManager = MakeRef<GuideNodeMgr>(m_View.GuideNodeMgr.Object());
  m_View.BtnOk->OnClick.Add(this, &Self::Close);
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.BtnShow->OnClick.Add(this, [this] { UIExtension::OpenUIFormOver(UIFormId::AdmiralLevel, Form()); });
  const auto pattern = m_View.RewardItem.Object();
  m_FirstRow.Bind(m_View.HL[0].Object(), pattern, {this, &Self::FillReward});
  // The second row counts from 0 again, so its index is shifted by the length of the first: with
  // three cells above, its index 0 is reward 3. The first row must therefore be shown before the
  // second.
  m_SecondRow.Bind(m_View.HL[1].Object(), pattern,
                   {this, [this](RewardRow& row, int index) { FillReward(row, m_FirstRow.Count() + index); }});
}

void AdmiralLevelUpFormController::RewardRow::Show(const LootResult& reward) {
  Object()->SetActive(false);
  UIEntityBase::Pop<SlgBagPropNew>(WhileShown(), SlgBagPropNew::Param::Of(reward),
                                   {this, [this](SlgBagPropNew& shown) { shown.SetParent(Object()); }});
}

void AdmiralLevelUpFormController::FillReward(RewardRow& row, int index) {
  row.Show(m_RewardList.at(index));
  // Cells are appended as the rows fill them, which makes the fill order the reveal order.
  m_Revealed.push_back(row.Object());
}

void AdmiralLevelUpFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_CurLv = ModelManager::Get<UserInfo>().UserLevel;
  // A missing or smaller number counts as one level. At level 12 with 3 to show, the panels open
  // with 3, 2 and 1 and stand for levels 10, 11 and 12.
  m_AddLv = std::max(OpenedWith(userData, 1), 1);
  ShowLevelInfo(ShownLevel());
  ShowRewardInfo(ShownLevel());
}

void AdmiralLevelUpFormController::ShowLevelInfo(int level) {
  m_View.LabLastLv->SetText(Localize("SlgBuildingNameGrade", level - 1));
  m_View.LabCurLv->SetText(Localize("SlgBuildingNameGrade", level));
  const auto row = TableMgr::GetDataRow<DRMainlord>(level);
  if (!row) return;
  AdmiralLevelFormController::ShowValues(m_View, *row);
  const auto last = TableMgr::FindDataRow<DRMainlord>(level - 1);
  // Without a row for the level below there is nothing to compare with, so the values stand
  // without any growth.
  if (!last) return;
  const auto increase = [](const Handle<CommonText>& label, int now, int before) {
    if (now > before) label->SetText(Format("+{0}", now - before));
  };
  increase(m_View.LabAddActionPonit, row->Activ, last->Activ);
  increase(m_View.LabAddActionRecovery, row->Activnum, last->Activnum);
  increase(m_View.LabAddTreasure, row->TreasureNum, last->TreasureNum);
  increase(m_View.LabAddGift, row->TalentPoint, last->TalentPoint);
  if (row->FreeAcceleration > last->FreeAcceleration)
    m_View.LabAddFreeSpeedup->SetText(Localize("treasure25", row->FreeAcceleration - last->FreeAcceleration));
}

void AdmiralLevelUpFormController::ShowRewardInfo(int level) {
  m_RewardList = RewardsOf(level);
  const int count = CountOf(m_RewardList);
  // Four rewards stay in one row, while five are split into 3 and 2, and seven into 3 and 4.
  const bool twoRows = count > kFirstRowMost;
  m_View.HL[1].Object()->SetActive(twoRows);
  // This must come before the rows are shown, because FillReward appends to the list while they
  // fill.
  m_Revealed.clear();
  m_FirstRow.Show(twoRows ? kFirstRowWithSecond : count);
  m_SecondRow.Show(twoRows ? count - kFirstRowWithSecond : 0);
  if (m_RewardList.empty()) return;
  m_ShowRewardIndex = 0;
  // Any earlier reveal ends before its scope takes the new task, so two timers never advance the
  // same index.
  m_Reveal.End();
  GameCore::Timer().AddTask(m_Reveal, kRevealSeconds, true, Action(this, &Self::ShowRewardItem));
}

void AdmiralLevelUpFormController::ShowRewardItem() {
  // The task ends on the tick after the last reward: with three rewards, the fourth tick stops it.
  if (m_ShowRewardIndex >= CountOf(m_Revealed)) return m_Reveal.End();
  m_Revealed[m_ShowRewardIndex++]->SetActive(true);
}

void AdmiralLevelUpFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // The reveal stops before the rows are cleared, so no tick can switch on a cell that the panel
  // has given up.
  m_Reveal.End();
  m_FirstRow.Clear();
  m_SecondRow.Clear();
  m_Revealed.clear();
  for (const Increase label : kIncreases) (m_View.*label)->SetText("");
  // m_AddLv itself is left unchanged, so ShownLevel below still names the level this panel showed.
  if (m_AddLv > 1) OpenNext(m_AddLv - 1);
  ShowEffect(ShownLevel());
}

// A frame later, and only while the city is still there: a close that ends the game, such as a logout, closes the main
// screen as well, and the next panel would open over the login on models that are cleared.
void AdmiralLevelUpFormController::OpenNext(int addLv) {
  GameCore::Timer().AddTask(0, false, Action(this, [addLv] {
                              if (UIExtension::GetUIFormByTableId(UIFormId::SLGMain))
                                UIExtension::OpenUIForm(UIFormId::AdmiralLevelUp, addLv);
                            }));
}

void AdmiralLevelUpFormController::ShowEffect(int level) {
  const std::vector<LootResult> rewards = RewardsOf(level);
  if (rewards.empty()) return;
  // All rewards share one starting point, the place of the first row on the screen, even those
  // that were listed in the second.
  const Vector2 position = Utility::UI::RectTransform2ScreenP(m_View.HL[0].Object()->GetComponent<RectTransform>());
  auto parameters = ItemGetEffectHelper::CreateEffectParameters();
  for (const LootResult& reward : rewards) parameters.AddLoot(reward, position);
  ItemGetEffectHelper::ShowEffect(std::move(parameters));
}

void AdmiralLevelUpFormController::OnGuideTouch(const std::string& evt) {
  // The guide closes the panel through the same Close as the buttons, so the next level and the
  // effect follow here too.
  if (evt == "touch_AdmiralLevelUp_close") Close();
}

}  // namespace velmora
