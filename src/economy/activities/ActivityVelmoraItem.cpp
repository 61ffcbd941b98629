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
#include "models/activities/ActivityDataModel.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

std::string Short(int amount) { return NumberFormatUtils::FormatNum(static_cast<float>(amount)); }

}  // namespace

void ActivityVelmoraItem::Reward::Setup(Scope& scope, int itemId, int itemNum, bool bGet, bool bLock) {
  SlgBagPropNew::Param cell{.Num = itemNum, .Id = itemId, .GoodsType = LootGoodsType::Slgprop};
  const Handle<SceneObject> place = &RC->Object();
  m_Item = UIEntityBase::Pop<SlgBagPropNew>(scope, cell,
                                            {&scope,
                                             [place](SlgBagPropNew& added) {
                                               added.SetParent(place);
                                               added.Object()->SetAsFirstSibling();
                                             }})
               .Get();
  RC->Get("Get")->SetActive(bGet);
  RC->Get("Lock")->SetActive(bLock);
}

void ActivityVelmoraItem::Reward::OnGet() const {
  if (!m_Item || !m_Item->Object() || RC->Get("Get")->ActiveSelf() || !RC->Object().ActiveInHierarchy()) return;
  const auto& cell = *m_Item->GetParam();
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddItem(cell.Id, static_cast<int>(cell.Num),
                 Utility::UI::RectTransform2ScreenP(m_Item->Object()->GetComponent<RectTransform>()));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

ActivityVelmoraItem::ActivityVelmoraItem(ListCell& cell) : ListRow(cell) {
  for (int i = 0; i < CountOf(m_Places); ++i) {
    m_Places[i] = RC().Get<ReferenceCollector>("Reward" + std::to_string(i + 1));
    m_Places[i]->Refresh();
  }
}

void ActivityVelmoraItem::Show(const Param& param) {
  const DRNauticaltoken& row = *param.m_DR;
  ReferenceCollector& rc = RC();
  Scope& shown = WhileShown();
  rc.Get<Text>("Collect")->SetText(row.ActivityTaskName);
  rc.Get<Text>("Num")->SetText(Short(row.ResourceVolume));
  rc.Get<Text>("Desc")->SetText(
      row.ActivityTaskDescription.GetString(Short(param.m_NowCollect), Short(row.ResourceVolume)));
  std::array<Reward, 3> rewards;
  for (int i = 0; i < CountOf(rewards); ++i) {
    rewards[i].RC = m_Places[i];
    // A slot that this task does not fill shows nothing of an earlier one.
    rewards[i].RC->Get("Get")->SetActive(false);
    rewards[i].RC->Get("Lock")->SetActive(false);
  }
  for (int i = 0; i < CountOf(row.reward) && i < CountOf(rewards); ++i) {
    const auto& reward = row.reward[i];
    if (reward.RewardID == 0) continue;
    const bool claimed = i == 0 ? param.m_bGetReward1 : param.m_bGetReward2;
    rewards[i].Setup(shown, reward.RewardID, reward.RewardNum, claimed, i != 0 && !param.m_bTokenGet);
  }
  rc.Get("UnFinish")->SetActive(!param.m_bFinish);

  const auto button = rc.Get<CommonButton>("Btn");
  const auto label = rc.Get<Text>("BtnText");
  const auto look = rc.Get<Image>("BtnImg");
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
  if (!mayClaim) {
    shown.Listen(button->OnClick, &shown, [] { ErrorCodeManager::ShowLocalizedMessage("NauticalTokenText9"); });
    return;
  }
  shown.Listen(button->OnClick, &shown, [param, rewards] {
    ActivityDataModel::NcGetActivityVelmoraReward(param.m_ActivityId, param.m_DR->Id);
    if (!param.m_bGetReward1) rewards[0].OnGet();
    if (param.m_bTokenGet && !param.m_bGetReward2) {
      rewards[1].OnGet();
      rewards[2].OnGet();
    }
  });
}

}  // namespace velmora
