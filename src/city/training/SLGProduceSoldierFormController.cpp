/*
 * Lets the player choose a soldier type by tab, then a level and a number, and shows what that
 * order costs before sending it. Refreshes run downwards: RefreshPanel resets the level and calls
 * SelectLevel, which resets the number and calls RefreshResource, which ends with the times and
 * diamonds. The explicit calls are needed because a picker's Reset does not tell its owner. The
 * chosen tab is kept in app-wide state, where the static functions reach it without a form. Costs
 * and times come from a TrainingOrder, built afresh from the present choice whenever one is
 * needed.
 */
#include "city/training/SLGProduceSoldierFormController.h"

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "city/forms/CityFormHelper.h"
#include "city/forms/ResourceKinds.h"
#include "city/training/TrainingRules.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/PlayerAttributes.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/TaskConditionCheckUtil.h"
#include "data/rows/DRMaintask.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "messages/College.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/SoldierHelper.h"
#include "models/city/UserSoldier.h"
#include "models/player/UserCurrency.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Quickbuy.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/widgets/ExtendedSlider.h"

namespace velmora {
namespace {

using Msg::ESoldierType;
using Msg::TechnologyAttributeType;

// Ties a tab's element in the template to the attribute that unlocks it and to the soldier type it
// stands for.
struct SoldierTab {
  std::string_view Element;
  TechnologyAttributeType Unlock;
  ESoldierType Type;
};

// The order matters: the first entry is the default tab, and PreferTabOfTask uses a counter's
// offset as an index into this table.
constexpr SoldierTab kTabs[] = {
    {"SwordsmanTab", TechnologyAttributeType::EtUnlockSwordsman, ESoldierType::StSwordsman},
    {"MusketeerTab", TechnologyAttributeType::EtUnlockMusketeers, ESoldierType::StMusketeer},
    {"GrenadierTab", TechnologyAttributeType::EtUnlockGrenades, ESoldierType::StGrenadier},
    {"GunnerTab", TechnologyAttributeType::EtUnlockGunner, ESoldierType::StArtillery},
};

// In the order in which a shortage is reported.
constexpr ResourceKind kResources[] = {kFish, kWood, kStone, kIron};
// The colours of a stock that covers the cost and of one that falls short.
constexpr std::string_view GreenStr = "#11E11B";
constexpr std::string_view RedStr = "#FA5555";

// Held through AppStatic rather than in the controller, so the choice does not depend on one form
// object.
struct LastTab {
  TechnologyAttributeType Unlock{};
};

}  // namespace

bool SLGProduceSoldierFormController::IsInProduce() { return ModelManager::Get<ProduceSoldierModel>().IsProduce(); }

void SLGProduceSoldierFormController::OpenSoldierSpeedUpUI() {
  const auto training = ModelManager::Get<ProduceSoldierModel>().GetCurProduceInfo();
  if (!training) return Log::Warning("ProduceSoldier -- No acceleration currently available");
  // The type is copied out because the callback runs later, when the local training no longer
  // exists.
  const ESoldierType type = training->SoldierType;
  const Action finish(kUnowned, [type] { UIMsgHelper::AccelerateProduceSoldierImmediately(type); });
  UIExtension::OpenUIForm(UIFormId::SpeedUpCommon,
                          SpeedUpParameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuProduceSoldier,
                                            .Title = Localize("SoldierProductionSpeed"),
                                            .DiaMondPrice = GetIntConst(TableConst::SpeedUpDiamonds),
                                            .RemainingTime = training->RemainSecond(),
                                            .TotalTime = training->TotalSecond,
                                            .MarchId = EnumValue(type),
                                            .OnClickSpeedUp = finish,
                                            .SpeedUpName = Localize("SpeedUpUiDisplay_1")});
}

TechnologyAttributeType SLGProduceSoldierFormController::CurrentSelectType() { return AppStatic<LastTab>().Unlock; }

