/*
 * Shows a card for each pub in the table and opens the draw form of the one that is clicked. The
 * cards are built once in OnInit from the table's rows, which fix their look, and are stored by
 * row id. The server's infos are then handed to them by table id at each opening and each refresh,
 * and these decide the free mark, the countdowns and whether a pub is open. Between refreshes the
 * cards' own timers carry on and change the marks when they run out.
 */
#include "economy/draw/LuckDrawMainFormController.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonImage.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRPub.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Draw.h"

namespace velmora {
namespace {

void ShowCount(Text& label, int64_t count) {
  label.SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(count)));
}

}  // namespace

// ---- a pub's card ----

LuckDrawItem::LuckDrawItem(Handle<SceneObject> view) : m_Object(std::move(view)) {
  m_View.Bind(*m_Object->GetComponent<ReferenceCollector>());
  m_View.ItemButton->OnClick.Add(this, &LuckDrawItem::LuckDrawClick);
}

// Sets what depends on the table alone and starts with the changing marks hidden, since SetData
// decides on those. The row is kept by pointer, so it has to stay in place as long as the card
// does.
void LuckDrawItem::SetCfgData(const DRPub& row) {
  m_Row = &row;
  Utility::SetSprite(m_View.Icon, AssetUtility::GetLuckDrawCard(row.Background));
  Utility::SetSprite(m_View.NameBg[0], AssetUtility::GetANewUiAsset(row.CardNameBg));
  Utility::SetSprite(m_View.NameBg[1], AssetUtility::GetANewUiAsset(row.CardNameBg));
  m_View.LabName->SetText(row.Name);
  // The picture of the name is optional; a row without one hides the image instead of giving it an
  // empty key.
  m_View.ImgName->Object().SetActive(!row.CardNamePic.empty());
  if (!row.CardNamePic.empty()) m_View.ImgName->SetKey(row.CardNamePic);
  const bool tagged = !row.CardKeyWord.key.empty();
  m_View.Tag->SetActive(tagged);
  if (tagged) m_View.LabTag->SetText(row.CardKeyWord);
  m_View.Disappear->SetActive(false);
  m_View.Free->SetActive(false);
  m_View.RedPoint.Object()->SetActive(false);
  m_View.CountDown->SetActive(false);
}

// The timer forgets its finish action whenever it stops, so each start sets it again.
void LuckDrawItem::StartCountTimer(int64_t seconds) {
  CountTimer()->StartTimer(static_cast<double>(seconds), 1);
  CountTimer()->OnFinish = Action(this, &LuckDrawItem::CountTimerFinish);
}

// Works in two steps: first the wait for the free round, then the opening condition, which can
// hide the card. It is called again on each refresh, so it must also undo what an earlier call has
// shown.
void LuckDrawItem::SetData(const Ref<LuckDrawModel::LuckDrawInfo>& info) {
  m_Info = info;
  const auto row = TableMgr::FindDataRow<DRPub>(info->TableId);
  if (!row) return Log::Error("drPub == null info.TableId = {0}", info->TableId);
  if (row->Timecd > 0) {
    const int64_t wait = info->NextFreeDownTime();
    if (wait > 0) {
      CountTimer()->SetTimerBehindStr(Localize("LuckDrawCard13"));
      StartCountTimer(wait);
      m_View.CountDown->SetActive(true);
      m_View.Free->SetActive(false);
      m_View.RedPoint.Object()->SetActive(false);
    } else {
      // A count still running from an earlier call would go on to fire its finish action, so it is
      // stopped before the free mark is shown.
      CountTimer()->StopTimer();
      m_View.CountDown->SetActive(false);
      m_View.Free->SetActive(true);
      m_View.RedPoint.Object()->SetActive(true);
    }
  }
  if (row->Opencondition == EnumValue(ELuckDrawOpenType::NormalTime)) {
    const auto parts = Split(row->Timepara, ',');
    // The parameter has to be a start and an end with a comma between them. The size test keeps
    // the second part from being read when there is none, and a date that cannot be read hides the
    // card.
    const auto start = parts.size() >= 2 ? DateTime::TryParse(parts[0]) : std::nullopt;
    const auto end = parts.size() >= 2 ? DateTime::TryParse(parts[1]) : std::nullopt;
    if (!start || !end) return m_Object->SetActive(false);
    const DateTime now = Clock::Now();
    // Both ends belong to the season: a pub is still open at the very moment of its start or its
    // end.
    if (now < *start || now > *end) {
      CountTimer()->StopTimer();
      return m_Object->SetActive(false);
    }
    // This count runs to the season's end, whatever the free round's wait had it say.
    CountTimer()->SetTimerBehindStr(Localize("LuckDrawCard16"));
    // Ticks become whole seconds with the rest dropped, so 90.7 seconds left start a count of 90.
    StartCountTimer((end->Ticks() - now.Ticks()) / kTicksPerSecond);
    m_View.CountDown->SetActive(true);
    // An earlier call may have hidden the card before the season began, so it is turned on again
    // here.
    m_Object->SetActive(true);
  } else if (row->Opencondition == EnumValue(ELuckDrawOpenType::CreateUserTime)) {
    m_View.Disappear->SetActive(true);
    // Here the parameter is a length in seconds counted from the account's creation. With 86400
    // seconds and an account 3600 seconds old, 82800 are left. A clock 100 seconds before the
    // creation would give 86500, which the limit brings down to 86400. Text that is no number
    // counts as 0 and hides the card.
    const int64_t seconds = TryParse<int64_t>(Trim(row->Timepara)).value_or(0);
    // A clock set back by a broken server cannot make the pub stay open longer than it ever does.
    const int64_t left = std::min(
        ModelManager::Get<UserInfo>().CreateTick + seconds * kTicksPerSecond - ClientCoreTimeHelper::ClientTicks(),
        seconds * kTicksPerSecond);
    if (left <= 0) {
      DisappearTimer()->StopTimer();
      return m_Object->SetActive(false);
    }
    // This count has a timer of its own, so it can run beside the wait for the free round.
    DisappearTimer()->SetTimerBehindStr(Localize("LuckDrawCard16"));
    DisappearTimer()->StartTimer(static_cast<double>(left / kTicksPerSecond), 1);
    DisappearTimer()->OnFinish = Action(this, &LuckDrawItem::DisappearTimerFinish);
  }
}

