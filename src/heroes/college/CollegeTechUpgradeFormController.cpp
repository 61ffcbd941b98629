/*
 * Drives the window for one research: it shows what the research gives, what it costs and what it
 * still needs, and starts, hurries or cancels it. OnOpen builds the resource rows and hands its
 * parameter to ShowUI, which fills the texts, then the running state and diamond price, then the
 * conditions. Those last two steps leave their verdicts in member flags, and the click handlers
 * read the flags instead of checking again, so the flags are as fresh as the last ShowUI. Model
 * events lead back through RefreshUi, which either closes the window or redraws it whole.
 */
#include "heroes/college/CollegeTechUpgradeFormController.h"

#include <algorithm>
#include <cmath>

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/TextUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/ErrorCode.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRResearchattributes.h"
#include "data/rows/DRResearchtree.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "heroes/college/CollegeTechTreeFormController.h"
#include "heroes/college/TechItemObj.h"
#include "messages/College.h"
#include "messages/Common.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserAttr.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/pve/PveScreenParams.h"
#include "models/research/CollegeTech.h"
#include "models/research/CollegeTechAttributeModel.h"
#include "panels/currency/ConvertDiamondUtil.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/MathHelper.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/heroes/College.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

const Markup kGain = "<color=#34A534FF> +{0}</color>"_markup;
constexpr const char* kTimePattern = "{0}D {1:D2}:{2:D2}:{3:D2}";
// The special item of a research is won in this dungeon.
constexpr int kSpecialItemDungeon = 1034002;
// A research row with fewer resource amounts than this gets no resource part in its price and no
// condition panel.
constexpr int kResourceRows = 5;

struct ResourceRow {
  ConditionType Type;
  Msg::EMoneyType Money;
  // How many units of the resource one diamond stands for; the shortfall is divided by it.
  TableConst PerDiamond;
  // Gold is not cheapened by the player's bonus.
  bool Reduced;
};

// The order is that of the amounts in a research row's Resource list, because both are read with
// the same index: entry 3 here, iron, goes with Resource[3]. Reordering one without the other
// would charge the wrong currency.
constexpr ResourceRow kResourceRows5[kResourceRows] = {
    {ConditionType::Fish, Msg::EMoneyType::MtFish, TableConst::ResourceConversionFish, true},
    {ConditionType::Wood, Msg::EMoneyType::MtWood, TableConst::ResourceConversionWood, true},
    {ConditionType::Stone, Msg::EMoneyType::MtStone, TableConst::ResourceConversionStone, true},
    {ConditionType::Iron, Msg::EMoneyType::MtIron, TableConst::ResourceConversionIron, true},
    {ConditionType::Gold, Msg::EMoneyType::MtGold, TableConst::ResourceConversionGold, false},
};

CollegeTech& Model() { return ModelManager::Get<CollegeTech>(); }

// The player's bonus is a factor on the amount, and the result is rounded up so that a fraction
// still costs a whole unit. With a factor of 0.75, an amount of 101 gives 75.75 and so 76, while
// gold stays at 101.
int NeedOf(const ResourceRow& resource, int amount) {
  if (!resource.Reduced) return amount;
  return ToInt(std::ceil(ModelManager::Get<UserAttr>().GetResearchResConsumeDes() * static_cast<float>(amount)));
}

std::string TimeText(int seconds) { return Utility::Text::FormatTime(seconds, kTimePattern); }

std::string AttributeName(int attribute) {
  const auto row = TableMgr::GetDataRow<DRPartsattributelibrary>(attribute);
  return row ? row->AttributesDis.GetString() : "";
}

// The shortfall is priced from the table's amount, before the player's bonus.
float ResourceNeedDiamond(const ResourceRow& resource, int tableAmount) {
  const int64_t held = ModelManager::Get<UserCurrency>().GetCurrenciesValue(resource.Money);
  const float perDiamond = GetFloatConst(resource.PerDiamond);
  // Guards the division below; a resource without a positive rate adds nothing to the price.
  if (perDiamond <= 0) return 0;
  // Rounded up to whole diamonds, and held at zero when the player has more than the amount. For
  // 1000 needed, 400 held and 250 per diamond, 600 / 250 is 2.4, so 3 diamonds.
  return std::max(std::ceil(static_cast<float>(tableAmount - held) / perDiamond), 0.0f);
}

