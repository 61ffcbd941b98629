/*
 * Runs the dialog that shortens, finishes or cancels a timed queue. OnOpen takes the opener's
 * parameters, starts the countdown and builds the rows; from then on model events lead through
 * FollowQueue to a new countdown and new rows, or to closing. The timer is the one source of the
 * remaining time: the choice of items, the price and the free finish are all worked out from it,
 * so it must be started before the panel is shown. Rows arrive through callbacks and live in
 * m_Rows, which is emptied before each rebuild.
 */
#include "economy/speedup/SpeedUpCommonFormController.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/scene/SceneManager.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgprop.h"
#include "economy/speedup/SpeedUpItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "messages/Soldier.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/pve/PveModel.h"
#include "models/research/CollegeTech.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/helpers/UIHelper.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/items/SLGItemHelper.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

using Self = SpeedUpCommonFormController;
using Msg::EItemType;
using enum Msg::ESpeedUpTypeEnum;

// The city's entry to the dungeons, a row of Citybasics.
constexpr int kAdventureGate = 7;

// Marches have no wording of their own, as their cancel button is hidden in OnOpen.
std::string_view CancelWarningKey(Msg::ESpeedUpTypeEnum queue) {
  switch (queue) {
    case SuTechnology: return "UpgradeCancellationDes1";
    case SuCureSoldier: return "UpgradeCancellationDes2";
    case SuProduceSoldier: return "UpgradeCancellationDes3";
    default: return "UpgradeCancellationDes";
  }
}

}  // namespace

void SpeedUpCommonFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_View.Close_Btn->OnClick.Add(this, &Self::OnClickClose);
  m_View.Cancel_Btn->OnClick.Add(this, &Self::AskToCancel);
  m_View.BtnGotoAdventure->OnClick.Add(this, &Self::GotoAdventure);
}

void SpeedUpCommonFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  if (!parameters) return Close();
  m_Parameters = *parameters;
  // Rows and timer must stop with the form, or the timer would go on calling RefreshTime and Close
  // on a closed dialog.
  WhileOpen().Defer([this] {
    m_Rows.End();
    if (Timer()) Timer()->StopTimer();
  });
  Subscribe();

  const auto type = m_Parameters.SpeedType;
  m_View.TitleTxt->SetText(m_Parameters.Title);
  m_View.BuildingName->SetText(m_Parameters.SpeedUpName);
  m_View.Cancel_Btn.Object()->SetActive(!SpeedUpRules::IsMarch(type));
  m_View.BtnGotoAdventure.Object()->Parent()->SetActive(SceneManager::SceneType() != GameSceneType::World);
  // The opener's word holds for buildings and research, because the tutorial shows queues that the models lack.
  const auto time = type == SuBuilding || type == SuTechnology ? std::nullopt : SpeedUpRules::TimeOf(m_Parameters);
  // If the models know no such queue, the opener's own figures are counted down instead.
  StartCountdown(time.value_or(SpeedUpRules::QueueTime(m_Parameters.RemainingTime, m_Parameters.TotalTime)));
  // ShowPanel reads the timer, so the countdown has to be running by now.
  ShowPanel();
  m_View.ScrollRect->SetVerticalNormalizedPosition(1);
}

void SpeedUpCommonFormController::Subscribe() {
  const auto follow = [this] { FollowQueue(true); };
  WhileOpen().Subscribe<WorldEvents::EASpeedUpRefreDownTime>(this, &Self::RefreshDownTime);
  WhileOpen().Subscribe<WorldEvents::EABuildingLevelUp>(this, &Self::BuildingRefresh);
  WhileOpen().Subscribe<UserCity::EABuildingInQueue>(this, &Self::BuildingRefresh);
  // Using an item changes how many the player owns, so the rows are rebuilt on this event too.
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::BuildingRefresh);
  // Research and healing each have an event of their own, and when it finds the queue gone the
  // dialog closes.
  if (m_Parameters.SpeedType == SuTechnology) WhileOpen().Subscribe<CollegeTech::EANsTechnologyInQueue>(this, follow);
  if (m_Parameters.SpeedType == SuCureSoldier) WhileOpen().Subscribe<UserSoldier::EAUserArmyUpdate>(this, follow);
}

// Only a dialog opened for a building closes here when its queue is gone. For the others these
// events may have nothing to do with the queue, so the countdown runs on and only the rows are
// renewed.
void SpeedUpCommonFormController::BuildingRefresh() { FollowQueue(m_Parameters.Building.has_value()); }

// Some training or march has changed, which need not be ours.
void SpeedUpCommonFormController::RefreshDownTime() {
  // SuNone has no time in SpeedUpRules::TimeOf, so a dialog of that type closes on the first of
  // these events.
  const auto type = m_Parameters.SpeedType;
  FollowQueue(type == SuProduceSoldier || type == SuNone || m_Parameters.Building);
}

