/*
 * Adds up the rewards of the activity's group into two lines, one over all its rows and one over
 * the finished rows, and sells the token that goes with them. RefleshUI rebuilds both lines at
 * opening and whenever an update names this activity, and closes the form once the store shows the
 * token as held. Buy turns the button off when an order starts, and a failed payment turns it on
 * again.
 */
#include "economy/purchase/ActivityVelmoraTokenFormController.h"

#include "base/Containers.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/ChargeUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRNauticaltoken.h"
#include "economy/WelfareViews.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/shop/Charge.h"
#include "panels/items/SlgBagPropNew.h"

namespace velmora {
namespace {

int TokenCharge() { return GetIntConst(TableConst::VoyageTokenCharge); }

}  // namespace

ActivityVelmoraTokenFormController::Parameters ActivityVelmoraTokenFormController::Sample() {
  return SampleActivity(Msg::EActivityType::Velmora);
}

// Which items a line shows depends on the order of the calls: after five different ids a sixth is
// left out, while 10 and then 5 of a listed id still make 15.
void ActivityVelmoraTokenFormController::AddItem(ItemLine& itemDic, int itemId, int64_t itemNum) {
  if (auto listed = itemDic.find(itemId); listed != itemDic.end()) {
    listed.value() += itemNum;
  } else if (CountOf(itemDic) < MAX_ITEM_CONTAIN) {
    itemDic.emplace(itemId, itemNum);
  }
}

void ActivityVelmoraTokenFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BG->OnClick.Add(this, &Self::Close);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.BuyBtn->OnClick.Add(this, &Self::Buy);
  m_View.Info[0]->SetText(Localize("NauticalTokenText11"));
  m_View.Info[1]->SetText(Localize("NauticalTokenText12"));
}

void ActivityVelmoraTokenFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto activity = OpenedWith<Parameters>(userData);
  if (!activity) return Close();
  m_Activity = *activity;
  // The answer to an earlier order may have come while the form was closed, or never.
  m_View.BuyBtn->SetEnable(true);
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::OnDataUpdate);
  WhileOpen().Subscribe<PlatformSDK::EAPayResult>(this, &Self::OnPayResult);
  RefleshUI();
}

void ActivityVelmoraTokenFormController::OnClose(const UserData& userData) {
  Release();
  m_Activity.reset();
  UGuiFormController::OnClose(userData);
}

void ActivityVelmoraTokenFormController::Release() { m_Items.End(); }

void ActivityVelmoraTokenFormController::RefleshUI() {
  // The old cells go first, or the new ones would be added beside them.
  Release();
  // Hidden before the early returns, so the line shows only after a full pass that found something
  // claimable.
  m_View.SecondItemLine.Object()->SetActive(false);
  if (!m_Activity) {
    m_View.BuyText->SetText("");
    return;
  }
  const auto& store = ModelManager::Get<ActivityDataModel>();
  const int id = m_Activity->Id;
  // This also ends the form after a purchase, when the update that marks the token as held
  // arrives.
  if (ActivityVelmora::CheckTokenGet(store, id)) return Close();
  m_View.BuyText->SetText(ModelManager::Get<Charge>().GetPrice(TokenCharge()));

  ItemLine all;
  ItemLine now;
  for (const DRNauticaltoken& row : TableMgr::Rows<DRNauticaltoken>()) {
    if (row.GroupID != m_Activity->GroupId) continue;
    const bool finished = ActivityVelmora::CheckFinish(store, id, row.Id);
    // Counting starts at 1, so the first reward of each row is in neither line.
    for (int i = 1; i < CountOf(row.reward); ++i) {
      AddItem(all, row.reward[i].RewardID, row.reward[i].RewardNum);
      // Each line has its own limit of items, so this one can list an item for which the full line
      // had no room.
      if (finished) AddItem(now, row.reward[i].RewardID, row.reward[i].RewardNum);
    }
  }
  AddItemUI(all, m_View.Content[0].Object());
  AddItemUI(now, m_View.Content[1].Object());
  m_View.SecondItemLine.Object()->SetActive(!now.empty());
}

void ActivityVelmoraTokenFormController::AddItemUI(const ItemLine& itemDic, const Handle<SceneObject>& content) {
  std::vector<SlgBagPropNew::Param> cells;
  for (const auto& [itemId, count] : itemDic) {
    cells.push_back({.Num = count, .Id = itemId, .isShowName = false, .GoodsType = LootGoodsType::Slgprop});
  }
  // Both lines put their cells in the same scope, so a single Release clears the two together.
  SlgBagPropNew::Fill(m_Items, content, cells);
}

void ActivityVelmoraTokenFormController::OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update) {
  if (m_Activity && Contains(update.Activities, m_Activity->Id)) RefleshUI();
}

void ActivityVelmoraTokenFormController::OnPayResult(const PlatformSDK::EAPayResult& result) {
  // After a success the button stays off, and the form waits for the activity update to close it.
  if (!result.Result) m_View.BuyBtn->SetEnable(true);
}

void ActivityVelmoraTokenFormController::Buy() {
  if (!m_Activity) return;
  if (ActivityVelmora::CheckTokenGet(ModelManager::Get<ActivityDataModel>(), m_Activity->Id)) return;
  // The button goes off only if the order was started, so a refused one can be tried again at
  // once.
  if (ModelManager::Get<Charge>().TryPay(ChargeUtil::GetProductId(TokenCharge()))) m_View.BuyBtn->SetEnable(false);
}

}  // namespace velmora
