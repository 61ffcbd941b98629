/*
 * Keeps the player's alliance gifts and chest in step with the server. Opening the form registers
 * the message handler and asks for the list; the answer goes to On, which fills the chest through
 * ShowBox and the cells through FillGift. A cell's timer that runs out leads to OnGiftEnded, which
 * fires EAUpdate, and the subscription made in OnOpen turns that into a new request. Taking a gift
 * or opening the chest sends a request and plays a flying effect built from the local tables,
 * without waiting for an answer.
 */
#include "social/challenges/LeagueGiftFormController.h"

#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/LootUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRUniongift.h"
#include "data/rows/DRUniontreasurechest.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "models/league/League.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {

namespace {

constexpr const char* kLevel = "SlgBuildingNameGrade";
constexpr AssetUtility::Pattern<1> kQualityBorder{"Bg_CommonUI_QualityBg{0}"};

void AskForGifts() { League::NcLeagueGift(); }

// The goods fly in from the widget that was tapped.
void FlyIn(LootType type, int id, const Handle<SceneObject>& from) {
  // Taken once, so that all the goods leave from the same screen point.
  const Vector2 start = Utility::UI::RectTransform2ScreenP(from->GetComponent<RectTransform>());
  ItemEffectParameters effect = ItemGetEffectHelper::CreateEffectParameters();
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(type, id)) {
    // An entry with id 0 names no goods and is left out of the effect.
    if (loot.Id != 0) effect.AddLoot(loot.GoodsType(), loot.Id, loot.Num, start);
  }
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

}  // namespace

void LeagueGiftFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnReturn->OnClick.Add(this, &Self::Close);
  m_View.BtnBoxList->OnClick.Add(this, [this] { UIExtension::OpenUIForm(UIFormId::LeagueGiftBoxList, m_BoxId); });
  m_View.BtnOpenBox->OnClick.Add(this, &Self::OnOpenBox);
  m_List.Bind(m_View.ScrollView.Object(), {this, &Self::FillGift});
}

void LeagueGiftFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Gifts.clear();
  // Empties the cells left from an earlier opening, so that old gifts are not on show while the
  // answer is awaited.
  m_List.Show(0);
  // Registered before the request below, so the handler is in place when the answer comes.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  WhileOpen().Subscribe<EAUpdate>(this, [](const EAUpdate&) { AskForGifts(); });
  AskForGifts();
}

void LeagueGiftFormController::On(const Msg::NsLeagueGift& answer) {
  ShowBox(answer.Box ? *answer.Box : Msg::PbLeagueBox());
  m_Gifts = answer.Gifts;
  // The cells read m_Gifts by index, so the new list has to be stored before the count is shown.
  m_List.Show(CountOf(m_Gifts));
  m_View.NoGift.Object()->SetActive(m_Gifts.empty());
}

void LeagueGiftFormController::ShowBox(const Msg::PbLeagueBox& box) {
  // Stored ahead of the row check, because the chest list and OnOpenBox use the id even when the
  // chest itself is hidden.
  m_BoxId = box.CfgId;
  const auto chest = TableMgr::FindDataRow<DRUniontreasurechest>(box.CfgId);
  // An OpenEnergy of zero or less is turned away here, which also keeps the division for the
  // progress bar from dividing by zero.
  if (!chest || chest->OpenEnergy <= 0) {
    Log::Error("The alliance chest {0} has no row that can be filled.", box.CfgId);
    m_View.Box.Object()->SetActive(false);
    return;
  }
  m_View.Box.Object()->SetActive(true);
  const bool full = box.Exp >= chest->OpenEnergy;
  m_View.LabProgress->SetText(Format("{0}/{1}", box.Exp, chest->OpenEnergy));
  // Divided as floats: 30 of 120 gives 0.25, where integers would give 0. At 120 or more the chest
  // counts as full, and the button takes the place of the bar.
  m_View.ProgressBar->SetNormalizedValue(static_cast<float>(box.Exp) / static_cast<float>(chest->OpenEnergy));
  m_View.ProgressBar->Object().SetActive(!full);
  m_View.BtnOpenBox.Object()->SetActive(full);
  m_View.BoxName->SetText(chest->TreasureChestName);
  Utility::SetSprite(m_View.BoxIcon, AssetUtility::GetANewUiAsset(chest->TreasureChestIcon));
  m_View.BoxLv->SetText(Localize(kLevel, chest->Id));
}

void LeagueGiftFormController::FillGift(ListCell& cell, int index) {
  const Msg::PbLeagueGift& gift = m_Gifts.at(index);
  LeagueGiftView::GiftItemView view;
  view.Bind(cell.RC());
  const auto timer = view.LabTime.Get<CommonTimer>();
  // Cells are reused. The countdown of the gift shown before must stop even if this one turns out
  // to have no row, or it would go on running in a hidden cell.
  timer->StopTimer();
  const auto row = TableMgr::FindDataRow<DRUniongift>(gift.CfgId);
  if (!row) {
    Log::Error("Gift {0} has no row {1}.", gift.Id, gift.CfgId);
    // The hidden cell still counts as a gift, so the sign for an empty list stays off.
    return cell.transform()->SetActive(false);
  }
  cell.transform()->SetActive(true);
  view.LabName->SetText(row->UGiftName);
  Utility::SetSprite(view.Icon, AssetUtility::GetANewUiAsset(row->UGiftIcon));
  Utility::SetSprite(view.Border, AssetUtility::GetANewUiAsset(kQualityBorder(row->UGiftLevel)));
  // Counted in 64 bits: a long-past or far-off end would not fit the seconds of an int.
  const int64_t left = std::max<int64_t>(gift.EndTime - ClientCoreTimeHelper::ClientTicks(), 0) / kTicksPerSecond;
  // Only the id is captured, since m_Gifts may have been replaced by the time the countdown ends.
  timer->OnFinish = Action(this, [this, id = gift.Id] { OnGiftEnded(id); });
  // Whole seconds, rounded down: 2.9 seconds left start the timer at 2, and an end already past
  // starts it at 0.
  timer->StartTimer(static_cast<float>(left));
  const auto button = view.BtnOpen.Object();
  // The gift is captured by value, because the next answer replaces m_Gifts and would leave a
  // reference dangling. The listener lasts only while the cell is shown, so a reused cell does not
  // take its former gift as well.
  cell.WhileShown().Listen(view.BtnOpen->OnClick, this, [this, gift, button] { OnTakeGift(gift, button); });
}

void LeagueGiftFormController::OnGiftEnded(int64_t giftId) {
  // A cell filled again for the same gift, or a server that has not dropped it yet, ends it once more.
  if (!m_AskedForEnded.insert(giftId).second) return;
  EAUpdate::Fire();
}

void LeagueGiftFormController::OnTakeGift(const Msg::PbLeagueGift& gift, const Handle<SceneObject>& button) {
  // The gift is not removed from m_Gifts here; the list changes when the next NsLeagueGift
  // arrives.
  League::NcLeagueGiftGet(gift.Id);
  if (const auto row = TableMgr::FindDataRow<DRUniongift>(gift.CfgId)) {
    FlyIn(LootType{row->EnergyRewardType}, row->EnergyRewardId, button);
  }
}

void LeagueGiftFormController::OnOpenBox() {
  League::NcLeagueGiftBoxOpen();
  if (const auto chest = TableMgr::FindDataRow<DRUniontreasurechest>(m_BoxId)) {
    FlyIn(LootType{chest->RewardType}, chest->RewardTd, m_View.BoxIcon.Object());
  }
}

}  // namespace velmora
