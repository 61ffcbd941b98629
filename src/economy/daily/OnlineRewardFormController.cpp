/*
 * Shows the next online reward box with its wait and its multiplier, and lets the player claim it.
 * ShowPanel redraws the form from OnLineRewardModel and the box table; it runs at opening, on each
 * state change and when the countdown ends. It leaves the goods to ShowReward and the timer to
 * ShowWait. The confirm button sends the claim if there is a reward, and closes the form either
 * way.
 */
#include "economy/daily/OnlineRewardFormController.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableMgr.h"
#include "data/rows/DROnlinecollectionbox.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/daily/OnLineRewardModel.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/reddots/RedDotController.h"

namespace velmora {

// Counts the plain boxes from id `index` up to the next multiplied one, and returns that count
// with the multiplier. If boxes 1 to 4 have Num 1, 1, 1, 5, index 2 gives {2, 5} and index 4 gives
// {0, 5}. A second value of 0 means that no multiplied box is left. The count follows table order,
// so the rows must stand by rising id.
std::pair<int, int> OnlineRewardFormController::GetMultiple(int index) {
  int toClaim = 0;
  for (const DROnlinecollectionbox& box : TableMgr::Rows<DROnlinecollectionbox>()) {
    if (box.Id < index) continue;
    if (box.Num > 1) return {toClaim, box.Num};
    ++toClaim;
  }
  return {toClaim, 0};
}

void OnlineRewardFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void OnlineRewardFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // Bound to the opening and not in OnInit, so that closing drops the handlers and a reopening
  // does not add them twice.
  WhileOpen().Listen(m_View.Close_Btn->OnClick, this, &Self::Close);
  WhileOpen().Listen(m_View.Confirm_Btn->OnClick, this, &Self::OnClickConfirm);
  WhileOpen().Subscribe<OnLineRewardModel::EAOnlineRewardStateChange>(this, &Self::ShowPanel);
  ShowPanel();
}

void OnlineRewardFormController::OnClose(const UserData& userData) {
  DownTime()->StopTimer();
  UGuiFormController::OnClose(userData);
}

void OnlineRewardFormController::ShowPanel() {
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  const auto box = TableMgr::GetDataRow<DROnlinecollectionbox>(model.NextPickId);
  // Without its row the box counts as a plain one.
  const int multiplier = box ? box->Num : 1;
  const bool hasReward = model.RewardId != 0;

  m_View.Open_Obj.Object()->SetActive(hasReward);
  m_View.DynamicX_Txt->SetText(Format("{0}X", multiplier));
  m_View.EffectParent.Object()->SetActive(false);
  // A reward with a multiplier of 2 or more swaps this text for the pair below; otherwise the text
  // stays. At 3X with no reward yet, the player sees the text and the 3X.
  m_View.ReceiveDec_Txt.Object()->SetActive(!hasReward || multiplier < 2);
  m_View.DynamicX_Txt.Object()->SetActive(multiplier > 1);
  for (const auto& element : {m_View.GetStatic_Txt.Object(), m_View.GetNum_Txt.Object()})
    element->SetActive(hasReward && multiplier > 1);
  if (hasReward) ShowReward(multiplier);

  const int64_t timeLeft = model.GetTimeLeft();
  m_View.UnOpen_Obj.Object()->SetActive(timeLeft > 0);
  ShowWait(timeLeft);

  const auto description = m_View.ReceiveDec_Txt;
  if (multiplier > 1) {
    description->SetText(Localize("OnlineBoxText3", multiplier));
    m_View.EffectParent.Object()->SetActive(true);
  } else {
    // A plain box points ahead instead, to the next multiplied one and the boxes to claim before
    // it.
    const auto [toClaim, nextMultiplier] = GetMultiple(model.NextPickId);
    description->SetText(Localize("OnlineBoxText6", toClaim, nextMultiplier));
  }
}

void OnlineRewardFormController::ShowReward(int multiplier) {
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  // Both numbers are known without the item's row, so they are set before the lookup that may end
  // the method; the name and the icon need the row.
  m_View.ItemNum->SetText(std::to_string(model.RewardNum));
  m_View.GetNum_Txt->SetText(std::to_string(multiplier));
  const auto item = TableMgr::GetDataRow<DRSlgprop>(model.RewardId);
  if (!item) return;
  m_View.ExtText->SetText(item->Quantity);
  m_View.Name->SetText(item->Name);
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgPropIconAsset(item->Texture));
}

void OnlineRewardFormController::ShowWait(int64_t timeLeft) {
  // Comes before either path, as ShowPanel can lead here again while an earlier count is still
  // running.
  DownTime()->StopTimer();
  const auto confirm = m_View.Confirm_Txt;
  if (timeLeft <= 0) {
    confirm->SetText(Localize("OnlineBoxText5"));
    return;
  }
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  DownTime()->StartTimer(static_cast<float>(timeLeft), static_cast<float>(model.PickNeedTime), 1.0f);
  // ShowPanel asks for the time left again, so if some remains it simply starts another wait.
  DownTime()->OnFinish = Action(this, &Self::ShowPanel);
  confirm->SetText(Localize("OnlineBoxText4"));
}

void OnlineRewardFormController::OnClickConfirm() {
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  if (model.RewardId != 0) {
    UIMsgHelper::SendReceveOnlineRewardMsg(model.NextPickId);
    // The claim above goes out whenever there is a reward, but the effect and the red dot wait
    // until no time is left. This comes before Close, as the effect starts from the place of
    // TreasureItem on the screen.
    if (model.GetTimeLeft() <= 0) {
      auto effect = ItemGetEffectHelper::CreateEffectParameters();
      effect.AddItem(model.RewardId, model.RewardNum,
                     Utility::UI::RectTransform2ScreenP(m_View.TreasureItem.Get<RectTransform>()));
      ItemGetEffectHelper::ShowEffect(std::move(effect));
      RedDotController::Instance().RedDotClose(Msg::ERedDotId::MainOnLineReward);
    }
  }
  Close();
}

}  // namespace velmora