void SLGProduceSoldierFormController::PreferTabOfTask(int taskId) {
  const auto task = taskId != 0 ? TableMgr::FindDataRow<DRMaintask>(taskId) : nullptr;
  if (!task || ETaskAchieveType{task->AchieveType} != ETaskAchieveType::TaStatisticsAttr) return;
  const auto counter = ElementAt(task->AchievePara, 0);
  // The counters of trained soldiers stand in the order of the soldier types.
  const int offset = counter ? *counter - EnumValue(EStatisticsattr::PA_SwordsmanTrainingNum) : -1;
  // A parameter 2 above the swordsmen's counter gives offset 2, the grenadiers' tab. A missing
  // parameter gives -1 and is turned away here, as are counters that lie outside the soldier
  // types.
  if (offset < 0 || offset >= static_cast<int>(std::size(kTabs))) return;
  const SoldierTab& tab = kTabs[offset];
  // A type that is still locked leaves the remembered tab as it was.
  if (UserSoldier::IsSoldierUnlock(tab.Type)) AppStatic<LastTab>().Unlock = tab.Unlock;
}

void SLGProduceSoldierFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  m_View.ProduceSoldier_Btn->OnClick.Add(this, &Self::OnClickProduce);
  m_View.Immediately_Btn->OnClick.Add(this, &Self::OnClickImmediately);
  for (const ResourceKind& resource : kResources) {
    // Capturing a reference is sound because kResources lives as long as the program. The same
    // goes for kTabs below.
    RC().Get<CommonButton>(Format("{0}Add", resource.Name))->OnClick.Add(this, [this, &resource] {
      OnClickAdd(resource);
    });
  }
  for (const SoldierTab& tab : kTabs)
    RC().Get<CommonTab>(tab.Element)->AddTabClickEvent({this, [this, &tab] { OnTabClick(tab.Unlock); }});
  // A new level also resets the number, while a new number only refreshes the costs, times and
  // diamonds.
  m_Level.Bind(m_View.SoldierLevel_Slider, m_View.SoldierLevelInputField, {this, &Self::SelectLevel});
  m_Number.Bind(m_View.SoldierNum_Slider, m_View.SoldierNumInputField, {this, &Self::RefreshResource});
}

SLGProduceSoldierFormController::Parameters SLGProduceSoldierFormController::Sample() {
  return TechnologyAttributeType::EtUnlockMusketeers;
}

void SLGProduceSoldierFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto wanted = OpenedWith(userData, TechnologyAttributeType::EtNone);
  // EtNone stands for the first tab. The choice must be stored before ShowTabs and RefreshPanel
  // run, since both read it through CurrentSelectType.
  AppStatic<LastTab>().Unlock = wanted == TechnologyAttributeType::EtNone ? kTabs[0].Unlock : wanted;
  // A locked tab ends the opening here, before the panel is filled or an event is subscribed to.
  if (!ShowTabs()) {
    Log::Error("The commonTab is not activated and enabled");
    return Close();
  }
  RefreshPanel();
  // A change of currency keeps the number the player picked. A change in training goes through
  // SelectLevel instead, which asks for the limit again and resets the number to it.
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::RefreshResource);
  WhileOpen().Subscribe<ProduceSoldierModel::EARefreshProduceSoldiers>(this, &Self::SelectLevel);
}

// False when the tab that is wanted is locked.
bool SLGProduceSoldierFormController::ShowTabs() {
  const auto group = m_View.Tab;
  // The group is active while its tabs are set. It is hidden again below unless at least two are
  // unlocked, as one tab leaves nothing to choose.
  group->Object().SetActive(true);
  int unlockedTabs = 0;
  for (const SoldierTab& entry : kTabs) {
    const bool unlocked = UserSoldier::IsSoldierUnlock(entry.Type);
    const auto tab = GetCommonTabByType(entry.Unlock);
    tab->Object().SetActive(unlocked);
    if (unlocked) ++unlockedTabs;
    if (entry.Unlock != CurrentSelectType()) continue;
    // The tabs after this one stay as they were, because the caller closes the form on false.
    if (!unlocked) return false;
    group->TurnTabOn(tab);
  }
  group->Object().SetActive(unlockedTabs > 1);
  return true;
}

Handle<CommonTab> SLGProduceSoldierFormController::GetCommonTabByType(TechnologyAttributeType unlock) const {
  const auto tab = std::ranges::find(kTabs, unlock, &SoldierTab::Unlock);
  return tab == std::end(kTabs) ? nullptr : RC().Get<CommonTab>(tab->Element);
}