// Prices just the missing pieces of the special item. A row without such an item, or a player who
// holds enough, gives 0, and an item absent from the bag counts as none held.
int SpecialNeedDiamond(const DRResearchtree& row) {
  if (row.SpecialPropID <= 0 || row.NeedPropNum <= 0) return 0;
  const auto item = ModelManager::Get<UserBagModel>().GetItemById(row.SpecialPropID);
  const int held = item ? static_cast<int>(item->Num) : 0;
  return row.NeedPropNum > held ? static_cast<int>(ConvertDiamondUtil::ConverWithTechCenter(row.NeedPropNum - held))
                                : 0;
}

// Figures that the harbour has before any research; the research's value adds to them.
struct ResearchBase {
  Msg::TechnologyAttributeType Attribute;
  TableConst Base;
};

// An attribute missing from this list has no base figure, so UnlockedLine shows it with its plain
// message.
constexpr ResearchBase kResearchBases[] = {
    {Msg::TechnologyAttributeType::EtSoldersProductMax, TableConst::TrainingLimit},
    {Msg::TechnologyAttributeType::EtFishProductValue, TableConst::BaseIncomeFish},
    {Msg::TechnologyAttributeType::EtWoodProductValue, TableConst::BaseIncomeWood},
    {Msg::TechnologyAttributeType::EtStoneProductValue, TableConst::BaseIncomeStone},
    {Msg::TechnologyAttributeType::EtIronProductValue, TableConst::BaseIncomeIron},
};

// The Type of a level whose value is cumulative, so that its own gain is the difference from the
// level before.
constexpr int kValueStep = 1;

// The line of an attribute that the research raises. A value step of a figure with a base reads from the figure as
// it stands, base and research together: the barracks trains its base batch before any research.
Markup UnlockedLine(const DRResearchattributes& row, bool finished) {
  const CollegeTechUpgradeFormController::AttributeStr line(row, finished);
  const auto type = static_cast<Msg::TechnologyAttributeType>(row.AttributesID);
  const auto base = std::ranges::find(kResearchBases, type, &ResearchBase::Attribute);
  // A finished research has no step left to announce, so it takes the plain line too, as do other
  // types and attributes without a base.
  if (finished || row.Type != kValueStep || base == std::end(kResearchBases)) return line.ShowMessage.AsMarkup();
  // Relies on the levels of one attribute having consecutive ids in the table. The first level has
  // no predecessor, and its whole value is the step.
  const auto previous = row.AttributesOrder > 1 ? TableMgr::GetDataRow<DRResearchattributes>(row.Id - 1) : nullptr;
  const int step = row.AttributesValue - (previous ? previous->AttributesValue : 0);
  // With a base of 100, a researched value of 30 and levels worth 30 and then 50, the second level
  // reads "130 +20".
  const int now = GetIntConst(base->Base) + ModelManager::Get<CollegeTechAttributeModel>().GetAttributeValue(type);
  return Format("{0} {1}<color=#34A534FF> +{2}</color>"_markup, line.Key, now, step);
}

}  // namespace

// Rows of the conditions

CollegeTechUpgradeFormController::TechCondition::TechCondition(const Handle<SceneObject>& go,
                                                               const CollegeTechUpgradeView::techView& view)
    : GO(go), m_Row(view), m_icon(view.icon) {}

// Fills one condition row. An unmet condition turns the text red and offers the way to it, unless
// this research is already running, when there is nothing left to prepare.
void CollegeTechUpgradeFormController::TechCondition::SetData(const Data& data, const Scope& shown) {
  if (m_Row.Static_Txt)
    m_Row.Static_Txt->SetText(Format("<color=#{1}>{0}</color>"_markup, data.des, data.isAble ? "7B5644" : "B52B2E"));
  if (m_icon && !data.path.empty()) Utility::SetSprite(m_icon, data.path);
  const bool offer = !data.isAble && !data.isUpgrading;
  if (m_Row.Flag_GO) m_Row.Flag_GO->SetActive(offer);
  if (!m_Row.GoTo_Btn) return;
  m_Row.GoTo_Btn->Object().SetActive(offer);
  // Bound through the cell's own scope because cells are filled again on each refresh; a handler
  // from an earlier filling should not answer for the new condition.
  if (!data.isAble && data.GoToBtnClickCallBack) m_Row.GoTo_Btn->OnClick.Add(shown.Bind(data.GoToBtnClickCallBack));
}

