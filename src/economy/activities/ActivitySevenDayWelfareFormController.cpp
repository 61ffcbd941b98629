/*
 * Shows seven gift slots and a hero banner for a login activity. OnInit clones the slots from one
 * template and collects the table rows; OnOpen keeps the activity, draws, and draws again at
 * activity updates. A drawing first refreshes the claimed flags, then lets ShowBanner choose the
 * banner and find the first unclaimed day, and from that day and the day reached it works out how
 * far claiming may go. The slot objects are kept between openings and released at each close.
 */
#include "economy/activities/ActivitySevenDayWelfareFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/LocalizedAssets.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/activity/ActivityRules.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSevendays.h"
#include "engine/ui/Image.h"
#include "models/ModelManager.h"
#include "models/activities/ActivityDataModel.h"
#include "panels/heroes/HeroURFrame.h"

namespace velmora {
namespace {

// The value of WordImg that marks a day as having banner pictures.
constexpr const char* kHeroBanner = "1";

}  // namespace

ActivitySevenDayWelfareFormController::Parameters ActivitySevenDayWelfareFormController::Sample() {
  return SampleActivity(Msg::EActivityType::SevenDay);
}

// The qualified name reaches the free function; without it the call would find this member and
// recurse without end.
std::string ActivitySevenDayWelfareFormController::Ur2ImageName(int ur) { return velmora::Ur2ImageName(ur); }

void ActivitySevenDayWelfareFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.WelfareItem.Object()->SetActive(false);
  InitWelfareReward();
  m_List.clear();
  for (const DRSevendays& row : TableMgr::Rows<DRSevendays>()) m_List.push_back({.m_DR = &row});
}

void ActivitySevenDayWelfareFormController::InitWelfareReward() {
  const auto rewards = m_View.Rewards.Object();
  for (int i = 0; i < kSlots; ++i) {
    const auto copy = m_View.WelfareItem.Object()->Clone();
    // The slot is created before its anchor is looked up, so a missing anchor leaves it unplaced
    // but never null. ShowWelfare and OnClose use the slots without a null check.
    m_WelfareItems[i] = std::make_unique<WelfareItem>(copy, ActivitySevenDayWelfareView::WelfareItemView{});
    const auto anchor = rewards->Find(Format("Reward{0}", i));
    if (!anchor) {
      Log::Error("The seven-day welfare has no place Reward{0}.", i);
      continue;
    }
    Utility::UI::AttachChild(anchor, copy);
  }
}

void ActivitySevenDayWelfareFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto activity = OpenedWith<Parameters>(userData);
  if (!activity) return Close();
  m_Activity = *activity;
  ShowWelfare();
  WhileOpen().Subscribe<ActivityDataModel::EAActivityUpdate>(this, &Self::ShowWelfare);
}

void ActivitySevenDayWelfareFormController::OnClose(const UserData& userData) {
  for (const auto& slot : m_WelfareItems) slot->Release();
  m_Activity.reset();
  UGuiFormController::OnClose(userData);
}

void ActivitySevenDayWelfareFormController::ShowWelfare() {
  if (!m_Activity) return;
  const auto& store = ModelManager::Get<ActivityDataModel>();
  const int activityId = m_Activity->Id;
  // ShowBanner reads these flags, so they have to be refreshed before it runs.
  for (ActivitySevenDay& day : m_List) day.m_Received = SevenDayWelfare::CheckReward(store, activityId, day.m_DR->Id);
  // Days are claimed in order, so none after the first unclaimed one is open yet; with every day claimed, each day
  // reached is shown as taken.
  const int firstUnclaimed = ShowBanner();
  const int day = SevenDayWelfare::GetDay(store, activityId);
  // With days 1 and 2 claimed and day 5 reached, this gives min(3, 5) = 3. With day 2 reached
  // instead it gives 2, so day 3 stays shut.
  const int canGetDay = firstUnclaimed == -1 ? day : std::min(firstUnclaimed, day);

  // Slots are paired with table rows by position, not by DayNum, and rows beyond the seventh are
  // not drawn.
  for (int i = 0; i < CountOf(m_List) && i < kSlots; ++i) {
    const DRSevendays& row = *m_List[i].m_DR;
    const auto loot = LootUtil::GetLootGoodListStatic(row.RewardType, row.RewardID);
    // Keeps loot[0] below valid; the slot then stays as it was.
    if (loot.empty()) continue;
    WelfareItem& slot = *m_WelfareItems[i];
    slot.SetState(activityId, m_List[i], canGetDay);
    if (row.ShowItem < 1) {
      slot.SetRearwd(loot[0].Id, loot[0].Num, loot[0].Type);
    } else {
      slot.SetRearwd(row.ShowItem, 1, EnumValue(LootGoodsType::Slgprop));
      slot.RealReward(loot[0].Id, loot[0].Num, loot[0].Type);
    }
  }
}

// Does two searches in one pass: the first unclaimed day, and the first unclaimed day with a
// banner. If day 1 is claimed and days 2 and 5 are not, with a banner just on day 5, the pictures
// are those of day 5 and the result is 2. When no unclaimed day has a banner, the pictures are
// left alone.
int ActivitySevenDayWelfareFormController::ShowBanner() {
  int firstUnclaimed = -1;
  for (const ActivitySevenDay& day : m_List) {
    if (day.m_Received) continue;
    const DRSevendays& row = *day.m_DR;
    if (firstUnclaimed == -1) firstUnclaimed = row.DayNum;
    if (row.WordImg != kHeroBanner) continue;
    const int n = row.DayNum;
    Utility::SetSprite(m_View.Bg, AssetUtility::GetActivity(Format("QRDLHeroImage{0}", n)), true, false);
    Utility::SetSprite(m_View.ImgDay, AssetUtility::GetLocalizationImageAsset(Format("QRDLDaysCount{0}", n)), true,
                       true);
    Utility::SetSprite(m_View.ImgName, AssetUtility::GetLocalizationImageAsset(Format("QRDLHeroName{0}", n)), true,
                       true);
    const auto loot = LootUtil::GetLootGoodListStatic(row.RewardType, row.RewardID);
    if (!loot.empty() && loot[0].GoodsType() == LootGoodsType::Slghero) {
      const auto hero = TableMgr::GetDataRow<DRMainhero>(loot[0].Id);
      // A missing hero row gives a null card too, so both gaps end in the warning below.
      const auto card = hero ? TableMgr::GetDataRow<DRAvatarcards>(hero->Avatarid) : nullptr;
      if (card) {
        Utility::SetSprite(m_View.ImgQulity, AssetUtility::GetANewUiAsset(Ur2ImageName(card->UR)), true, false);
      } else {
        Log::Warning("The seven-day hero {0} has no card.", loot[0].Id);
      }
    }
    break;
  }
  return firstUnclaimed;
}

}  // namespace velmora