void SLGProduceSoldierFormController::OnTabClick(TechnologyAttributeType unlock) {
  // The exchange stores the new tab and yields the old one, so a click on the tab already shown
  // does not throw away the picked level and number.
  if (std::exchange(AppStatic<LastTab>().Unlock, unlock) != unlock) RefreshPanel();
}

void SLGProduceSoldierFormController::RefreshPanel() {
  const auto tab = std::ranges::find(kTabs, CurrentSelectType(), &SoldierTab::Unlock);
  // An attribute that belongs to no tab leaves the soldier type unchanged.
  if (tab != std::end(kTabs)) m_CurrentSoldierType = tab->Type;
  const ESoldierType type = m_CurrentSoldierType;
  Utility::SetSprite(m_View.SoldierTitleIcon, SoldierHelper::GetSoldierTypeIconPath(type));
  Show(m_View.SoldierName_Txt, SoldierHelper::GetSoldierName(type));

  // The selection is dropped first, so that if the method returns early, the refreshes and the
  // buttons find no row and do nothing, rather than act on the type shown before.
  m_CurrentSelectSoldierData = nullptr;
  m_CurrentSoldiers.clear();
  for (const DRSoldier& soldier : TableMgr::Rows<DRSoldier>()) {
    // The rows keep the table's order, and SelectLevel counts on that order running from level 1
    // upwards.
    if (soldier.Type == EnumValue(type)) m_CurrentSoldiers.push_back(&soldier);
  }
  // Research may name a level that the table lacks.
  const int highest = std::min(UserSoldier::GetSolderProductMaxLevel(type), static_cast<int>(m_CurrentSoldiers.size()));
  if (highest < 1) {
    // SelectLevel takes the empty list as its sign to stop, also when a later training event calls
    // it.
    m_CurrentSoldiers.clear();
    return Log::Error("Soldier exceeds minimum level limit !");
  }
  Utility::SetSprite(m_View.HeroIcon, SoldierHelper::GetSoldierTypeImagePath(type));
  // Each level on offer has a row: with research at 12 and 10 rows, the range is 1 to 10. A higher
  // top would make the lookup in SelectLevel throw. Reset picks the highest level, so the form
  // starts with the best soldier that can be trained.
  m_Level.Reset(1, highest);
  SelectLevel();
}

void SLGProduceSoldierFormController::SelectLevel() {
  if (m_CurrentSoldiers.empty()) return;
  // Levels count from 1 and the vector from 0.
  m_CurrentSelectSoldierData = m_CurrentSoldiers.at(m_Level.Value() - 1);
  ShowAttributes();
  const auto& owned = ModelManager::Get<UserSoldier>().SoldierDic;
  // The stock is kept by the soldier row's id, so it is that of this level alone. A missing entry
  // counts as 0.
  const auto stock = owned.find(m_CurrentSelectSoldierData->Id);
  Show(m_View.Alreadyowned_Txt, Localize("NewBrracks_Info_4", stock == owned.end() ? 0 : stock->second.Count()));
  // The number starts at the limit. The bottom is 0, so a limit of 0 leaves 0 picked, which
  // OnClickProduce refuses.
  m_Number.Reset(0, TrainingLimit(m_CurrentSoldierType));
  RefreshResource();
}

void SLGProduceSoldierFormController::ShowAttributes() {
  const DRSoldier& soldier = *m_CurrentSelectSoldierData;
  // Attack, life and load are shown with their bonus already added, and the bonus stands beside
  // them again, as a share for attack and life but as an amount for load. A load of 20 with a
  // bonus of 5 reads 25 and +5.
  const SoldierBonus bonus = SoldierBonus::Of(m_CurrentSoldierType);
  Show(m_View.PowerAttr_Txt, Format("{0}", soldier.Battlepower));
  Show(m_View.AttackAttr_Txt, std::to_string(soldier.Attack + bonus.Attack));
  Show(m_View.LifeAttr_Txt, std::to_string(soldier.Hp + bonus.Life));
  Show(m_View.SpeedAttr_Txt, Format("{0}", soldier.Speed));
  Show(m_View.WeightBearingAttr_Txt, std::to_string(soldier.WeightBearing + bonus.Load));
  ShowIf(bonus.AttackShare > 0, m_View.AddAttackAttr_Txt, Format("+{0:P}", bonus.AttackShare));
  ShowIf(bonus.LifeShare > 0, m_View.AddLifeAttr_Txt, Format("+{0:P}", bonus.LifeShare));
  ShowIf(bonus.Load > 0, m_View.AddWeightAttr_Txt, Format("+{0}", bonus.Load));
}

