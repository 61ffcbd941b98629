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

LuckDrawItem::LuckDrawItem(Handle<SceneObject> view) : m_View(std::move(view)) {
  auto& rc = *m_View->GetComponent<ReferenceCollector>();
  rc.Refresh();
  m_Icon = rc.Get<Image>("Icon");
  m_NameBg1 = rc.Get<Image>("NameBg1");
  m_NameBg2 = rc.Get<Image>("NameBg2");
  m_LabName = rc.Get<Text>("LabName");
  m_LabTag = rc.Get<Text>("LabTag");
  m_LabCountTimer = rc.Get<CommonTimer>("LabCountTimer");
  m_Free = rc.Get("Free");
  m_Tag = rc.Get("Tag");
  m_CountDown = rc.Get("CountDown");
  m_ItemButton = rc.Get<CommonButton>("ItemButton");
  m_Disappear = rc.Get("Disappear");
  m_LabDisappearTime = rc.Get<CommonTimer>("LabDisappearTime");
  m_ImgName = rc.Get<CommonImage>("ImgName");
  m_RedPoint = rc.Get("RedPoint");
  m_ItemButton->OnClick.Add(this, &LuckDrawItem::LuckDrawClick);
}

void LuckDrawItem::SetCfgData(const DRPub& row) {
  m_Row = &row;
  Utility::SetSprite(m_Icon, AssetUtility::GetLuckDrawCard(row.Background));
  Utility::SetSprite(m_NameBg1, AssetUtility::GetANewUiAsset(row.CardNameBg));
  Utility::SetSprite(m_NameBg2, AssetUtility::GetANewUiAsset(row.CardNameBg));
  m_LabName->SetText(row.Name);
  m_ImgName->Object().SetActive(!row.CardNamePic.empty());
  if (!row.CardNamePic.empty()) m_ImgName->SetKey(row.CardNamePic);
  const bool tagged = !row.CardKeyWord.key.empty();
  m_Tag->SetActive(tagged);
  if (tagged) m_LabTag->SetText(row.CardKeyWord);
  m_Disappear->SetActive(false);
  m_Free->SetActive(false);
  m_RedPoint->SetActive(false);
  m_CountDown->SetActive(false);
}

// The timer forgets its finish action whenever it stops, so each start sets it again.
void LuckDrawItem::StartCountTimer(int64_t seconds) {
  m_LabCountTimer->StartTimer(static_cast<double>(seconds), 1);
  m_LabCountTimer->OnFinish = Action(this, &LuckDrawItem::CountTimerFinish);
}

void LuckDrawItem::SetData(const Ref<LuckDrawModel::LuckDrawInfo>& info) {
  m_Info = info;
  const auto row = TableMgr::FindDataRow<DRPub>(info->TableId);
  if (!row) return Log::Error("drPub == null info.TableId = {0}", info->TableId);
  if (row->Timecd > 0) {
    const int64_t wait = info->NextFreeDownTime();
    if (wait > 0) {
      m_LabCountTimer->SetTimerBehindStr(Localize("LuckDrawCard13"));
      StartCountTimer(wait);
      m_CountDown->SetActive(true);
      m_Free->SetActive(false);
      m_RedPoint->SetActive(false);
    } else {
      m_LabCountTimer->StopTimer();
      m_CountDown->SetActive(false);
      m_Free->SetActive(true);
      m_RedPoint->SetActive(true);
    }
  }
  if (row->Opencondition == EnumValue(ELuckDrawOpenType::NormalTime)) {
    const auto parts = Split(row->Timepara, ',');
    const auto start = parts.size() >= 2 ? DateTime::TryParse(parts[0]) : std::nullopt;
    const auto end = parts.size() >= 2 ? DateTime::TryParse(parts[1]) : std::nullopt;
    if (!start || !end) return m_View->SetActive(false);
    const DateTime now = Clock::Now();
    if (now < *start || now > *end) {
      m_LabCountTimer->StopTimer();
      return m_View->SetActive(false);
    }
    // This count runs to the season's end, whatever the free round's wait had it say.
    m_LabCountTimer->SetTimerBehindStr(Localize("LuckDrawCard16"));
    StartCountTimer((end->Ticks() - now.Ticks()) / kTicksPerSecond);
    m_CountDown->SetActive(true);
    m_View->SetActive(true);
  } else if (row->Opencondition == EnumValue(ELuckDrawOpenType::CreateUserTime)) {
    m_Disappear->SetActive(true);
    const int64_t seconds = TryParse<int64_t>(Trim(row->Timepara)).value_or(0);
    // A clock set back by a broken server cannot make the pub stay open longer than it ever does.
    const int64_t left = std::min(
        ModelManager::Get<UserInfo>().CreateTick + seconds * kTicksPerSecond - ClientCoreTimeHelper::ClientTicks(),
        seconds * kTicksPerSecond);
    if (left <= 0) {
      m_LabDisappearTime->StopTimer();
      return m_View->SetActive(false);
    }
    m_LabDisappearTime->SetTimerBehindStr(Localize("LuckDrawCard16"));
    m_LabDisappearTime->StartTimer(static_cast<double>(left / kTicksPerSecond), 1);
    m_LabDisappearTime->OnFinish = Action(this, &LuckDrawItem::DisappearTimerFinish);
  }
}

