/*
 * Runs the pages at the end of a run: the settlement, the spoils and the revival. The settlement
 * reports the run to the server, shows the local figures at once, and corrects them when the
 * answer arrives. The revive page sends a request and waits; a granted one returns to the run,
 * while declining shows a settlement page that it owns itself. Settlement and spoils both end in
 * FinishRun, which closes the forms. Handlers and tweens live in a Scope per page, and ending that
 * Scope is what stops late answers and running numbers.
 */
#include "pve/screens/flow/PveSettlementPages.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/services/SettingComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/ProgressBar.h"
#include "data/TableMgr.h"
#include "data/rows/DRDungeonsrevive.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRMainlord.h"
#include "dungeon/PveLog.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "dungeon/run/SinglePve.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/network/NetworkEvents.h"
#include "models/ModelManager.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"
#include "pve/screens/flow/PveSettlementFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

constexpr float kRollSeconds = 1.2f;

Ptr<const DRInstance> CurrentDungeon() {
  return pve::EntityHelper::GetEntityDefineTable<DRInstance>(ModelManager::Get<PveModel>().UserPveInstanceId);
}

bool IsDaily(const Ptr<const DRInstance>& dungeon) {
  return dungeon && pve::PveInstanceModeType{dungeon->Type} == pve::PveInstanceModeType::Daily;
}

// The suspended run is settled: the harbour must neither offer it again nor settle it twice.
void ForgetSuspendedRun() {
  // A dungeon without a table row does not count as daily, so its suspended run is forgotten too.
  if (!IsDaily(CurrentDungeon())) ModelManager::Get<PveModel>().ForgetSuspendedRun();
}

}  // namespace

// The settlement page

void PveLabyrinthSettlement::Init(const PveLabyrinthPage& element, PveSettlementFormController& form,
                                  const Handle<pve::Pve>& run) {
  const auto& page = element.Keys;
  // Ends what an earlier showing left behind, before the page and the run are replaced.
  m_WhileShown.End();
  m_Page = page;
  m_Form = &form;
  m_Pve = run;
  m_SinglePve = run && run->pveData ? run->pveData->singlePve : nullptr;
  m_LabyrinthObjList.Bind(page.SettlementItemList.Object(), page.SettlementItem.Object(),
                          {this, &PveLabyrinthSettlement::FillSettlementAttrItem});
  page.Continue->OnClick.Set(Action(this, &PveLabyrinthSettlement::OnContinue));
}

void PveLabyrinthSettlement::ShowSettlementAttribute() {
  if (!m_Pve || !m_SinglePve) return Log::Error("The settlement has no run to show.");
  // Clearing comes first for two reasons: the counters are appended, so a second showing would
  // list them twice, and it ends the Scope that the handler and the tweens below are added to.
  RemoveAllLabyrinthObj();
  const pve::PveData& data = *m_Pve->pveData;
  m_PbItmesDic = EntityClientHelper::GetSpoilsItemsTmp(*m_Pve);
  const int experience = m_SinglePve->GetExValue();
  const auto& user = ModelManager::Get<UserInfo>();
  // Level and experience are read before the report goes out, because the server's answer may
  // change them and the voyage's experience would then be counted twice in the bar.
  m_LevelAtHome = user.UserLevel;
  m_ExpAtHome = user.UserExp;

  // The report is a flat list: the coins first, then an id and a count for each item. With 120
  // coins, two of item 7 and one of item 9 it reads "120", "7", "2", "9", "1".
  std::vector<std::string> events{Format("{0}", m_SinglePve->GetCoinCount)};
  for (const auto& [id, count] : m_PbItmesDic) {
    events.push_back(Format("{0}", id));
    events.push_back(Format("{0}", count));
  }
  // The answer belongs to this showing only.
  HotfixMain::NetHelper().AddHandler(m_WhileShown, this);
  PveModel::NcPveSettlementLocal(data.instanceZoneId, std::move(events), data.currentRow, experience);
  ForgetSuspendedRun();

  IsSpoilsItem();
  RollNumbers(m_SinglePve->GetCoinCount, experience);
  // Without a usable level row the score and the counters are left out, though the report has been
  // sent and the coins and experience are already rolling.
  if (!ShowLevelBar(experience)) {
    return Log::Error("DRMainlord no have the UserLevel --{0}", m_LevelAtHome);
  }
  SetFinalResult();
  CreateSettlementAttrItemInterval();
}