// A card that has not been given an info yet does not react, as the draw form could not be opened
// without one.
void LuckDrawItem::LuckDrawClick() {
  if (OnClick && m_Info) OnClick(m_Info);
}

// SetData does not run when the count ends, so the marks are changed here from the clock alone,
// without waiting for the server's next refresh.
void LuckDrawItem::CountTimerFinish() {
  if (!m_Row) return;
  if (m_Row->Timecd > 0) {
    m_View.Free->SetActive(true);
    m_View.RedPoint.Object()->SetActive(true);
    m_View.CountDown->SetActive(false);
  } else if (m_Row->Opencondition == EnumValue(ELuckDrawOpenType::NormalTime)) {
    CountTimer()->StopTimer();
    m_Object->SetActive(false);
  }
}

void LuckDrawItem::DisappearTimerFinish() { m_Object->SetActive(false); }

// ---- the list of pubs ----

void LuckDrawMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The pattern is hidden before it is copied and stays out of the list.
  m_View.Item.Object()->SetActive(false);
  m_CostId = GetIntConst(TableConst::DrawTicketItem);
  InitDraws();
}

// Makes a card for each row whether or not the server has sent an info for it. The cards live in
// m_LuckDrawItemDict, and their ids are what ShowLuckInfos searches by.
void LuckDrawMainFormController::InitDraws() {
  for (const DRPub& row : TableMgr::Rows<DRPub>()) {
    auto card = std::make_unique<LuckDrawItem>(m_View.Item.Object()->Clone(m_View.Content.Object()));
    card->SetCfgData(row);
    card->OnClick = {this, &Self::OnClickLuckDraw};
    m_LuckDrawItemDict[row.Id] = std::move(card);
  }
  // The copies come from a hidden pattern, so the children of the list are turned on afterwards,
  // all but the pattern itself.
  for (int i = 0; i < m_View.Content.Object()->ChildCount(); ++i) {
    if (m_View.Content.Object()->Child(i) != m_View.Item.Object()) m_View.Content.Object()->Child(i)->SetActive(true);
  }
}

// The ticket's id was read in OnInit, so the count and the icon can be filled at once. The cards
// come last, after the subscriptions.
void LuckDrawMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  OnCurrencyRefresh();
  OnItemRefresh();
  if (const auto ticket = TableMgr::FindDataRow<DRSlgprop>(m_CostId)) {
    Utility::SetSprite(m_View.ItemIcon, AssetUtility::GetSlgPropIconAsset(ticket->Texture));
  }
  WhileOpen().Subscribe<LuckDrawModel::UserLuckDrawInfosRefresh>(this, &Self::ShowLuckInfos);
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::OnItemRefresh);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyChange>(this, &Self::OnCurrencyRefresh);
  ShowLuckInfos();
}

void LuckDrawMainFormController::ShowLuckInfos() {
  for (const auto& info : ModelManager::Get<LuckDrawModel>().LuckDrawInfos()) {
    const auto card = m_LuckDrawItemDict.find(info->TableId);
    // An info without a card is logged and skipped, so the pubs after it still get their data.
    if (card == m_LuckDrawItemDict.end()) {
      Log::Error("The pub {0} has no card.", info->TableId);
      continue;
    }
    card->second->SetData(info);
  }
}

void LuckDrawMainFormController::OnItemRefresh() {
  ShowCount(*m_View.LabProp, ModelManager::Get<UserBagModel>().GetItemNumById(m_CostId));
}

void LuckDrawMainFormController::OnCurrencyRefresh() {
  ShowCount(*m_View.LabMoney, ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond));
}

// Hands on the very reference the card holds. Its type has to be the draw form's Parameters,
// because that form closes itself when it is opened with anything else.
void LuckDrawMainFormController::OnClickLuckDraw(const Ref<LuckDrawModel::LuckDrawInfo>& info) {
  UIExtension::OpenUIForm(UIFormId::LuckDraw, info);
}

}  // namespace velmora
