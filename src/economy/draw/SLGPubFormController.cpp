/*
 * Runs the tavern's room, where the player picks a pub's table and buys one cup or ten. FillPanel
 * rebuilds the tables from the draw model on opening and on each refresh of its infos, then
 * OnSwitchTable fills the shared parts of the room for the chosen one. m_CurrentTable is what the
 * prices and both purchases work from, and it is null when no table could be shown. A purchase
 * that tickets do not cover passes through a confirmation before the request is sent.
 */
#include "economy/draw/SLGPubFormController.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableMgr.h"
#include "data/rows/DRPub.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "models/shop/LuckDrawModel.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

// The Moneytype that selects the gold question in AskToPay; other values get the diamonds
// question.
constexpr int kGoldMoney = 1;

int64_t Tickets(const DRPub& pub) { return ModelManager::Get<UserBagModel>().GetItemNumById(pub.Item); }

void SetTicketIcon(const Handle<Image>& image, const DRPub& pub) {
  // Without a row for the ticket the image keeps the sprite it had.
  if (const auto ticket = TableMgr::FindDataRow<DRSlgprop>(pub.Item)) {
    Utility::SetSprite(image, AssetUtility::GetSlgPropIconAsset(ticket->Texture));
  }
}

}  // namespace

// ---- a table ----

WineTableTemplate::WineTableTemplate(Handle<SceneObject> target, int64_t seconds, int tableId,
                                     Ref<LuckDrawModel::LuckDrawInfo> info)
    : CurrentDownTime(seconds), m_TableId(tableId), m_Target(std::move(target)), m_Info(std::move(info)) {
  // The constructor's target was moved from, so only m_Target may be used in the body.
  m_View.Bind(*m_Target->GetComponent<ReferenceCollector>());
  if (const auto pub = TableMgr::FindDataRow<DRPub>(tableId)) m_View.TableName_Txt->SetText(pub->Name);
  m_View.HightLight_Img.Object()->SetActive(false);
  // Ticks once a second to keep CurrentDownTime in step, because OnSwitchTable reads the remaining
  // wait from it whenever this table is chosen.
  m_View.DownTime_Txt.Get<CommonTimer>()->StartTimer(static_cast<float>(seconds), 1,
                                                     Action(this, &WineTableTemplate::Tick));
  m_Target->SetActive(true);
}

void WineTableTemplate::Tick() {
  // Stops at zero, which the room reads as a free cup.
  if (CurrentDownTime > 0) --CurrentDownTime;
}

// ---- the room ----

int64_t SLGPubFormController::OneCupWait(const LuckDrawModel::LuckDrawInfo& info, const DRPub& pub, int64_t nowTicks) {
  // Both times are cut to whole seconds before subtracting. With the last cup at second 1000 and a
  // Timecd of 300, second 1100 gives 200 to wait; second 1400 gives -100, raised to 0.
  const int64_t last = info.LastDrinkOneTimeStamp / kTicksPerSecond;
  const int64_t now = nowTicks / kTicksPerSecond;
  return std::max<int64_t>(last + pub.Timecd - now, 0);
}

void SLGPubFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The slots keep the order of the view, which FillPanel matches by index to the order of the
  // model's infos.
  TablesList.clear();
  for (const auto& table : m_View.WineTable) TablesList.push_back(table.Object());
}

void SLGPubFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  AddEvents();
  FillPanel();
}

void SLGPubFormController::AddEvents() {
  // Added on each opening, so OnClose has to clear them; otherwise a reopened room would react
  // several times to one click.
  m_View.Return_Btn->OnClick.Add(this, &UGuiFormController::Close);
  m_View.TenCup_Btn->OnClick.Add(this, &Self::ShowTenTips);
  m_View.OneCup_Btn->OnClick.Add(this, &Self::ShowOneTips);
  WhileOpen().Subscribe<LuckDrawModel::UserLuckDrawInfosRefresh>(this, &Self::FillPanel);
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::ShowPrices);
}

void SLGPubFormController::OnClose(const UserData& userData) {
  m_View.Return_Btn->OnClick.Clear();
  m_View.TenCup_Btn->OnClick.Clear();
  m_View.OneCup_Btn->OnClick.Clear();
  // Both this and tempList share ownership of the chosen table, so both must let go for it to be
  // destroyed.
  m_CurrentTable = nullptr;
  tempList.clear();
  UGuiFormController::OnClose(userData);
}

void SLGPubFormController::FillPanel() {
  tempList.clear();
  m_CurrentTable = nullptr;
  // Every slot starts hidden and the WineTableTemplate constructor shows its own, so closed or
  // skipped pubs leave theirs hidden.
  for (const auto& slot : TablesList) slot->SetActive(false);
  const auto& infos = ModelManager::Get<LuckDrawModel>().LuckDrawInfos();
  // One reading serves all tables, so their waits are counted from the same instant.
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  for (size_t i = 0; i < infos.size(); ++i) {
    const auto& info = infos[i];
    if (info->IsOpen != 1) continue;
    // The index counts closed pubs too: if the first is closed and the second open, the second
    // still takes slot 1 and slot 0 stays hidden.
    if (i >= TablesList.size()) {
      Log::Warning("The tavern has no table for the pub {0}.", info->TableId);
      continue;
    }
    const auto pub = TableMgr::FindDataRow<DRPub>(info->TableId);
    if (!pub) {
      Log::Error("drPub == null info.TableId = {0}", info->TableId);
      continue;
    }
    auto table = std::make_shared<WineTableTemplate>(TablesList[i], OneCupWait(*info, *pub, now), info->TableId, info);
    // The button belongs to the slot, which outlives the table object built for it. A weak pointer
    // keeps the handler from holding a dropped table alive, and a click after the drop does
    // nothing.
    table->WineTable()->OnClick.Set(this, [this, cell = std::weak_ptr(table)] {
      if (const auto chosen = cell.lock()) OnSwitchTable(*chosen);
    });
    tempList.push_back(std::move(table));
  }
  // A refresh also comes through here, so the choice returns to the first table shown.
  if (!tempList.empty()) OnSwitchTable(*tempList.front());
}