// The server's items count over those counted here.
void PveLabyrinthSettlement::On(const Msg::NsPveSettlementResult& result) {
  for (const Msg::PbItem& item : result.Items) {
    // The server's number replaces the local one and is not added to it; items it does not mention
    // stay. Local {7: 2} with an answer of 7 as 3 and 8 as 1 becomes {7: 3, 8: 1}. Ids below 1 are
    // skipped.
    if (item.TableId >= 1) m_PbItmesDic[item.TableId] = item.Num;
  }
  IsSpoilsItem();
  RollNumbers(m_SinglePve ? m_SinglePve->GetCoinCount : 0, result.AdmiralExp);
  // The bar is worked out again from the level and experience kept at home, so the server's figure
  // replaces the local experience and does not add to it.
  ShowLevelBar(result.AdmiralExp);
}

void PveLabyrinthSettlement::IsSpoilsItem() {
  // This flag also decides where Continue leads, so it has to be set again whenever the map
  // changes, as the answer can bring the first item.
  m_IsSpoils = !m_PbItmesDic.empty();
  m_Page.Text->SetText(Localize(m_IsSpoils ? "UIPrefabButton7" : "UIPrefabButton8"));
}

void PveLabyrinthSettlement::RollNumbers(int coins, int experience) {
  const auto roll = [this](const Handle<Text>& label, int end) {
    const auto show = [label, end](float progress) {
      // The label is tested at every step because the tween may outlast it. The cast drops the
      // fraction: an end of 25 shows 12 at half way and 25 at progress 1.
      if (label) label->SetText(Format("{0}", static_cast<int>(static_cast<float>(end) * progress)));
    };
    show(0);
    Tweens::Value(m_WhileShown, 0.0f, 1, kRollSeconds, show);
  };
  roll(m_Page.CoinsValueJumpingNumber, coins);
  roll(m_Page.ExValueJumpingNumber, experience);
}

bool PveLabyrinthSettlement::ShowLevelBar(int experience) {
  const auto lord = TableMgr::GetDataRow<DRMainlord>(m_LevelAtHome);
  if (!lord || lord->Exp <= 0) return false;
  // The sum is made in 64 bits so that two large ints cannot overflow. With 900 earned, 450 at
  // home and 1000 needed, the share is 1.35; the bar is clamped to full, while the caption still
  // receives 1350 and 1000.
  const int64_t reached = static_cast<int64_t>(experience) + m_ExpAtHome;
  const double share = static_cast<double>(reached) / lord->Exp;
  m_Page.Progress.Get<ProgressBar>()->SetProgress(static_cast<float>(std::clamp(share, 0.0, 1.0)));
  // The bar is the admiral's way to his next level, the voyage's experience counted: its caption says so in figures.
  m_Page.LevelText->SetText(Localize("PveSettlement_LevelBar", m_LevelAtHome, reached, lord->Exp));
  return true;
}

void PveLabyrinthSettlement::SetFinalResult() {
  const Handle<Text> label = m_Page.IntegralJumpingNumber;
  const int end = m_SinglePve ? m_SinglePve->GetIntegral : 0;
  const auto show = [label, end](float progress) {
    if (label) label->SetText(Format("{0}", static_cast<int>(static_cast<float>(end) * progress)));
  };
  show(0);
  Tweens::Value(m_WhileShown, 0.0f, 1, kRollSeconds, show);
}

void PveLabyrinthSettlement::CreateSettlementAttrItemInterval() {
  // One map gives the names in the order of their positions, the other the values by name. A name
  // without a value is shown as 0.
  const auto& values = m_SinglePve->GetSettlementAttrValueDic();
  for (const auto& [position, name] : m_SinglePve->GetSettlementAttrNameDic()) {
    const auto value = values.find(name);
    CreateSettlementAttrItem({.AttrName = name, .AttrValue = Format("{0}", value != values.end() ? value->second : 0)});
  }
}

