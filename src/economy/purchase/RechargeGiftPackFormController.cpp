#include "economy/purchase/RechargeGiftPackFormController.h"

#include <algorithm>
#include <cmath>

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/ChargeUtil.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRRechargegift.h"
#include "economy/WelfareViews.h"
#include "engine/prefab/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "models/shop/Charge.h"
#include "panels/items/SlgBagPropNew.h"
#include "panels/params/RewardShowParameters.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Items.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
namespace {

using Kind = Msg::EActivityType;

constexpr int kNoTimeLimit = -1;

int64_t NowSeconds() { return TimeHelper::ClientTicks() / kTicksPerSecond; }

std::string Diamonds() {
  return NumberFormatUtils::FormatNum2String(
      static_cast<float>(ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond)));
}

}  // namespace

RechargeGiftPackFormController::Parameters RechargeGiftPackFormController::Sample() {
  return SampleActivity(Kind::ChargeGiftPack);
}

// ---- one pack ----

int RechargeGiftPackFormController::GiftPackItem::OriginalPrice(float price, float discount) {
  return static_cast<int>(std::ceil(price / (discount / DiscountRatio)));
}

std::vector<std::string> RechargeGiftPackFormController::GiftPackItem::DigitIcons(int diamondCount) {
  // A pack without diamonds tells of none.
  if (diamondCount < 1) return {};
  std::vector<std::string> icons;
  for (const char digit : std::to_string(diamondCount)) icons.push_back(Format("{0}_04", std::string(1, digit)));
  return icons;
}

RechargeGiftPackFormController::GiftPackItem::GiftPackItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_View.MoreBtn->Object().SetActive(false);
  m_Digits.Bind(m_View.RewardNumList.Object(), m_View.RewardNum.Object(), {this, &GiftPackItem::FillDigit});
  m_View.Timer.Get<CommonTimer>()->SetTimerFrontStr(Localize("RechargeGiftTip1"));
  m_View.RechargeBtn->OnClick.Clear();
  m_View.RechargeBtn->OnClick.Add(this, &GiftPackItem::RechargeClick);
  m_View.MoreBtn->OnClick.Add(this, &GiftPackItem::MoreClick);
}

void RechargeGiftPackFormController::GiftPackItem::UpdateDate(const DRRechargegift& gift, int activityId) {
  // The timer, the loads, the cells and the effect of this pack end with its showing.
  WhileShown().Defer([this] { Release(); });
  m_Gift = &gift;
  GiftTableId = gift.Id;
  SortRate = gift.Rate;
  ActivityId = activityId;
  m_View.TitleText->SetText(gift.GiftName);
  Utility::SetSprite(m_View.TreasureChest, AssetUtility::GetANewUiAsset(gift.Icon));
  Utility::SetSprite(m_View.Banner, AssetUtility::GetANewUiAsset(gift.Bg));
  Utility::SetSprite(m_View.TitleBG[0], AssetUtility::GetANewUiAsset(gift.Grade));
  Utility::SetSprite(m_View.TitleBG[1], AssetUtility::GetANewUiAsset(gift.Grade));
  const auto& store = ModelManager::Get<ActivityDataModel>();
  m_View.RedDot->SetActive(ActivityChargeGift::GetIsNewGift(store, ActivityId, gift.Id));

  const Handle<CommonImage> chest = m_View.TreasureChest;
  GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(gift.Grade),
                                    {&m_WhileShown, [this, chest](const Ref<Prefab>& prefab) {
                                       if (!chest) return;
                                       m_GradeEffect = prefab->Instantiate(chest->Object());
                                       Utility::UI::AttachChild(chest->Object(), m_GradeEffect);
                                     }});

  // A pack without a limit may be bought again and again, so it has no count to show.
  const int left = ActivityChargeGift::TriesLimit(store, ActivityId, gift.Id);
  m_View.RestrictedPurchaseText->Object().SetActive(left != ActivityChargeGift::kUnlimited);
  m_View.RestrictedPurchaseText->SetText(Localize("RechargeGiftTip4", left));
  m_View.DiscountText->SetText(Localize("RechargeGiftTip2", gift.Discount));
  ShowPrices(gift);

  // Nor does a pack that is always on offer have an end to count down to.
  const int64_t start = GetGiftStartTime(ActivityId, gift.Id);
  m_View.Timer.Object()->SetActive(gift.TimeLimit != kNoTimeLimit);
  StartTimer(gift.TimeLimit == kNoTimeLimit ? start - 1 - NowSeconds() : start + gift.TimeLimit - NowSeconds());

  ShowDigits(gift.DiamondCount);
  ShowRewards(gift);
}