void LuckDrawItem::LuckDrawClick() {
  if (OnClick && m_Info) OnClick(m_Info);
}

void LuckDrawItem::CountTimerFinish() {
  if (!m_Row) return;
  if (m_Row->Timecd > 0) {
    m_Free->SetActive(true);
    m_RedPoint->SetActive(true);
    m_CountDown->SetActive(false);
  } else if (m_Row->Opencondition == EnumValue(ELuckDrawOpenType::NormalTime)) {
    m_LabCountTimer->StopTimer();
    m_View->SetActive(false);
  }
}

void LuckDrawItem::DisappearTimerFinish() { m_View->SetActive(false); }

// ---- the list of pubs ----

void LuckDrawMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_LabProp = m_View.LabProp;
  m_LabMoney = m_View.LabMoney;
  m_Content = m_View.Content.Object();
  m_Item = m_View.Item.Object();
  m_ItemIcon = m_View.ItemIcon;
  m_Item->SetActive(false);
  m_CostId = GetIntConst(TableConst::DrawTicketItem);
  InitDraws();
}

void LuckDrawMainFormController::InitDraws() {
  for (const DRPub& row : TableMgr::Rows<DRPub>()) {
    auto card = std::make_unique<LuckDrawItem>(m_Item->Clone(m_Content));
    card->SetCfgData(row);
    card->OnClick = {this, &Self::OnClickLuckDraw};
    m_LuckDrawItemDict[row.Id] = std::move(card);
  }
  for (int i = 0; i < m_Content->ChildCount(); ++i) {
    if (m_Content->Child(i) != m_Item) m_Content->Child(i)->SetActive(true);
  }
}

void LuckDrawMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  OnCurrencyRefresh();
  OnItemRefresh();
  if (const auto ticket = TableMgr::FindDataRow<DRSlgprop>(m_CostId)) {
    Utility::SetSprite(m_ItemIcon, AssetUtility::GetSlgPropIconAsset(ticket->Texture));
  }
  WhileOpen().Subscribe<LuckDrawModel::UserLuckDrawInfosRefresh>(this, &Self::ShowLuckInfos);
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::OnItemRefresh);
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyChange>(this, &Self::OnCurrencyRefresh);
  ShowLuckInfos();
}

void LuckDrawMainFormController::ShowLuckInfos() {
  for (const auto& info : ModelManager::Get<LuckDrawModel>().LuckDrawInfos()) {
    const auto card = m_LuckDrawItemDict.find(info->TableId);
    if (card == m_LuckDrawItemDict.end()) {
      Log::Error("The pub {0} has no card.", info->TableId);
      continue;
    }
    card->second->SetData(info);
  }
}

void LuckDrawMainFormController::OnItemRefresh() {
  ShowCount(*m_LabProp, ModelManager::Get<UserBagModel>().GetItemNumById(m_CostId));
}

void LuckDrawMainFormController::OnCurrencyRefresh() {
  ShowCount(*m_LabMoney, ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond));
}

void LuckDrawMainFormController::OnClickLuckDraw(const Ref<LuckDrawModel::LuckDrawInfo>& info) {
  UIExtension::OpenUIForm(UIFormId::LuckDraw, info);
}

}  // namespace velmora