// The form

int CollegeTechUpgradeFormController::CalculateUltimaUpgradeTime(int researchTime) {
  return ToInt(static_cast<float>(researchTime) / ModelManager::Get<UserAttr>().GetTechnologySpeedup());
}

void CollegeTechUpgradeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto condition = m_View.tech.Object();
  // The tech element of the view serves as the template of the list's cells. The callback reads
  // m_Conditions by index, so that vector must be complete before the list is shown and must not
  // shrink while cells can still be filled.
  m_ConditionList.Bind(condition->Parent(), condition,
                       {this, [this](ListCell& cell, int index) {
                          CollegeTechUpgradeView::techView view;  // the keys of its copy
                          view.Bind(cell.RC());
                          TechCondition(cell.transform(), view).SetData(m_Conditions.at(index), cell.WhileShown());
                        }});
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
}

void CollegeTechUpgradeFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The five resource rows, each a view of its own type, for this opening.
  const auto addResource = [this](ConditionType type, const auto& row) {
    // The price and the material check look these rows up with at() and have no path for a missing
    // one, so all types in kResourceRows5 must be added before ShowUI runs.
    m_ResourcesConditionsDic[type] = std::make_unique<UpgradeCollegeCondition>(row.Object(), row.Keys);
  };
  addResource(ConditionType::Fish, m_View.fish);
  addResource(ConditionType::Wood, m_View.wood);
  addResource(ConditionType::Stone, m_View.stone);
  addResource(ConditionType::Iron, m_View.iron);
  addResource(ConditionType::Gold, m_View.gold);
  // A research of an earlier opening must not hear this one's close.
  m_UserData.reset();
  const auto param = OpenedWith<Parameters>(userData);
  // Without a parameter there is no research to show, and the window closes before any listener is
  // added.
  if (!param) return Close();
  ShowUI(*param);
  AddEvents();
}

void CollegeTechUpgradeFormController::AddEvents() {
  Scope& open = WhileOpen();
  open.Listen(m_View.upgrade->OnClick, this, &Self::UpgradeClick);
  open.Listen(m_View.upgradenow->OnClick, this, &Self::ImmediatelyUpgradeClick);
  open.Listen(m_View.close->OnClick, this, &Self::ReturnClick);
  open.Listen(m_View.speedUp->OnClick, this, &Self::SpeedUpClick);
  open.Listen(m_View.UpGradeCancel->OnClick, this, &Self::UpGradeCancelClick);
  // These three events change what the window shows: the state of a research, the queue, and what
  // the player holds after a quick purchase.
  open.Subscribe<CollegeTech::EASyncTechnologyState>(this, &Self::RefreshUi);
  open.Subscribe<CollegeTech::EANsTechnologyInQueue>(this, &Self::RefreshUi);
  open.Subscribe<EAQuickBuyClose>(this, &Self::RefreshUi);
}

void CollegeTechUpgradeFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_ResourcesConditionsDic.clear();
  m_ConditionList.Clear();
  m_Conditions.clear();
  // Runs after the rows and conditions are released, so the callback must not count on them.
  // OnOpen has dropped the data of any earlier opening, hence this is the callback of the present
  // one.
  if (m_UserData && m_UserData->CloseCallBack) m_UserData->CloseCallBack();
  m_IsMatch = true;
}

Handle<GuideNodeMgr> CollegeTechUpgradeFormController::GetGuideNodeMgr() { return m_GuideNodeMgr.Get(); }

