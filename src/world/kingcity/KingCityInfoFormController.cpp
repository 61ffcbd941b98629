/*
 * Shows one king city, combining its table row with the live state in KingCityModel. OnInit wires
 * the buttons once; OnOpen stores the row, then fills the texts, the peace or war state, the
 * countdown and the buff list. The buff list is built in two steps: CreatBuffItems gathers the
 * usable effects in m_Buffs, and the list calls FillBuff to read them by index. The stored row
 * must therefore be set before the other methods run.
 */
#include "world/kingcity/KingCityInfoFormController.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/world/KingCityModel.h"
#include "models/world/KingCityRankParam.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/world/Kingcity.h"

namespace velmora {
namespace {

constexpr int kGreatKingCityType = 1;
constexpr int kEmptySlot = -1;
// The pardon is not offered yet.
constexpr int kFunctionUnavailable = 1051;

// The division is done on whole numbers, so a part of a second is dropped: 2.9 seconds' worth of
// ticks gives 2.
float Seconds(int64_t ticks) { return static_cast<float>(ticks / kTicksPerSecond); }

}  // namespace

KingCityInfoFormController::Parameters KingCityInfoFormController::Sample() {
  return TableMgr::GetDataRow<DRKingcity>(1);
}

void KingCityInfoFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_CdTimer = m_View.CdTimer.Get<CommonTimer>();
  m_KingCityBuffs.Bind(m_View.Content.Object(), m_View.BuffItem.Object(), {this, &Self::FillBuff});
  m_View.ReturnBtn->OnClick.Add(this, &Self::Close);
  m_View.GreatKing->OnClick.Add(this, [] { ErrorCodeManager::ShowMessage(Localize("KingCityUiText79")); });
  // The handler is added once but reads m_DRKingCity at the click, so it passes on the city of the
  // current opening.
  m_View.Notice->OnClick.Add(this, [this] { UIExtension::OpenUIForm(UIFormId::KingCityNotice, m_DRKingCity); });
  m_View.Rank->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::KingCityRank, KingCityRankParam{}); });
  m_View.Reward->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::KingCityReward); });
  m_View.Strengthen->OnClick.Add(this, [] { UIExtension::OpenUIForm(UIFormId::KingCityStrengthen); });
  m_View.Pardon->OnClick.Add(this, [] { ErrorCodeManager::ShowMessage(kFunctionUnavailable); });
}

// The form offers no key of its own for taking the city: that request is for testing servers, and no player's
// client may send it.
void KingCityInfoFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_DRKingCity = OpenedWith(userData, Parameters());
  // The methods below read the row without checking it, so a missing one ends the opening here.
  if (!m_DRKingCity) return Close();
  const std::string kingName = m_DRKingCity->KingName.Val();
  m_View.TitleText->SetText(kingName);
  // Only a city of the great king type shows this group of buttons.
  m_View.BtnContent.Object()->SetActive(m_DRKingCity->KingCityType == kGreatKingCityType);
  m_View.BuffTitle->SetText(Localize("KingCityInfoBlessing", kingName));
  RefreshInfo();
  CreatBuffItems();
}

void KingCityInfoFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_KingCityBuffs.Clear();
  m_Buffs.clear();
}

void KingCityInfoFormController::RefreshInfo() {
  const auto& cities = ModelManager::Get<KingCityModel>().m_KingCitys;
  const auto found = cities.find(m_DRKingCity->Id);
  // A city the model does not know leaves the holder, state and timer elements untouched. The
  // buffs still appear, since they come from the tables.
  if (found == cities.end()) return;
  const KingCityModel::KingCityInfo& city = found->second;
  // A user id of 0 means that nobody holds the city, and the name, league and level then show a
  // dash.
  const bool hasKing = city.Uid != 0;
  const Markup name = hasKing ? Shown(city.UserName) : "-"_markup;
  m_View.KingName->SetText(Localize("KingCityUiText06", name));
  m_View.KingBattlePower->SetText(Localize("KingCityUiText07", name));
  m_View.LeagueName->SetText(Localize("KingCityUiText08", hasKing ? Shown(city.ShortName) : "-"_markup));
  m_View.LeagueLevel->SetText(hasKing ? Localize("KingCityUiText09", city.LeagueLevel)
                                      : Localize("KingCityUiText09", "-"));
  const bool atPeace = city.State == KingCityModel::EKingCityState::Peace;
  m_View.Peace.Object()->SetActive(atPeace);
  // Each state other than Peace counts as fighting here, so exactly one of the two elements is on.
  m_View.Fight.Object()->SetActive(!atPeace);
  SetCutDownTiemr(city.BeginTime, city.KeepTime);
}

void KingCityInfoFormController::SetCutDownTiemr(int64_t beginTime, int64_t keepTime) {
  // In seconds for ease: a state that began at 1000 and lasts 600 has 400 left at 1200. From 1600
  // on the result is held at 0 and never turns negative.
  const int64_t left = std::max<int64_t>(0, beginTime + keepTime - TimeHelper::ClientTicks());
  m_CdTimer->StartTimer(Seconds(left), Seconds(keepTime), 1);
}

// Every second row has the stripe behind it.
void KingCityInfoFormController::CreatBuffItems() {
  m_Buffs.clear();
  if (const auto row = TableMgr::GetDataRow<DRKingcity>(m_DRKingCity->Id)) {
    for (const DRKingcity::Effect& effect : row->effect) {
      // Both -1 and 0 mark an unused slot and are passed over silently, while an id without an
      // attribute row is logged before it is skipped.
      if (effect.KingCityEffect == kEmptySlot || effect.KingCityEffect == 0) continue;
      const auto attribute = TableMgr::GetDataRow<DRPartsattributelibrary>(effect.KingCityEffect);
      if (!attribute) {
        Log::Warning("King city {0} names the attribute {1}, which has no row.", row->Id, effect.KingCityEffect);
        continue;
      }
      m_Buffs.emplace_back(attribute, effect.KingCityEffectValue);
    }
  }
  // The list is shown only once m_Buffs is complete, because FillBuff looks up each row in it by
  // index.
  m_KingCityBuffs.Show(static_cast<int>(m_Buffs.size()));
}

void KingCityInfoFormController::FillBuff(BuffRow& row, int index) {
  const auto& [attribute, value] = m_Buffs.at(index);
  row.View.BuffTitle->SetText(attribute->AttributesDis);
  row.View.BuffValue->SetText(Format("+{0}", value));
  // Indexes count from 0, so the stripe falls on rows 1, 3 and so on, and the first row stays
  // plain.
  row.View.Bg->SetEnabled(index % 2 == 1);
}

}  // namespace velmora