void SLGProduceSoldierFormController::RefreshResource() {
  // A currency event can arrive while no level is selected, and Order needs a row.
  if (!m_CurrentSelectSoldierData) return;
  for (const ResourceKind& resource : kResources) {
    const int cost = Order().Cost(resource);
    const int64_t stock = CityFormHelper::Stock(resource.Money);
    // A stock equal to the cost is enough: with a cost of 500, 500 is green and 499 is red and
    // brings up the Add button.
    const bool isShort = stock < cost;
    Show(Format("{0}Num_Txt", resource.Name), NumberFormatUtils::FormatNum2String(cost));
    Show(Format("Surplus{0}Num_Txt", resource.Name),
         Format("<color={0}>{1}</color>/"_markup, isShort ? RedStr : GreenStr,
                NumberFormatUtils::FormatNum2String(stock)));
    RC().Get(Format("{0}Add", resource.Name))->SetActive(isShort);
    RC().Get(Format("{0}Enough", resource.Name))->SetActive(!isShort);
  }
  SetTimeAndDiamondNum();
}

void SLGProduceSoldierFormController::SetTimeAndDiamondNum() {
  const TrainingOrder order = Order();
  Show(m_View.OriginalTimeTxt, CityFormHelper::Duration(order.BaseSeconds()));
  Show(m_View.ActualTimeTxt, CityFormHelper::Duration(order.ActualSeconds()));
  Show(m_View.ImmediatelyDiamond_Num, NumberFormatUtils::FormatNum2String(order.Diamonds()));
}

void SLGProduceSoldierFormController::OnClickProduce() {
  if (!m_CurrentSelectSoldierData) return;
  const TrainingOrder order = Order();
  // Only the first shortage is reported, in the order of kResources, and the form stays open so
  // that the player can change the order.
  for (const ResourceKind& resource : kResources) {
    if (CityFormHelper::Stock(resource.Money) < order.Cost(resource))
      return ErrorCodeManager::ShowMessage(resource.Shortage);
  }
  if (order.Number < 1) return ErrorCodeManager::ShowLocalizedMessage("ArmWarning_1");
  // The number and the soldier were taken into the order above, so closing the form first does not
  // affect what is sent.
  Close();
  UIMsgHelper::SendProduceSoldierMsg(m_CurrentSoldierType, order.Number, order.Soldier.Id);
}

void SLGProduceSoldierFormController::OnClickImmediately() {
  if (!m_CurrentSelectSoldierData) return;
  const TrainingOrder order = Order();
  // Diamonds are weighed here instead of the resource stocks, and the form stays open after the
  // request.
  if (CityFormHelper::Stock(Msg::EMoneyType::MtDiamond) < order.Diamonds())
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  UIMsgHelper::ProduceSoldierImmediately(order.Soldier.Id, order.Number);
}

void SLGProduceSoldierFormController::OnClickAdd(const ResourceKind& resource) {
  if (!m_CurrentSelectSoldierData) return;
  // The whole cost is handed over, not the missing part: with a cost of 500 and 300 in stock, the
  // form gets 500.
  UIExtension::OpenUIForm(UIFormId::QuickBuy, QuickBuyParameters(Order().Cost(resource), resource.Condition));
}

// A row must be selected, since it is dereferenced here, so the public paths into this check for
// it first. The result is a snapshot that does not follow later changes of the number.
TrainingOrder SLGProduceSoldierFormController::Order() const { return {*m_CurrentSelectSoldierData, m_Number.Value()}; }

void SLGProduceSoldierFormController::Show(const Handle<Text>& element, const ShownText& text) {
  element->SetText(text);
}

// The resource lines' keys are made from the resource's name, one line of the template for each.
void SLGProduceSoldierFormController::Show(std::string_view key, const ShownText& text) {
  Show(RC().Get<Text>(key), text);
}

void SLGProduceSoldierFormController::ShowIf(bool shown, const Handle<Text>& element, const std::string& text) {
  element->Object().SetActive(shown);
  Show(element, text);
}

}  // namespace velmora