// Redraws everything from the parameter, so it can be called again at any time while the window is
// open.
void CollegeTechUpgradeFormController::ShowUI(const std::optional<TechUpgradeParam>& param) {
  if (!param) return;
  m_UserData = param;
  m_Id = param->Id;
  const auto row = TableMgr::GetDataRow<DRResearchtree>(m_Id);
  if (!row) return Log::Error("config error for researchtree with id {0}", m_Id);

  m_View.name->SetText(row->ResearchName);
  if (const auto icon = m_View.icon) {
    Utility::SetSprite(icon, AssetUtility::GetCollegeTechIconAsset(row->ResearchIcon));
  }
  ShowResearchBackground(*row, m_View.Bg_Normal, m_View.Bg_Special);
  const bool finished = Model().IsTechFinished(m_Id);
  m_View.MaxLvHide.Object()->SetActive(!finished);
  m_View.MaxLvShow.Object()->SetActive(finished);
  m_View.time.Object()->SetActive(!finished);
  m_View.curTime.Object()->SetActive(!finished);
  CreatAttrInfo(*row, finished);
  CalculatePartDes(*row);
  m_View.time->SetText(Localize("laboratoryText3", TimeText(row->ResearchTime)));
  m_View.curTime->SetText(Localize("laboratoryText4", Format("<color=#{0}>{1}</color>"_markup, "34A534FF",
                                                             TimeText(CalculateUltimaUpgradeTime(row->ResearchTime)))));
  // Must come before ShowConditions: it sets m_isUpgrading, which the condition rows copy to
  // decide whether they offer their button.
  UpdateUpgradingUI();
  ShowConditions(*row);
}

void CollegeTechUpgradeFormController::CreatAttrInfo(const DRResearchtree& row, bool finished) {
  std::vector<Markup> lines;
  for (const auto& attribute : row.attributes) {
    // A type of -1 marks an unused attribute slot.
    if (attribute.AttributesType == -1) continue;
    const auto type = static_cast<EPlayerAttr>(attribute.AttributesType);
    const Markup gain = Format(kGain, StringHelper::GetFormatAttr(type, attribute.AttributesValue));
    const std::string name = AttributeName(attribute.AttributesType);
    if (finished) {
      lines.push_back(name + gain);
    } else {
      // Before completion the line shows the player's present value followed by the gain; once
      // finished, the gain stands alone because the present value already includes it.
      const int current = ModelManager::Get<UserAttr>().GetAttr(type);
      lines.push_back(Format("{0} {1}"_markup, name, StringHelper::GetFormatAttr(type, current)) + gain);
    }
  }
  const auto unlocked = ModelManager::Get<CollegeTechAttributeModel>().GetUnlockAttributes(m_Id);
  const auto des = m_View.des;
  if (lines.empty() && (!unlocked || unlocked->empty())) return des->SetText("");

  Markup text;
  // Each line brings its own leading break, so the text starts with an empty line.
  for (const Markup& line : lines) text += "\n" + line;
  if (unlocked) {
    // Of the levels of one attribute, the highest; in the place where the attribute first came.
    std::vector<int> order;
    std::map<int, const DRResearchattributes*> kept;
    // Levels of attributes 7, 9 and 7 again, with orders 1, 1 and 2, leave the order 7, 9 and keep
    // the second level for 7. The map holds plain pointers into the table, so the rows must stay
    // loaded until the loop below has read them.
    for (const int id : *unlocked) {
      const auto level = TableMgr::GetDataRow<DRResearchattributes>(id);
      if (!level) continue;
      const auto known = kept.find(level->AttributesID);
      if (known == kept.end()) {
        order.push_back(level->AttributesID);
        kept[level->AttributesID] = level.Get();
      } else if (level->AttributesOrder > known->second->AttributesOrder) {
        known->second = level.Get();
      }
    }
    for (const int attribute : order) {
      const Markup line = UnlockedLine(*kept[attribute], finished);
      if (!line.Empty()) text += "\n" + line;
    }
  }
  des->SetText(text);
  des->Object().SetActive(true);
}

void CollegeTechUpgradeFormController::CalculatePartDes(const DRResearchtree& row) {
  int sum = 0;
  for (const auto& attribute : row.attributes) {
    if (attribute.AttributesType == -1) continue;
    sum += ToInt(
        MathHelper::CaclBattlePower(static_cast<EPlayerAttr>(attribute.AttributesType), attribute.AttributesValue));
  }
  if (const auto unlocked = ModelManager::Get<CollegeTechAttributeModel>().GetUnlockAttributes(m_Id)) {
    for (const int id : *unlocked) {
      const auto level = TableMgr::GetDataRow<DRResearchattributes>(id);
      if (!level) continue;
      // Battle power of these levels is cumulative as well, so just the rise over the level before
      // is added. Unlike the description, the sum takes in all unlocked levels: with 120, 200 and
      // 300 for orders 1 to 3, unlocking orders 2 and 3 adds 80 + 100 = 180.
      if (level->Type == 1 && level->AttributesOrder > 1) {
        const auto before = TableMgr::GetDataRow<DRResearchattributes>(id - 1);
        sum += level->Battlepower - (before ? before->Battlepower : 0);
      } else {
        sum += level->Battlepower;
      }
    }
  }
  const auto total = m_View.totalDes;
  total->SetText(Localize("FightPower") + Format(kGain, sum));
  total->Object().SetActive(true);
}