void PveLabyrinthSettlement::CreateSettlementAttrItem(const SettlementAttr& attr) {
  // The count before push_back is the index of the new row. A repeated name keeps its first index
  // here but still gets a row of its own.
  m_SettlementAttrDic.try_emplace(attr.AttrName, CountOf(m_SettlementAttrs));
  m_SettlementAttrs.push_back(attr);
  // The counter must be in the vector before the list grows, since FillSettlementAttrItem reads it
  // by index, and at() throws when it is missing.
  m_LabyrinthObjList.Show(CountOf(m_SettlementAttrs));
}

void PveLabyrinthSettlement::FillSettlementAttrItem(ListCell& row, int index) {
  const SettlementAttr& attr = m_SettlementAttrs.at(index);
  row.transform()->SetLocalScale(Vector3(1));
  PveSettlementView::LabyrinthSettlement_View::SettlementItemView view;
  view.Bind(row.RC());
  view.ItemName->SetText(attr.AttrName);
  view.ItemValue->SetText(attr.AttrValue);
}

void PveLabyrinthSettlement::RemoveAllLabyrinthObj() {
  m_LabyrinthObjList.Clear();
  m_SettlementAttrs.clear();
  m_SettlementAttrDic.clear();
  m_WhileShown.End();
}

void PveLabyrinthSettlement::OnContinue() {
  // The form stays open for the spoils page, and FinishRun is left to that page's Close button.
  if (m_IsSpoils && m_Form) return m_Form->SwitchToSpoils(m_PbItmesDic);
  // Closing the form can destroy this page, when it is the one owned by the revive page. The local
  // handle and the static FinishRun keep the rest of the work off its members.
  const Handle<pve::Pve> run = m_Pve;
  RemoveAllLabyrinthObj();
  FinishRun(run.Get());
}

void PveLabyrinthSettlement::FinishRun(const pve::Pve* run) {
  UIExtension::CloseUIForm(UIFormId::PveSettlement);
  UIExtension::CloseUIForm(UIFormId::PveBattle);
  const auto dungeon = CurrentDungeon();
  ForgetSuspendedRun();
  // Only an endless dungeon keeps a record, stored under a key made from its id, so each one has
  // its own.
  if (!dungeon || pve::PveInstanceModeType{dungeon->Type} != pve::PveInstanceModeType::Endless) return;
  const auto single = run && run->pveData ? run->pveData->singlePve : nullptr;
  if (single) GameCore::Setting().SetMaxInt(PveModel::BestLayerKey(dungeon->Id), single->RowMax);
}

// The spoils page

void PveSpoilsInfo::Init(const PveSettlementView::SpoilsView& view, const Handle<pve::Pve>& run) {
  m_View = view;
  m_Pve = run;
  m_SpoilsInfo.SetTemplate(view.SpoilsItem.Object());
  view.Close->OnClick.Set(Action(this, &PveSpoilsInfo::OnClose));
}

void PveSpoilsInfo::SetSpoilsInfo(const OrderedMap<int, int>& items) {
  m_SpoilsInfo.SetSpoilsItemInfo(items, m_View.SpoilsItemList.Object());
}

void PveSpoilsInfo::OnClose() {
  // Held locally for the same reason as in OnContinue: FinishRun closes the form that owns this
  // page.
  const Handle<pve::Pve> run = m_Pve;
  m_SpoilsInfo.RemoveAllSpoilsObj();
  PveLabyrinthSettlement::FinishRun(run.Get());
}

// The revive page

void PveRevive::Init(const PveRevivePage& element, PveSettlementFormController& form,
                     const PveLabyrinthPage& settlement, const Handle<pve::Pve>& run) {
  const auto& view = element.Object();
  const auto& keys = element.Keys;
  m_View = view;
  m_Keys = keys;
  m_SettlementObject = settlement.Object();
  m_Pve = run;
  view->SetActive(false);
  keys.EFF_Revive->Object().SetActive(false);
  keys.ReviveBtn->OnClick.Set(Action(this, &PveRevive::OnRevive));
  keys.CancelReviveBtn->OnClick.Set(Action(this, &PveRevive::CancelRevive));
  // Declining is settled by this page's own settlement, so it needs the form for the way to the
  // spoils and the run for its figures.
  m_Labyrinth.Init(settlement, form, run);
}

int PveRevive::ShownCost(int instanceId, int reviveCount) {
  if (instanceId == PveModel::kNoviceDungeonId) return 0;
  // The rows are numbered from 1 and the count from 0. No revivals yet gives row 1, nine give row
  // 10, and any more stay at row 10; a negative count gives row 1.
  const auto row = TableMgr::GetDataRow<DRDungeonsrevive>(std::min(kReviveRows - 1, std::max(0, reviveCount)) + 1);
  return row ? row->ConsumeDiamond : -1;
}

