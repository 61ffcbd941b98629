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

namespace velmora {
namespace {

constexpr float kRevealSeconds = 0.5f;
constexpr int kFirstRowMost = 4;
constexpr int kFirstRowWithSecond = 3;
constexpr const char* kIncreases[] = {"LabAddActionPonit", "LabAddActionRecovery", "LabAddFreeSpeedup",
                                      "LabAddTreasure", "LabAddGift"};

std::vector<LootResult> RewardsOf(int level) {
  const auto row = TableMgr::FindDataRow<DRMainlord>(level);
  return row ? LootUtil::GetLootGoodListStatic(row->LevelRewardType, row->LevelReward) : std::vector<LootResult>();
}

}  // namespace

void AdmiralLevelUpFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_GuideNodeManager = MakeRef<GuideNodeMgr>(RC().Get("GuideNodeMgr"));
  RC().Get<CommonButton>("BtnOk")->OnClick.Add(this, &Self::Close);
  RC().Get<CommonButton>("BtnClose")->OnClick.Add(this, &Self::Close);
  RC().Get<CommonButton>("BtnShow")->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::AdmiralLevel); });
  RC().Get("RewardItem")->SetActive(false);
}

void AdmiralLevelUpFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_CurLv = ModelManager::Get<UserInfo>().UserLevel;
  m_AddLv = std::max(OpenedWith(userData, 1), 1);
  ShowLevelInfo(ShownLevel());
  ShowRewardInfo(ShownLevel());
}

void AdmiralLevelUpFormController::ShowLevelInfo(int level) {
  RC().Get<Text>("LabLastLv")->SetText(Localize("SlgBuildingNameGrade", level - 1));
  RC().Get<Text>("LabCurLv")->SetText(Localize("SlgBuildingNameGrade", level));
  const auto row = TableMgr::GetDataRow<DRMainlord>(level);
  if (!row) return;
  AdmiralLevelFormController::ShowValues(RC(), *row);
  const auto last = TableMgr::FindDataRow<DRMainlord>(level - 1);
  if (!last) return;
  const auto increase = [this](const char* label, int now, int before) {
    if (now > before) RC().Get<Text>(label)->SetText(Format("+{0}", now - before));
  };
  increase("LabAddActionPonit", row->Activ, last->Activ);
  increase("LabAddActionRecovery", row->Activnum, last->Activnum);
  increase("LabAddTreasure", row->TreasureNum, last->TreasureNum);
  increase("LabAddGift", row->TalentPoint, last->TalentPoint);
  if (row->FreeAcceleration > last->FreeAcceleration)
    RC().Get<Text>("LabAddFreeSpeedup")
        ->SetText(Localize("treasure25", row->FreeAcceleration - last->FreeAcceleration));
}

void AdmiralLevelUpFormController::ShowRewardInfo(int level) {
  const std::vector<LootResult> rewards = RewardsOf(level);
  const bool twoRows = CountOf(rewards) > kFirstRowMost;
  RC().Get("HL2")->SetActive(twoRows);
  if (rewards.empty()) return;
  for (int i = 0; i < CountOf(rewards); ++i) {
    Handle<SceneObject> cell;
    if (!m_RewardPool.empty()) {
      cell = m_RewardPool.back();
      m_RewardPool.pop_back();
    } else {
      cell = RC().Get("RewardItem")->Clone(RC().Get("HL1"));
    }
    cell->SetParent(RC().Get(twoRows && i >= kFirstRowWithSecond ? "HL2" : "HL1"), false);
    cell->SetActive(false);
    const auto item = UIEntityBase::Pop<SlgBagPropNew>(SlgBagPropNew::Param::Of(rewards[i]),
                                                       {this, [cell](SlgBagPropNew& shown) { shown.SetParent(cell); }});
    m_Rewards.push_back({cell, item});
  }
  m_ShowRewardIndex = 0;
  m_Reveal.End();
  GameCore::Timer().AddTask(m_Reveal, kRevealSeconds, true, Action(this, &Self::ShowRewardItem));
}

void AdmiralLevelUpFormController::ShowRewardItem() {
  if (m_ShowRewardIndex >= CountOf(m_Rewards)) return m_Reveal.End();
  m_Rewards[m_ShowRewardIndex++].Go->SetActive(true);
}

void AdmiralLevelUpFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Reveal.End();
  for (RewardItem& reward : m_Rewards) {
    if (reward.m_Item) reward.m_Item->Recycle();
    reward.Go->SetActive(false);
    m_RewardPool.push_back(reward.Go);
  }
  m_Rewards.clear();
  for (const char* label : kIncreases) RC().Get<Text>(label)->SetText("");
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
  const Vector2 position = Utility::UI::RectTransform2ScreenP(RC().Get("HL1")->GetComponent<RectTransform>());
  auto parameters = ItemGetEffectHelper::CreateEffectParameters();
  for (const LootResult& reward : rewards) parameters.AddLoot(reward, position);
  ItemGetEffectHelper::ShowEffect(std::move(parameters));
}

void AdmiralLevelUpFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_AdmiralLevelUp_close") Close();
}

}  // namespace velmora