void SpeedUpCommonFormController::FollowQueue(bool closeWhenGone) {
  const auto time = SpeedUpRules::TimeOf(m_Parameters);
  if (!time && closeWhenGone) return Close();
  // Without a new time the old countdown is kept, and the rows are still rebuilt from what it has
  // left.
  if (time) StartCountdown(*time);
  ShowPanel();
}

void SpeedUpCommonFormController::StartCountdown(SpeedUpRules::QueueTime time) {
  Timer()->StartTimer(time.Remaining, time.Total, 1, {this, &Self::RefreshTime});
  Timer()->OnFinish = Action(this, &Self::Close);
}

void SpeedUpCommonFormController::ShowPanel() {
  // The list depends on the time left, because the item nearest to it is suggested, so it is made
  // anew and not just redrawn.
  m_ItemList = SpeedUpRules::ItemsFor(m_Parameters.SpeedType, Timer()->RemainingTime());
  RefreshSpeedUpItems();
}

void SpeedUpCommonFormController::RefreshSpeedUpItems() {
  // Ending the scope also cuts off rows still on their way, whose callbacks are bound to it. The
  // two handles are reset with it, or RefreshTime would write to rows of the former list.
  m_Rows.End();
  m_FinishNowRow = m_FreeRow = nullptr;
  if (Timer()->RemainingTime() < 1) return Close();
  m_View.NoProp.Object()->SetActive(m_ItemList.empty());
  for (int index = 0; const auto item : m_ItemList) {
    // The index is captured with the item, so that a row goes to its own place even if rows arrive
    // in a different order.
    UIEntityBase::Pop<SpeedUpItem>(m_Rows, SpeedUpItem::Param{item, {&m_Rows, [this, item] { Choose(*item); }}},
                                   {&m_Rows, [this, item, index](SpeedUpItem& row) { AddItem(row, *item, index); }});
    ++index;
  }
}

void SpeedUpCommonFormController::AddItem(SpeedUpItem& row, const DRSlgprop& item, int index) {
  row.InsertInto(m_View.Content.Object(), index);
  if (item.Type == EnumValue(EItemType::ItImmediateCompletion)) m_FinishNowRow = &row;
  if (item.Type == EnumValue(EItemType::ItFreeTime)) m_FreeRow = &row;
  // Each new row brings the figures up to date at once. A free row that arrives after the
  // finish-now row also lowers the price already shown there.
  RefreshTime();
}

void SpeedUpCommonFormController::RefreshTime() {
  const int remaining = Timer()->RemainingTime();
  if (remaining < 1) return Close();
  // Where the last minutes are free, diamonds pay only for those before them.
  const int freeSeconds = m_FreeRow ? UIHelper::FreeAccelerationTime() : 0;
  // With 600 seconds left, 300 of them free and a price of 2 a minute, 300 seconds are paid for,
  // which makes 10. Before the free row has arrived all 600 count, which makes 20. From 300
  // seconds down the rest is free.
  const auto finish = SpeedUpRules::FinishNowOf(remaining, freeSeconds, m_Parameters.DiaMondPrice);
  m_CanFree = finish.Free;
  m_ImmediatelyCost = finish.Price;
  // The two rows take turns: paying is hidden as soon as the free finish can be had.
  if (m_FinishNowRow) {
    m_FinishNowRow->SetTxt(m_ImmediatelyCost);
    m_FinishNowRow->SetActive(!m_CanFree);
  }
  if (m_FreeRow) {
    m_FreeRow->SetUsable(m_CanFree);
    m_FreeRow->SetActive(m_CanFree);
  }
}

void SpeedUpCommonFormController::Choose(const DRSlgprop& item) {
  // The first three types aren't checked for waste. Only the items that reach the code below the
  // switch may raise the question whether more time is taken off than is left.
  switch (static_cast<EItemType>(item.Type)) {
    case EItemType::ItImmediateCompletion: return FinishNow();
    case EItemType::ItFreeTime: return FinishForFree(item);
    case EItemType::ItFixedDiamondDesTimeBuilding: return Use(item);
    default: break;
  }
  if (!SpeedUpRules::IsItemUseOverNeedValue(item, Timer()->RemainingTime())) return Use(item);
  // The queue may end while the player thinks it over, and the item must not be spent then.
  const Action use(&WhileOpen(), [this, &item] { Use(item); });
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("PropsExceedDemand"), use));
}

void SpeedUpCommonFormController::Use(const DRSlgprop& item) const {
  // MarchId names the queue, whatever its kind: for training it is the soldier type, for research
  // the technology, as SpeedUpRules::TimeOf reads it. One item is used at a time.
  SLGItemHelper::UseItem2Server(item.Id, m_Parameters.MarchId, m_Parameters.SpeedType, 1);
}