void PveRevive::OpenReviveUI() {
  if (!m_Pve) return;
  const pve::PveData& data = m_Pve->MainData();
  m_Keys.ReviveCountText->SetText(Format("{0}", data.ReviveCount));
  const int cost = ShownCost(data.instanceZoneId, data.ReviveCount);
  if (cost < 0) Log::Warning("No revival row follows {0} revivals.", data.ReviveCount);
  const int64_t owned = ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond);
  // A missing price of -1 is treated as 0 here, so it is shown as 0 and never as too dear.
  // OnRevive works with the unclamped value and refuses it.
  const bool isShort = owned < static_cast<int64_t>(std::max(cost, 0));
  // The price stands before the slash and the diamonds owned after it: a price of 100 with 30
  // owned reads 100/30, with the 30 coloured.
  m_Keys.CostDiamondCount->SetText(
      Format(isShort ? "{0}/<color=#FF0046>{1}</color>"_markup : "{0}/{1}"_markup, std::max(cost, 0), owned));
  m_IsRequesting = false;
  m_View->SetActive(true);
  OnShowEff();
  // Reopening the page must not leave two handlers for one answer, so the old registrations end
  // before new ones are added.
  m_WhileOpen.End();
  HotfixMain::NetHelper().AddHandler(m_WhileOpen, this);
  m_WhileOpen.Subscribe<NetworkClosedEventArgs>(this, &PveRevive::OnConnectionLost);
}

void PveRevive::OnRevive() {
  // A second press while the first request is out would ask for, and perhaps pay for, another
  // revival.
  if (m_IsRequesting || !m_Pve) return;
  const pve::PveData& data = m_Pve->MainData();
  // The diamonds are weighed against the price that the page shows, which is the one the server charges. A count
  // that the table has no row for cannot be revived.
  const int cost = ShownCost(data.instanceZoneId, data.ReviveCount);
  const int64_t owned = ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond);
  // Owning exactly the price is enough. The test for a negative cost has to stand by itself, as
  // any balance would pass a comparison with -1.
  if (cost < 0 || owned < cost) return pve::PopTipBehavior::ClientPopTip(*m_Pve, "message1050");
  m_IsRequesting = true;
  PveModel::NcPveRevive();
}

void PveRevive::On(const Msg::NsPveRevive& msg) {
  m_IsRequesting = false;
  // After a refusal the page stays open and still listens, so the player can try again or decline.
  if (!msg.IsRevive) {
    if (m_Pve) pve::PopTipBehavior::ClientPopTip(*m_Pve, "message1050");
    return;
  }
  if (!m_Pve) return pve::PveLog::Error("Pve m_Pve is null!");
  m_Pve->Inputs().SendReviveClientToPveEvent();
  // The raised count chooses the next price: after the first revival it is 1, and the next death
  // shows row 2.
  ++m_Pve->MainData().ReviveCount;
  m_View->SetActive(false);
  m_WhileOpen.End();
  // Closing the form runs its CloseUI, which releases and destroys this page, so this stays the
  // last line and no member is touched after it.
  UIExtension::CloseUIForm(UIFormId::PveSettlement);
}

// Declining while a paid request is out would end the run that the server is reviving.
void PveRevive::CancelRevive() {
  if (m_IsRequesting) return;
  // The settlement's object was hidden when the form opened, so it is switched on before it is
  // filled.
  m_SettlementObject->SetActive(true);
  m_Labyrinth.ShowSettlementAttribute();
  m_View->SetActive(false);
  m_WhileOpen.End();
}

void PveRevive::OnShowEff() { m_Keys.EFF_Revive->Object().SetActive(true); }

// An answer to the request can no longer be counted on, and without this reset both buttons would
// stay dead.
void PveRevive::OnConnectionLost() { m_IsRequesting = false; }

void PveRevive::Release() {
  // The page's own wait and that of its settlement are separate Scopes, so both are ended before
  // the form drops the page.
  m_WhileOpen.End();
  m_Labyrinth.RemoveAllLabyrinthObj();
}

}  // namespace velmora