void SLGPubFormController::OnSwitchTable(WineTableTemplate& table) {
  if (m_CurrentTable) m_CurrentTable->HightLight_Img()->SetActive(false);
  // Finds the shared pointer behind the reference, so that m_CurrentTable can share ownership; a
  // table no longer in the list is refused.
  const auto found = std::ranges::find_if(tempList, [&](const auto& cell) { return cell.get() == &table; });
  if (found == tempList.end()) return;
  m_CurrentTable = *found;
  table.HightLight_Img()->SetActive(true);
  const auto pub = TableMgr::FindDataRow<DRPub>(table.TableId());
  if (!pub) return;
  m_View.Describe_Txt->SetText(pub->Dis);
  Utility::SetSprite(m_View.Actor_Img, AssetUtility::GetPubAssetsPath(pub->Girl));
  Utility::SetSprite(m_View.Bg_Img, AssetUtility::GetPubAssetsPath(pub->Background));
  SetTicketIcon(m_View.OneTimesIcon_Img, *pub);
  SetTicketIcon(m_View.TenTimesIcon_Img, *pub);
  // The countdown is only shown during a wait: 45 seconds left shows it with the one-cup label, 0
  // hides it and the label reads free.
  m_View.One.Object()->SetActive(table.CurrentDownTime > 0);
  // The timer forgets its finish action whenever it stops, so each start sets it again.
  m_View.DownTime.Get<CommonTimer>()->StartTimer(static_cast<float>(table.CurrentDownTime), 1);
  m_View.DownTime.Get<CommonTimer>()->OnFinish = Action(this, &Self::HidePrice);
  ShowPrices();
  m_View.OneCup_Txt->SetText(Localize(table.CurrentDownTime < 1 ? "SLGPubFree" : "SLGPubOneCup"));
}

void SLGPubFormController::ShowPrices() {
  // Also called when the bag changes, possibly with no table chosen, so a null table has to be
  // accepted.
  const auto pub = m_CurrentTable ? TableMgr::FindDataRow<DRPub>(m_CurrentTable->TableId()) : nullptr;
  if (!pub) return;
  const int64_t owned = Tickets(*pub);
  // With Itemnum 2 and 7 tickets held the labels read 2/7 and 20/7.
  m_View.OneTimesPrice_Txt->SetText(Format("{0}/{1}", pub->Itemnum, owned));
  m_View.TenTimesPrice_Txt->SetText(Format("{0}/{1}", pub->Itemnum * 10, owned));
}

// The draw action is handed to the dialog, so nothing is requested here.
void SLGPubFormController::AskToPay(int64_t cost, const DRPub& pub, const Action& draw) {
  const char* question = pub.Moneytype == kGoldMoney ? "SLGPubPayGold" : "SLGPubPayDiamonds";
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("LuckDrawPayTitle"), Localize(question, cost), draw));
}

void SLGPubFormController::ShowOneTips() {
  if (!m_CurrentTable) return;
  const auto pub = TableMgr::FindDataRow<DRPub>(m_CurrentTable->TableId());
  if (!pub) return;
  // The wait is worked out afresh from the clock, not taken from the ticking CurrentDownTime.
  const int64_t wait = OneCupWait(*m_CurrentTable->Info(), *pub, ClientCoreTimeHelper::ClientTicks());
  const int64_t owned = Tickets(*pub);
  // A free cup or enough tickets skips the question. Otherwise only the missing tickets are paid
  // for: Itemnum 3, one held and Moneynum 100 cost (3 - 1) * 100 = 200.
  if (wait > 0 && owned < pub->Itemnum) {
    return AskToPay((pub->Itemnum - owned) * pub->Moneynum, *pub, Action(this, &Self::OnClickOne));
  }
  OnClickOne();
}

void SLGPubFormController::ShowTenTips() {
  if (!m_CurrentTable) return;
  const auto pub = TableMgr::FindDataRow<DRPub>(m_CurrentTable->TableId());
  if (!pub) return;
  const int64_t owned = Tickets(*pub);
  // Ten cups have no free case, so only tickets count. Itemnum is widened first so that the
  // product is computed in 64 bits.
  if (owned >= int64_t{pub->Itemnum} * 10) return OnclickTen();
  // With Itemnum 1, four tickets held and Moneynum 100, six are missing and the cost is 600.
  AskToPay((int64_t{pub->Itemnum} * 10 - owned) * pub->Moneynum, *pub, Action(this, &Self::OnclickTen));
}

void SLGPubFormController::OnClickOne() {
  // May run later, from the confirmation, so the chosen table is checked again and the request
  // uses the one current at that moment.
  if (m_CurrentTable) LuckDrawModel::NcLuckDrawOneCup(m_CurrentTable->TableId());
}

void SLGPubFormController::OnclickTen() {
  if (m_CurrentTable) LuckDrawModel::NcLuckDrawTenCup(m_CurrentTable->TableId());
}

// Runs when the countdown ends with the room open, and gives the look OnSwitchTable gives a table
// with no wait.
void SLGPubFormController::HidePrice() {
  m_View.OneCup_Txt->SetText(Localize("SLGPubFree"));
  m_View.One.Object()->SetActive(false);
}

}  // namespace velmora