void RechargeGiftPackFormController::GiftPackItem::ShowPrices(const DRRechargegift& gift) {
  const bool forDiamonds = gift.GiftType == EnumValue(Kind::DiamondGiftPack);
  m_View.RechargeDiamondIcon.Object()->SetActive(forDiamonds);
  m_View.RechargeDiamondText->Object().SetActive(!forDiamonds);
  m_View.OriginalDiamondIcon.Object()->SetActive(forDiamonds);
  const Handle<CommonText> originalCurrency = m_View.OriginalCurrencyText;
  originalCurrency->Object().SetActive(!forDiamonds);
  if (forDiamonds) {
    m_View.PresentPrice->SetText(std::to_string(gift.DiamondPrice));
    m_View.OriginalPrice->SetText(std::to_string(OriginalPrice(static_cast<float>(gift.DiamondPrice), gift.Discount)));
  } else if (gift.GiftType == EnumValue(Kind::ChargeGiftPack)) {
    const Charge& charge = ModelManager::Get<Charge>();
    const float price = charge.GetPriceNum(gift.RechargeID);
    m_View.RechargeDiamondText->SetText(std::string(Charge::CurrencyCode(charge.eChargeCurrency)));
    originalCurrency->SetText(std::string(Charge::CurrencyCode(charge.eChargeCurrency)));
    m_View.PresentPrice->SetText(Format("{0}", price));
    m_View.OriginalPrice->SetText(std::to_string(OriginalPrice(price, gift.Discount)));
  }
}

void RechargeGiftPackFormController::GiftPackItem::ShowDigits(int diamondCount) {
  m_DigitIcons = DigitIcons(diamondCount);
  m_View.RewardTips->SetActive(!m_DigitIcons.empty());
  m_Digits.Show(static_cast<int>(m_DigitIcons.size()));
}

void RechargeGiftPackFormController::GiftPackItem::FillDigit(ListCell& digit, int index) {
  Utility::SetSprite(digit.transform()->GetComponent<Image>(), AssetUtility::GetCardIconAsset(m_DigitIcons.at(index)));
}

void RechargeGiftPackFormController::GiftPackItem::ShowRewards(const DRRechargegift& gift) {
  const auto loot = LootUtil::GetLootGoodListStatic(gift.RewardType, gift.RewardID);
  m_View.MoreBtn->Object().SetActive(CountOf(loot) > ShowPropCount);
  const Handle<CommonButton> more = m_View.MoreBtn;
  for (int i = 0; i < std::min(CountOf(loot), ShowPropCount); ++i) {
    UIEntityBase::Pop<SlgBagPropNew>(m_WhileShown, SlgBagPropNew::Param::Of(loot[i]),
                                     {&m_WhileShown, [this, more, i](SlgBagPropNew& cell) {
                                        cell.InsertInto(m_View.PropList.Object(), i);
                                        // The more button stays after the cells, wherever they land.
                                        more->Object().SetAsLastSibling();
                                      }});
  }
}

void RechargeGiftPackFormController::GiftPackItem::RechargeClick() {
  if (!m_Gift) return;
  if (m_Gift->GiftType == EnumValue(Kind::DiamondGiftPack)) {
    ActivityDataModel::NcGetRechargeGiftByDiamond(ActivityId, GiftTableId);
  } else if (m_Gift->GiftType == EnumValue(Kind::ChargeGiftPack)) {
    ModelManager::Get<Charge>().TryPay(ChargeUtil::GetProductId(m_Gift->RechargeID));
  }
}

void RechargeGiftPackFormController::GiftPackItem::MoreClick() {
  if (!m_Gift) return;
  UIExtension::OpenUIForm(UIFormId::ShowRewards,
                          ShowRewardsParam(Localize("RechargeGiftTip5"), m_Gift->RewardType, m_Gift->RewardID));
}

void RechargeGiftPackFormController::GiftPackItem::StartTimer(int64_t timeLeft) {
  if (const auto timer = m_View.Timer.Get<CommonTimer>())
    timer->StartTimer(static_cast<float>(std::max<int64_t>(timeLeft, 0)), 1);
}

