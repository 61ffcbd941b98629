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
  m_DownTime = RC().Get<CommonTimer>("DownTime_Txt");
}

void OnlineRewardFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Listen(RC().Get<CommonButton>("Close_Btn")->OnClick, this, &Self::Close);
  WhileOpen().Listen(RC().Get<CommonButton>("Confirm_Btn")->OnClick, this, &Self::OnClickConfirm);
  WhileOpen().Subscribe<OnLineRewardModel::EAOnlineRewardStateChange>(this, &Self::ShowPanel);
  ShowPanel();
}

void OnlineRewardFormController::OnClose(const UserData& userData) {
  m_DownTime->StopTimer();
  UGuiFormController::OnClose(userData);
}

void OnlineRewardFormController::ShowPanel() {
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  const auto box = TableMgr::GetDataRow<DROnlinecollectionbox>(model.NextPickId);
  // Without its row the box counts as a plain one.
  const int multiplier = box ? box->Num : 1;
  const bool hasReward = model.RewardId != 0;

  RC().Get("Open_Obj")->SetActive(hasReward);
  RC().Get<Text>("DynamicX_Txt")->SetText(Format("{0}X", multiplier));
  RC().Get("EffectParent")->SetActive(false);
  RC().Get("ReceiveDec_Txt")->SetActive(!hasReward || multiplier < 2);
  RC().Get("DynamicX_Txt")->SetActive(multiplier > 1);
  for (const auto* element : {"GetStatic_Txt", "GetNum_Txt"}) RC().Get(element)->SetActive(hasReward && multiplier > 1);
  if (hasReward) ShowReward(multiplier);

  const int64_t timeLeft = model.GetTimeLeft();
  RC().Get("UnOpen_Obj")->SetActive(timeLeft > 0);
  ShowWait(timeLeft);

  const auto description = RC().Get<Text>("ReceiveDec_Txt");
  if (multiplier > 1) {
    description->SetText(Localize("OnlineBoxText3", multiplier));
    RC().Get("EffectParent")->SetActive(true);
  } else {
    const auto [toClaim, nextMultiplier] = GetMultiple(model.NextPickId);
    description->SetText(Localize("OnlineBoxText6", toClaim, nextMultiplier));
  }
}

void OnlineRewardFormController::ShowReward(int multiplier) {
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  RC().Get<Text>("ItemNum")->SetText(std::to_string(model.RewardNum));
  RC().Get<Text>("GetNum_Txt")->SetText(std::to_string(multiplier));
  const auto item = TableMgr::GetDataRow<DRSlgprop>(model.RewardId);
  if (!item) return;
  RC().Get<Text>("ExtText")->SetText(item->Quantity);
  RC().Get<Text>("Name")->SetText(item->Name);
  Utility::SetSprite(RC().Get<Image>("Icon"), AssetUtility::GetSlgPropIconAsset(item->Texture));
}

void OnlineRewardFormController::ShowWait(int64_t timeLeft) {
  m_DownTime->StopTimer();
  const auto confirm = RC().Get<Text>("Confirm_Txt");
  if (timeLeft <= 0) {
    confirm->SetText(Localize("OnlineBoxText5"));
    return;
  }
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  m_DownTime->StartTimer(static_cast<float>(timeLeft), static_cast<float>(model.PickNeedTime), 1.0f);
  m_DownTime->OnFinish = Action(this, &Self::ShowPanel);
  confirm->SetText(Localize("OnlineBoxText4"));
}

void OnlineRewardFormController::OnClickConfirm() {
  const auto& model = ModelManager::Get<OnLineRewardModel>();
  if (model.RewardId != 0) {
    UIMsgHelper::SendReceveOnlineRewardMsg(model.NextPickId);
    if (model.GetTimeLeft() <= 0) {
      auto effect = ItemGetEffectHelper::CreateEffectParameters();
      effect.AddItem(model.RewardId, model.RewardNum,
                     Utility::UI::RectTransform2ScreenP(RC().Get<RectTransform>("TreasureItem")));
      ItemGetEffectHelper::ShowEffect(std::move(effect));
      RedDotController::Instance().RedDotClose(Msg::ERedDotId::MainOnLineReward);
    }
  }
  Close();
}

}  // namespace velmora
