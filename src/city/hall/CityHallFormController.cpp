/*
 * Fills the city hall's summary page: forces, resources, shield, trade routes, territory and the
 * state of the defence. Opening draws it all from the models and then subscribes, so that later
 * events redraw the part they concern. A research event redraws the whole panel except the three
 * defence lines, which have events of their own. The resource lines come from one table, whose
 * names are also used to build element keys. The page closes when the city hall itself starts an
 * upgrade.
 */
#include "city/hall/CityHallFormController.h"

#include "city/forms/CityFormHelper.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableConst.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "messages/College.h"
#include "models/ModelManager.h"
#include "models/city/DefenseModels.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserCurrency.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechMgr.h"
#include "models/world/UserManor.h"
#include "ui/helpers/NumberFormatUtils.h"

namespace velmora {
namespace {

using enum Msg::EMoneyType;
using enum Msg::EBuildingType;
using enum Msg::TechnologyAttributeType;

// One resource of the page: how to find its text elements, and where the numbers for them come
// from.
struct ResourceLine {
  std::string_view Name;
  std::string_view IncomeElement;
  Msg::EMoneyType Money;
  Msg::EBuildingType Building;
  TableConst BaseIncome;
  Msg::TechnologyAttributeType Production;
};

// The name goes into the keys: "Fish" leads to HaveFish_Txt, FishTotalCapacity_Txt and
// FishProductionValue_Txt. The income elements follow no such pattern, as the wood one lacks its
// name, so their keys are written out in full.
constexpr ResourceLine kResourceLines[] = {
    {"Fish", "IncomeFishPerHour_Txt", MtFish, BtFishingfactory, TableConst::BaseIncomeFish, EtFishProductValue},
    {"Wood", "IncomePerHour_Txt", MtWood, BtSawmill, TableConst::BaseIncomeWood, EtWoodProductValue},
    {"Stone", "IncomeStonePerHour_Txt", MtStone, BtStone, TableConst::BaseIncomeStone, EtStoneProductValue},
    {"Iron", "IncomeIronPerHour_Txt", MtIron, BtIron, TableConst::BaseIncomeIron, EtIronProductValue},
};

// Returns markup in both cases, so that the result can be placed inside another markup format, as
// OutOf does.
Markup RedIf(bool lacking, const ShownText& text) {
  return lacking ? Format("<color=#B52B2E>{0}</color>"_markup, text.AsMarkup()) : text.AsMarkup();
}

// Just the first number can turn red, and it does so below 1: in "0/5" the 0 is red, while "3/5"
// is plain.
Markup OutOf(int64_t value, int64_t most) {
  return Format("{0}/{1}"_markup, RedIf(value < 1, std::to_string(value)), most);
}

}  // namespace

void CityHallFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_ShieldTimer = m_View.Shield_Time_Txt_.Get<CommonTimer>();
  m_View.Close_Btn->OnClick.Add(this, &Self::Close);
}

void CityHallFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  FillPanel();
  RefreshDurable();
  RefreshDefenseHero();
  RefreshDefenseSoldier();

  Scope& open = WhileOpen();
  open.Subscribe<UserCity::EABuildingInQueue>(this, &Self::OnBuildingInQueue);
  open.Subscribe<UserDurable::EAUserDurableChange>(this, &Self::RefreshDurable);
  open.Subscribe<UserDefenseHero::EAUserDefenseHeroChange>(this, &Self::RefreshDefenseHero);
  open.Subscribe<UserSoldier::EAGetSoldierSucc>(this, &Self::RefreshDefenseSoldier);
  open.Subscribe<UserSoldier::EAUserArmyUpdate>(this, &Self::RefreshDefenseSoldier);
  open.Subscribe<UserSoldier::EAProduceSucc>(this, &Self::RefreshDefenseSoldier);
  open.Subscribe<UserManor::EARefreshManor>(this, &Self::RefreshManor);
  open.Subscribe<CollegeTech::EASyncTechnologyState>(this, &Self::OnTechUpgrade);

  const auto page = m_View.ScrollRect;
  open.Listen(page->OnValueChanged, this, &Self::ScrollRectChange);
  // Set after the listener is attached, so that the move can reach ScrollRectChange and update the
  // hint. A position of 1 is the top of the page and 0 the bottom.
  page->SetVerticalNormalizedPosition(1);
}

void CityHallFormController::FillPanel() {
  RefreshForces();
  RefreshResources();
  RefreshShield();
  RefreshRoute();
  RefreshTerritorial();
}

void CityHallFormController::RefreshForces() {
  Show(m_View.MarchMax_Txt, std::to_string(CollegeTechMgr::GetAttributeValue(EtFleetQueueNum)));

  // Summed in 64 bits, so that many kinds of soldier together do not overflow an int.
  int64_t soldiers = 0;
  for (const auto& [id, kind] : ModelManager::Get<UserSoldier>().SoldierDic) soldiers += kind.Count();
  Show(m_View.TotalArmy_Txt, RedIf(soldiers < 1, NumberFormatUtils::FormatNum2String(soldiers)));

  const size_t heroes = ModelManager::Get<UserHeros>().HerosDict().size();
  Show(m_View.TotalHeroNum_Txt, RedIf(heroes == 0, std::to_string(heroes)));
}