void RechargeGiftPackFormController::GiftPackItem::StopTimer() {
  if (const auto timer = m_View.Timer.Get<CommonTimer>()) timer->StopTimer();
}

void RechargeGiftPackFormController::GiftPackItem::Release() {
  StopTimer();
  m_WhileShown.End();
  ShowDigits(0);
  if (m_GradeEffect) m_GradeEffect->Destroy();
  m_GradeEffect = {};
}

// ---- the form ----

bool RechargeGiftPackFormController::SortPacks(const DRRechargegift& a, const DRRechargegift& b) {
  if (a.Rate != b.Rate) return a.Rate > b.Rate;
  return a.Id < b.Id;
}

void RechargeGiftPackFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GiftPackItems.Bind(m_View.Content.Object(), m_View.GiftPack.Object(),
                       {this, [this](GiftPackItem& pack, int index) {
                          pack.UpdateDate(*m_Packs.at(index), m_Activity ? m_Activity->Id : 0);
                        }});
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
}

void RechargeGiftPackFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto activity = OpenedWith<Parameters>(userData);
  if (!activity) return Close();
  m_Activity = *activity;
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::OnDataUpdate);
  const auto content = m_View.Content.Object();
  const Vector3 place = content->LocalPosition();
  content->SetLocalPosition({place.x, 0, place.z});
  RefleshUI();
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyChange>(this, &Self::CurrencyChange);
}

void RechargeGiftPackFormController::OnClose(const UserData& userData) {
  if (m_Activity) ActivityDataModel::NcSetOldGiftPack(m_Activity->Id);
  Release();
  m_Activity.reset();
  UGuiFormController::OnClose(userData);
}

void RechargeGiftPackFormController::Release() {
  m_GiftPackItems.Clear();
  m_Packs.clear();
}

void RechargeGiftPackFormController::RefleshUI() {
  Release();
  if (!m_Activity) return;
  if (m_Activity->Type == EnumValue(Kind::DiamondGiftPack)) {
    m_View.TitleText->SetText(Localize("RechargeGiftTip8"));
    m_View.DiamondGroup->SetActive(true);
    m_View.CurrDiamond->SetText(Diamonds());
  } else if (m_Activity->Type == EnumValue(Kind::ChargeGiftPack)) {
    m_View.TitleText->SetText(Localize("RechargeGiftTip7"));
    m_View.DiamondGroup->SetActive(false);
  }
  const auto gifts = GetShowChargeList(m_Activity->Type, &*m_Activity);
  if (!gifts) return;
  for (const int giftId : *gifts) {
    // A pack without its row is left out; the table has logged it.
    if (const auto gift = TableMgr::GetDataRow<DRRechargegift>(giftId)) m_Packs.push_back(gift);
  }
  std::ranges::stable_sort(m_Packs, [](const auto& a, const auto& b) { return SortPacks(*a, *b); });
  m_GiftPackItems.Show(CountOf(m_Packs));
}

void RechargeGiftPackFormController::OnDataUpdate(const ActivityDataModel::EAActivityUpdate& update) {
  if (m_Activity && Contains(update.Activities, m_Activity->Id)) RefleshUI();
}

void RechargeGiftPackFormController::CurrencyChange(const UserCurrency::EAUserCurrencyChange& change) {
  if (change.MoneyType == Msg::EMoneyType::MtDiamond) {
    m_View.CurrDiamond->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(change.CurrentCount)));
  }
}

void RechargeGiftPackFormController::On(const Msg::NsGetRechargeGift& message) {
  if (message.Id.size() != message.Num.size()) return;
  std::vector<LootResult> loot;
  if (message.DiamondCount > 0) {
    loot.push_back({.Id = EnumValue(Msg::EMoneyType::MtDiamond),
                    .Type = EnumValue(LootGoodsType::Money),
                    .Num = message.DiamondCount});
  }
  for (size_t i = 0; i < message.Id.size(); ++i) {
    loot.push_back({.Id = message.Id[i], .Type = EnumValue(LootGoodsType::Slgprop), .Num = message.Num[i]});
  }
  UIExtension::OpenUIForm(UIFormId::ItemGet, loot);
}

}  // namespace velmora