void SpeedUpCommonFormController::FinishNow() {
  // Nothing is paid once the rest is free, even if a press still gets through.
  if (m_CanFree) return;
  // The cost is the one last worked out by RefreshTime, so the check matches the price on the row.
  // Having exactly that many diamonds is enough.
  if (ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond) < m_ImmediatelyCost) {
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  }
  // The dialog sends no message itself here: it closes and leaves the rest to the opener's
  // callback. m_Parameters is a member and is still read after Close.
  Close();
  m_Parameters.OnClickSpeedUp();
}

void SpeedUpCommonFormController::FinishForFree(const DRSlgprop& item) {
  // The row may be missing or not yet usable, in which case the item must not be sent.
  if (!m_FreeRow || !m_FreeRow->IsUsable()) return;
  UIHelper::CloseAllUiFormWithOutMain();
  Use(item);
}

void SpeedUpCommonFormController::AskToCancel() {
  // The cancel action is bound to this dialog's open time, so a confirmation given after the queue
  // has ended and the dialog has closed does nothing.
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("UIPrefabButton6"),
                                                               Localize(CancelWarningKey(m_Parameters.SpeedType)),
                                                               WhileOpen().Bind(Action(this, &Self::CancelUpgrade))));
}

void SpeedUpCommonFormController::CancelUpgrade() {
  Close();
  const auto type = m_Parameters.SpeedType;
  if (const auto& building = m_Parameters.Building; type == SuBuilding && building) {
    // The building's type and position together tell which one to cancel.
    UIMsgHelper::SendCancelUpgrade(type, EnumValue(building->BuildingType), building->PosIndex);
  } else if (type == SuCureSoldier) {
    UserSoldier::NcCureCancel();
  } else if (type == SuProduceSoldier && SpeedUpRules::TimeOf(m_Parameters)) {
    // Sent only while the model still has this training running. MarchId holds the soldier type.
    UIMsgHelper::SendCancelUpgrade(type, static_cast<int>(m_Parameters.MarchId));
  } else if (type == SuTechnology) {
    UIMsgHelper::SendCancelUpgrade(type, ModelManager::Get<CollegeTech>().GetQueue(0)->TechId);
  }
}

void SpeedUpCommonFormController::OnClickClose() {
  Close();
  m_Parameters.OnClickClose();
}

void SpeedUpCommonFormController::GotoAdventure() {
  if (ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID{kAdventureGate})) {
    // The closing is bound to the open time, so it is skipped if the dialog has gone before it is
    // called.
    ModelManager::Get<PveModel>().QuickEnterPve(WhileOpen().Bind(Action(this, &Self::Close)));
  } else if (const auto gate = TableMgr::GetDataRow<DRCitybasics>(kAdventureGate)) {
    ErrorCodeManager::ShowLocalizedMessage("message1121", gate->UnlockPlayer);
  }
}

Handle<GuideNodeMgr> SpeedUpCommonFormController::GetGuideNodeMgr() { return m_GuideNodeMgr.Get(); }

// "enter_SpeedUp_<research>_<seconds done>" freezes the countdown at that point.
void SpeedUpCommonFormController::OnGuideEnter(const std::string& evt) {
  // "enter_SpeedUp_101_30" splits into four parts, with the research 101 in the third and 30
  // seconds done in the fourth. For a research of 120 seconds the countdown then stands at 90.
  // Events with fewer parts or with unreadable numbers are ignored.
  const auto parts = SplitViews(evt, '_');
  if (evt.find("enter_SpeedUp") == std::string::npos || parts.size() < 4) return;
  const auto researchId = TryParse<int>(parts[2]);
  const auto secondsDone = TryParse<float>(parts[3]);
  if (!researchId || !secondsDone) return;
  const auto research = TableMgr::FindDataRow<DRResearchtree>(*researchId);
  if (!research) return Log::Error("config error for researchtree with id {0}", *researchId);
  // Starting sets the time shown and stopping at once holds it there. The empty action keeps this
  // start from calling RefreshTime.
  Timer()->StartTimer(research->ResearchTime - *secondsDone, research->ResearchTime, 1, {});
  Timer()->StopTimer();
}

void SpeedUpCommonFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_SpeedUpCommon_item1") GuideSetItemAsFree();
}

void SpeedUpCommonFormController::GuideSetItemAsFree() {
  if (m_ItemList.size() == 2) {
    m_ItemList.pop_back();
    RefreshSpeedUpItems();
  }
  // Checked only after the rebuild, which resets the handle until a free row is added again. The
  // next RefreshTime sets both states from m_CanFree once more.
  if (!m_FreeRow) return;
  m_FreeRow->SetUsable(true);
  m_FreeRow->SetActive(true);
}

SpeedUpCommonFormController::Parameters SpeedUpCommonFormController::Sample() {
  return SpeedUpParameters{Msg::ESpeedUpTypeEnum::SuProduceSoldier, "Training", 2, 3000, 7200, 1};
}

}  // namespace velmora