void CityHallFormController::RefreshResources() {
  for (const ResourceLine& line : kResourceLines) {
    const int kept = GetResourceProtectionCapcity(line.Building);
    const int produced = CollegeTechMgr::GetAttributeValue(line.Production);
    Show(Format("Have{0}_Txt", line.Name),
         NumberFormatUtils::FormatCount(ModelManager::Get<UserCurrency>().GetCurrenciesValue(line.Money)));
    Show(Format("{0}TotalCapacity_Txt", line.Name), NumberFormatUtils::FormatNum(static_cast<float>(kept)));
    // This figure is a constant from the table; research shows in the production value below, not
    // here.
    Show(line.IncomeElement, NumberFormatUtils::FormatNum(GetFloatConst(line.BaseIncome)));
    Show(Format("{0}ProductionValue_Txt", line.Name), Format("{0}/h", produced));
  }
}

int CityHallFormController::GetResourceProtectionCapcity(Msg::EBuildingType buildingType) {
  for (const ResourceLine& line : kResourceLines) {
    // Callers ask by building but protection is kept by money type, so the table translates:
    // BtSawmill leads to the protected amount of MtWood.
    if (line.Building == buildingType) return CityFormHelper::ProtectedAmount(line.Money);
  }
  // A building that has no line in the table protects nothing.
  return 0;
}

void CityHallFormController::RefreshShield() {
  // A research event brings the code here again while a countdown may still be running, so the old
  // one is stopped first.
  m_ShieldTimer->StopTimer();
  const int seconds = ModelManager::Get<UserCity>().ShieldTimeRemaining();
  // With no shield left, the final text is shown at once and no timer is started.
  if (seconds == 0) return ShieldTimeFinish();
  // Takes back the fixed "0" that ShieldTimeFinish may have put up earlier on the same timer.
  m_ShieldTimer->ShowStaticText(false, "");
  m_ShieldTimer->StartTimer(static_cast<float>(seconds));
  m_ShieldTimer->OnFinish = Action(this, &Self::ShieldTimeFinish);
}

void CityHallFormController::RefreshRoute() {
  const auto& routes = NpcExchangeGoodsManager::TradeRoutes();
  int64_t gold = 0;
  for (const auto& route : routes) gold += route.Benefit;
  // The limit applies to the sum and not to single routes: benefits of 100 and -30 show 70/h,
  // while -50 alone shows 0/h.
  Show(m_View.routeGoldNum_Txt, Format("{0}/h", std::max<int64_t>(gold, 0)));
  Show(m_View.routeSize_Txt, std::to_string(routes.size()));
}

void CityHallFormController::RefreshTerritorial() {
  const auto& manors = ModelManager::Get<UserManor>();
  Show(m_View.territorialNum_Txt, Format("{0}/{1}", manors.ManorInfos().size(), manors.ManorUpLimit()));
}

void CityHallFormController::RefreshDurable() {
  const auto& wall = ModelManager::Get<UserDurable>();
  Show(m_View.Wall_Txt, OutOf(wall.CurValue, wall.MaxValue));
}

void CityHallFormController::RefreshDefenseHero() {
  const auto& defenders = ModelManager::Get<UserDefenseHero>();
  Show(m_View.Hero_Txt, OutOf(std::ssize(defenders.HeroList()), defenders.HeroCapacity()));
}

void CityHallFormController::RefreshDefenseSoldier() {
  int64_t atHome = 0;
  int64_t fit = 0;
  for (const auto& [id, kind] : ModelManager::Get<UserSoldier>().SoldierDic) {
    atHome += kind.Garrison;
    // The total counts soldiers at home and on the march. One operand is widened first, so the
    // addition is done in 64 bits.
    fit += int64_t{kind.Garrison} + kind.March;
  }
  // With nobody at home or marching, the whole "0/0" is red. Otherwise just the first number can
  // be: 0 at home and 50 marching gives a red 0 before "/50", and 30 at home with 20 marching
  // gives a plain "30/50".
  Show(m_View.Soldier_Txt, fit < 1 ? RedIf(true, Format("{0}/{1}", atHome, fit)) : OutOf(atHome, fit));
}

void CityHallFormController::RefreshManor() { RefreshTerritorial(); }

// Research changes the fleet slots and the production values.
void CityHallFormController::OnTechUpgrade() { FillPanel(); }

void CityHallFormController::OnBuildingInQueue() {
  // The handler receives no building, so it asks the model; upgrades of other buildings leave the
  // page open.
  if (ModelManager::Get<UserCity>().IsBuildingUpgrading(Msg::EBuildingType::BtCityHall)) Close();
}

// Reached both directly, when there is no shield to count down, and from the timer when it runs
// out, so both cases end in the same display.
void CityHallFormController::ShieldTimeFinish() { m_ShieldTimer->ShowStaticText(true, "0"); }

// The hint says that more lies below: not at the bottom, and not where the whole page fits (it then stands at its top).
void CityHallFormController::ScrollRectChange(Vector2 position) {
  const auto page = m_View.ScrollRect;
  // Missing content counts as fitting, which hides the hint and avoids reading the size through
  // null. Content 1800 high in a viewport of 1200 overflows, so there the hint shows until the
  // position reaches 0.
  const bool overflows = page->Content && page->Content->Size().y > page->Viewport().Size().y;
  m_View.xiahuatishi.Object()->SetActive(overflows && position.y > 0);
}

void CityHallFormController::Show(const Handle<Text>& element, const ShownText& text) { element->SetText(text); }

// The resource lines' keys are made from the resource's name, one line of the template for each.
void CityHallFormController::Show(std::string_view key, const ShownText& text) { Show(RC().Get<Text>(key), text); }

}  // namespace velmora