void CollegeTechUpgradeFormController::UpdateUpgradingUI() {
  const auto row = TableMgr::GetDataRow<DRResearchtree>(m_Id);
  if (!row) {
    m_View.MaxLvHide.Object()->SetActive(false);
    m_View.MaxLvShow.Object()->SetActive(true);
    return;
  }
  // The index is negative when no queue works on this research.
  const int queue = Model().FindQueueIdByTech(m_Id);
  if (Model().IsTechFinished(m_Id)) {
    m_View.beforeUpgradeUI.Object()->SetActive(false);
    m_View.upgradedUI.Object()->SetActive(false);
  } else {
    m_isUpgrading = queue >= 0;
    m_View.beforeUpgradeUI.Object()->SetActive(queue < 0);
    m_View.upgradedUI.Object()->SetActive(queue >= 0);
  }

  // Each started minute is paid in full: 130 seconds count as 3 minutes. Missing resources and the
  // special item are added to this further down.
  float price = std::ceil(static_cast<float>(CalculateUltimaUpgradeTime(row->ResearchTime)) / 60) *
                GetFloatConst(TableConst::SpeedUpDiamonds);
  if (row->Resource.size() >= kResourceRows) {
    for (int i = 0; i < kResourceRows; ++i) {
      const ResourceRow& resource = kResourceRows5[i];
      const auto& condition = m_ResourcesConditionsDic.at(resource.Type);
      // The row receives the cheapened need, and its verdict decides whether the resource is short
      // at all. The diamonds for a short one are then reckoned from the table's amount.
      condition->SetData(resource.Type, NeedOf(resource, row->Resource[i]), m_Id);
      if (!condition->CheckConditionEnough()) price += ResourceNeedDiamond(resource, row->Resource[i]);
    }
  }

  const int specialDiamonds = SpecialNeedDiamond(*row);

  if (m_isUpgrading) {
    if (const auto running = queue >= 0 ? Model().GetQueue(queue) : nullptr) {
      // To the tick: whole seconds here would lose a second of the count the moment the clock moves on.
      const double left =
          static_cast<double>(running->EndTimeStamp - ClientCoreTimeHelper::ClientTicks()) / kTicksPerSecond;
      m_View.cdText.Get<CommonTimer>()->StartTimer(std::max(left, 0.0), static_cast<float>(running->TotalTime), 1);
    }
    // A running research has no purchase price, so the coin text and m_IsMatchinDiamond keep their
    // earlier values.
    return;
  }
  price += static_cast<float>(specialDiamonds);
  const auto diamonds = ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond);
  // Exactly enough diamonds will do. ImmediatelyUpgradeClick relies on this flag, so it and the
  // red price always agree.
  m_IsMatchinDiamond = price <= static_cast<float>(diamonds);
  m_View.coin->SetText(Format(
      m_IsMatchinDiamond ? "<color=#7B5644>{0}</color>"_markup : "<color=#FF4040>{0}</color>"_markup, ToInt(price)));
}

void CollegeTechUpgradeFormController::RefreshUi() {
  // A research that has just finished leaves nothing to decide here, so the window closes rather
  // than redrawing.
  if (Contains(Model().NewFinishTechList, m_Id)) return Close();
  ShowUI(m_UserData);
}

bool CollegeTechUpgradeFormController::IsCollegeUpgrading() const {
  return ModelManager::Get<UserCity>().IsBuildingUpgrading(Msg::EBuildingType::BtCollege);
}

// Refuses in a fixed order, and the first obstacle gives the message: the college being rebuilt,
// no free queue, then unmet research or materials. Diamonds play no part here.
void CollegeTechUpgradeFormController::UpgradeClick() {
  if (IsCollegeUpgrading()) return ErrorCodeManager::ShowMessage(ErrorCode::ErrCantUpgradeTechnologyByCollege);
  if (!Model().HasIdelQueue()) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotHaveQueue);
  if (!m_IsMatch || !m_IsMatchinMaterial) return ErrorCodeManager::ShowMessage(ErrorCode::ErrCollegeTech);
  CollegeTech::TechnologyUpgrade(m_Id, false);
  // The player goes back to the harbour, where the queue shows the research.
  UIExtension::CloseUIForm(UIFormId::CollegeTechTree);
  Close();
}

