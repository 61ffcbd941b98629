/*
 * Draws one task row with three reward places and a button that claims, explains or is disabled.
 * The constructor stores the bare places; each Show copies them, fills the copy with item cells
 * tied to the current showing, and hands that copy to the click listener. A click therefore works
 * on the cells and flags that were drawn, and sends one request for the task whichever rewards are
 * open.
 */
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
  // The callback takes its own handle to the place, so it doesn't depend on this Reward, which in
  // Show is a local copy.
  const Handle<SceneObject> place = Place;
  m_Item = UIEntityBase::Pop<SlgBagPropNew>(scope, cell,
                                            {&scope,
                                             [place](SlgBagPropNew& added) {
                                               added.SetParent(place);
                                               // As first sibling the cell is drawn beneath the
                                               // place's other children.
                                               added.Object()->SetAsFirstSibling();
                                             }})
               .Get();
  Got->SetActive(bGet);
  Lock->SetActive(bLock);
}

void ActivityVelmoraItem::Reward::OnGet() const {
  // m_Item is empty for a place that was never set up, and its cell may be gone by the time of the
  // click. Got is active for a claimed reward, and a hidden place has no visible spot to fly from.
  if (!m_Item || !m_Item->Object() || Got->ActiveSelf() || !Place->ActiveInHierarchy()) return;
  const auto& cell = *m_Item->GetParam();
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddItem(cell.Id, static_cast<int>(cell.Num),
                 Utility::UI::RectTransform2ScreenP(m_Item->Object()->GetComponent<RectTransform>()));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

ActivityVelmoraItem::ActivityVelmoraItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  // The loop below indexes both arrays by one counter, so their sizes must agree.
  static_assert(std::tuple_size_v<decltype(m_View.Reward)> == std::tuple_size_v<decltype(m_Places)>);
  for (size_t i = 0; i < m_Places.size(); ++i) {
    const auto& place = m_View.Reward[i];
    m_Places[i] = Reward{place.Object(), place.Keys.Get.Object(), place.Keys.Lock.Object()};
  }
}

void ActivityVelmoraItem::Show(const Param& param) {
  const DRNauticaltoken& row = *param.m_DR;
  Scope& shown = WhileShown();
  m_View.Collect->SetText(row.ActivityTaskName);
  m_View.Num->SetText(Short(row.ResourceVolume));
  m_View.Desc->SetText(row.ActivityTaskDescription.GetString(Short(param.m_NowCollect), Short(row.ResourceVolume)));
  // Setup writes the cells into this copy, so m_Places never carries a cell from one showing to
  // the next.
  std::array<Reward, 3> rewards = m_Places;
  for (const Reward& reward : rewards) {
    // A slot that this task does not fill shows nothing of an earlier one.
    reward.Got->SetActive(false);
    reward.Lock->SetActive(false);
  }
  for (int i = 0; i < CountOf(row.reward) && i < CountOf(rewards); ++i) {
    const auto& reward = row.reward[i];
    if (reward.RewardID == 0) continue;
    // Places 1 and 2 share one claimed flag and one lock. With the free reward claimed and no
    // token, place 0 is marked claimed and the other two are locked.
    const bool claimed = i == 0 ? param.m_bGetReward1 : param.m_bGetReward2;
    rewards[i].Setup(shown, reward.RewardID, reward.RewardNum, claimed, i != 0 && !param.m_bTokenGet);
  }
  m_View.UnFinish.Object()->SetActive(!param.m_bFinish);

  const Handle<CommonButton> button = m_View.Btn;
  const Handle<CommonText> label = m_View.BtnText;
  const Handle<CommonImage> look = m_View.BtnImg;
  if ((param.m_bGetReward1 && param.m_bGetReward2) || !param.m_bFinish) {
    label->SetText(Localize(param.m_bFinish ? "ActivityText12" : "ActivityText2"));
    button->SetEnable(false);
    Utility::ToGray(look);
    label->SetColor(Color::White());
    return;
  }
  button->SetEnable(true);
  Utility::ToNormal(look);
  // Here the task is finished and something is unclaimed. If the free reward is taken, what
  // remains needs the token, so without it the button explains instead of claiming.
  const bool mayClaim = !param.m_bGetReward1 || param.m_bTokenGet;
  label->SetText(Localize(mayClaim ? "NauticalTokenText5" : "NauticalTokenText4"));
  if (!mayClaim) {
    shown.Listen(button->OnClick, &shown, [] { ErrorCodeManager::ShowLocalizedMessage("NauticalTokenText9"); });
    return;
  }
  // Copies param, which refers to an entry of the form's rows that the next ShowRows replaces. The
  // copy of rewards must be taken after Setup has filled it.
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
