#include "economy/activities/ActivityVelmoraItem.h"

#include "base/Containers.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRNauticaltoken.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Activity.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

std::string Short(int amount) { return NumberFormatUtils::FormatNum(static_cast<float>(amount)); }

}  // namespace

ActivityVelmoraItem::Reward::Reward(Handle<ReferenceCollector> rc) : RC(std::move(rc)) { RC->Refresh(); }

void ActivityVelmoraItem::Reward::Setup(Scope& scope, int itemId, int itemNum, bool bGet, bool bLock) {
  SlgBagPropNew::Param cell{.Num = itemNum, .Id = itemId, .GoodsType = LootGoodsType::Slgprop};
  const Handle<SceneObject> place = &RC->Object();
  m_Item = UIEntityBase::Pop<SlgBagPropNew>(scope, cell, {this, [place](SlgBagPropNew& added) {
                                                            added.SetParent(place);
                                                            added.Object()->SetAsFirstSibling();
                                                          }});
  RC->Get("Get")->SetActive(bGet);
  RC->Get("Lock")->SetActive(bLock);
}

void ActivityVelmoraItem::Reward::OnGet() {
  if (!m_Item || !m_Item->Object() || RC->Get("Get")->ActiveSelf() || !RC->Object().ActiveInHierarchy()) return;
  const auto& cell = *m_Item->GetParam();
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddItem(cell.Id, static_cast<int>(cell.Num),
                 Utility::UI::RectTransform2ScreenP(m_Item->Object()->GetComponent<RectTransform>()));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

void ActivityVelmoraItem::Init() {
  for (int i = 0; i < CountOf(m_Rewards); ++i) {
    m_Rewards[i] = std::make_unique<Reward>(RC().Get<ReferenceCollector>("Reward" + std::to_string(i + 1)));
  }
}

void ActivityVelmoraItem::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto param = userData.As<Param>();
  if (!param) return m_Param.reset();
  m_Param = *param;
  if (m_Param->m_DR) Show();
}

void ActivityVelmoraItem::Show() {
  const Param& param = *m_Param;
  const DRNauticaltoken& row = *param.m_DR;
  RC().Get<Text>("Collect")->SetText(row.ActivityTaskName.GetString());
  RC().Get<Text>("Num")->SetText(Short(row.ResourceVolume));
  RC().Get<Text>("Desc")->SetText(
      row.ActivityTaskDescription.GetString(Short(param.m_NowCollect), Short(row.ResourceVolume)));
  for (int i = 0; i < CountOf(row.reward) && i < CountOf(m_Rewards); ++i) {
    const auto& reward = row.reward[i];
    if (reward.RewardID == 0) continue;
    const bool claimed = i == 0 ? param.m_bGetReward1 : param.m_bGetReward2;
    m_Rewards[i]->Setup(m_WhileShown, reward.RewardID, reward.RewardNum, claimed, i != 0 && !param.m_bTokenGet);
  }
  RC().Get("UnFinish")->SetActive(!param.m_bFinish);

  const auto button = RC().Get<CommonButton>("Btn");
  const auto label = RC().Get<Text>("BtnText");
  const auto look = RC().Get<Image>("BtnImg");
  if ((param.m_bGetReward1 && param.m_bGetReward2) || !param.m_bFinish) {
    label->SetText(Localize(param.m_bFinish ? "ActivityText12" : "ActivityText2"));
    button->SetEnable(false);
    Utility::ToGray(look);
    label->SetColor(Color::White());
    return;
  }
  button->SetEnable(true);
  Utility::ToNormal(look);
  const bool mayClaim = !param.m_bGetReward1 || param.m_bTokenGet;
  label->SetText(Localize(mayClaim ? "NauticalTokenText5" : "NauticalTokenText4"));
  m_WhileShown.Listen(button->OnClick, this,
                      mayClaim ? &ActivityVelmoraItem::Claim : &ActivityVelmoraItem::RefuseWithoutToken);
}

void ActivityVelmoraItem::Claim() {
  const Param& param = *m_Param;
  HotfixMain::NetHelper().Send(
      Msg::NcGetActivityVelmoraReward({.ActivityId = param.m_ActivityId, .TableId = param.m_DR->Id}));
  if (!param.m_bGetReward1) m_Rewards[0]->OnGet();
  if (param.m_bTokenGet && !param.m_bGetReward2) {
    m_Rewards[1]->OnGet();
    m_Rewards[2]->OnGet();
  }
}

void ActivityVelmoraItem::RefuseWithoutToken() { ErrorCodeManager::ShowLocalizedMessage("NauticalTokenText9"); }

void ActivityVelmoraItem::Recycle() {
  for (const auto& reward : m_Rewards) {
    if (reward) reward->OnRecycle();
  }
  m_WhileShown.End();
  m_Param.reset();
  UIEntityBase::Recycle();
}

}  // namespace velmora