// The shortfall in resources and the special item is in the price.
void CollegeTechUpgradeFormController::ImmediatelyUpgradeClick() {
  if (IsCollegeUpgrading()) return ErrorCodeManager::ShowMessage(ErrorCode::ErrCantUpgradeTechnologyByCollege);
  if (!m_IsMatch) return ErrorCodeManager::ShowMessage(ErrorCode::ErrCollegeTech);
  if (!m_IsMatchinDiamond) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  CollegeTech::TechnologyUpgrade(m_Id, true);
}

void CollegeTechUpgradeFormController::OpenSpeedUpCommon() {
  const int index = Model().FindQueueIdByTech(m_Id);
  const auto queue = index == -1 ? nullptr : Model().GetQueue(index);
  // The research can end between drawing the button and the click; there is then no time left to
  // shorten.
  if (!queue || queue->GetRemainedTime() <= 0) return;
  // Copied for the callback, which may run after m_Id has moved on to another research.
  const int techId = m_Id;
  const Markup title = Localize("ResearchAcceleration");
  UIExtension::OpenUIForm(UIFormId::SpeedUpCommon,
                          SpeedUpParameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuTechnology,
                                            .Title = title,
                                            .DiaMondPrice = GetIntConst(TableConst::SpeedUpDiamonds),
                                            .RemainingTime = queue->GetRemainedTime(),
                                            .TotalTime = queue->TotalTime,
                                            .MarchId = m_Id,
                                            .OnClickSpeedUp = {this,
                                                               [this, techId] {
                                                                 Close();
                                                                 Model().ImmediatelyUpgradeTechnology(techId);
                                                               }},
                                            .SpeedUpName = title});
}

void CollegeTechUpgradeFormController::UpGradeCancelClick() {
  // Nothing is cancelled yet; that happens in TechnologyUpgradeCancel once the player confirms.
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("laboratoryText5"), Localize("UpgradeCancellationDes1"),
                                            Action(this, &Self::TechnologyUpgradeCancel)));
}

// The research may have ended while the question was open.
void CollegeTechUpgradeFormController::TechnologyUpgradeCancel() {
  if (Model().FindQueueIdByTech(m_Id) != -1) CollegeTech::TechnologyUpgradeCancel(m_Id);
}

// The condition panel

void CollegeTechUpgradeFormController::ShowConditions(const DRResearchtree& row) {
  if (row.Resource.size() < kResourceRows) {
    return Log::Error("tech conditon count error : count {0}", row.Resource.size());
  }
  RefreshUpgradeQueueCondition();
  bool material = true;
  for (int i = 0; i < kResourceRows; ++i) {
    const ResourceRow& resource = kResourceRows5[i];
    // The call stands left of the && on purpose: the other way round, the first missing resource
    // would stop the remaining rows from being filled. The loop over earlier researches does the
    // same.
    material = SetMaterialData(resource.Type, NeedOf(resource, row.Resource[i])) && material;
  }
  m_IsMatchinMaterial = material;
  m_Conditions.clear();
  m_IsMatch = true;
  for (const int earlier : row.PreResearch) {
    // Entries of zero or less are empty slots and set no condition.
    if (earlier <= 0) continue;
    m_IsMatch = ShowTechCondition(earlier) && m_IsMatch;
  }
  if (row.SpecialPropID > 0 && row.NeedPropNum > 0) {
    // The special item counts as material, not as a prerequisite. Lacking it blocks the ordinary
    // start but not the instant one, whose price includes it.
    m_IsMatchinMaterial = ShowSpecialPropCondition(row.SpecialPropID, row.NeedPropNum) && m_IsMatchinMaterial;
  }
  m_ConditionList.Show(CountOf(m_Conditions));
}

// Shows one resource row and tells whether the player has enough. A resource that is not needed
// hides its row and counts as met.
bool CollegeTechUpgradeFormController::SetMaterialData(ConditionType conditionType, int count) {
  const auto& condition = m_ResourcesConditionsDic.at(conditionType);
  condition->Target->SetActive(count > 0);
  if (count < 1) return true;
  condition->SetData(conditionType, count, m_Id);
  return condition->CheckConditionEnough();
}

bool CollegeTechUpgradeFormController::ShowTechCondition(int techId) {
  const bool result = Model().IsTechFinished(techId);
  const auto row = TableMgr::GetDataRow<DRResearchtree>(techId);
  if (!row) {
    Log::Error("DRResearchtree.xml config error :  condition id {0}", techId);
    // A required research that the table lacks counts as unmet, so a broken entry blocks the start
    // instead of letting it through.
    return false;
  }
  m_Conditions.push_back({.isAble = result,
                          .isUpgrading = m_isUpgrading,
                          .des = row->ResearchName.GetString(),
                          .path = AssetUtility::GetCollegeTechIconAsset(row->ResearchIcon),
                          .GoToBtnClickCallBack = {this, [this, techId] { GoToTech(techId); }}});
  return result;
}

// The tree leads the player to the research that is missing.
void CollegeTechUpgradeFormController::GoToTech(int techId) {
  CollegeTechTreeFormController::EAGuideTouchTechEntry::Fire({.techId = techId});
  Close();
}

bool CollegeTechUpgradeFormController::ShowSpecialPropCondition(int propId, int num) {
  const auto item = ModelManager::Get<UserBagModel>().GetItemById(propId);
  const int held = item ? static_cast<int>(item->Num) : 0;
  const auto row = TableMgr::GetDataRow<DRSlgprop>(propId);
  if (!row) {
    Log::Error("DRSlgprop.xml config error :  condition id {0}", propId);
    return false;
  }
  const bool result = held >= num;
  // The text shows held against needed, such as 12/20 after the item's name. Its button leads to
  // the dungeon rather than to the tree.
  m_Conditions.push_back({.isAble = result,
                          .isUpgrading = m_isUpgrading,
                          .des = Format("{0}：{1}/{2}", row->Name.GetString(), held, num),
                          .path = AssetUtility::GetSlgPropIconAsset(row->Texture),
                          .GoToBtnClickCallBack = {this, &Self::GoToDungeon}});
  return result;
}

void CollegeTechUpgradeFormController::GoToDungeon() {
  // This window stays open behind the dungeon's details and closes when that screen runs the
  // action.
  UIExtension::OpenUIForm(UIFormId::PveDetailInfo,
                          OpenDetailInfoParam{.InstanceId = kSpecialItemDungeon, .action = {this, &Self::Close}});
}

// The queue has no row of its own among the conditions; UpgradeClick reports a missing free queue
// instead.
void CollegeTechUpgradeFormController::RefreshUpgradeQueueCondition() {
  if (const auto condition = m_View.cdCondition.Object()) condition->SetActive(false);
}

// The tutorial shows a research part-way done: "…TechUpgrade_<id>_<seconds gone>".
void CollegeTechUpgradeFormController::OnGuideEnter(const std::string& evt) {
  if (evt.find("TechUpgrade") == std::string::npos) return;
  const std::vector<std::string> pieces = Split(evt, '_');
  // The id and the seconds are the third and fourth pieces, so something must stand before the
  // first underscore: "guide_TechUpgrade_105_30" means research 105 with 30 seconds gone. Events
  // with fewer pieces or unreadable numbers are ignored.
  if (pieces.size() < 4) return;
  const auto techId = TryParse<int>(pieces[2]);
  const auto seconds = TryParse<float>(pieces[3]);
  if (techId && seconds) SetGuideDownTimer(*techId, *seconds);
}

void CollegeTechUpgradeFormController::SetGuideDownTimer(int techId, float seconds) {
  const auto row = TableMgr::GetDataRow<DRResearchtree>(techId);
  if (!row) return Log::Error("config error for researchtree with id {0}", techId);
  const auto total = static_cast<float>(row->ResearchTime);
  // For a research of 600 seconds with 150 gone, the timer is set to 450 of 600. It is stopped at
  // once so that the count stands still during the tutorial. The table's time is used, without the
  // player's speed-up.
  m_View.cdText.Get<CommonTimer>()->StartTimer(total - seconds, total, 1);
  m_View.cdText.Get<CommonTimer>()->StopTimer();
}

}  // namespace velmora
