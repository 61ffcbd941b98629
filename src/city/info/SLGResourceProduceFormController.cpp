/*
 * Shows what a resource building yields: its hourly rate, the player's bonus, the amount made
 * since the last collection and the amount the warehouse protects. OutputOf gathers the rates for
 * a building type, and ShowOutput turns them and the elapsed seconds into texts. ShowBuilding sets
 * the building before SelectPosition uses it to place the frame and redirect the upgrade button.
 * The output is computed from client data at each drawing, so the figures move on only when
 * something calls ShowOutput again.
 */
#include "city/info/SLGResourceProduceFormController.h"

#include <limits>

#include "base/Numeric.h"
#include "city/forms/BuildingWatch.h"
#include "city/forms/CityFormHelper.h"
#include "city/harbour/BuildingLevelUpButton.h"
#include "city/info/CityMoreInfoFormController.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Building.h"
#include "messages/College.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserAttr.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/items/SLGItemHelper.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/city/Info.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

using Msg::EBuildingType;

constexpr int kPositions = 4;
constexpr int kLevelCards = 3;
constexpr float kSecondsPerHour = 3600;

// The defaults describe a building without output: nothing made, a neutral factor and nothing
// protected.
struct Output {
  // The rate before the player's factor is applied.
  int PerHour = 0;
  // From the player's attributes.
  float Factor = 1;
  // Taken from CityFormHelper for the building's resource; it is not an hourly figure.
  int Protected = 0;
};

// Picks the constant, research attribute, player factor and resource that belong to one building
// type. A type outside the four cases gets the default Output, so the form shows zeros for it.
Output OutputOf(EBuildingType building) {
  using enum Msg::EMoneyType;
  using enum Msg::TechnologyAttributeType;
  const auto output = [](Msg::EMoneyType money, TableConst income, Msg::TechnologyAttributeType research,
                         float factor) {
    // Research adds to the base before the factor multiplies: a base of 900 and a research value
    // of 100 make PerHour 1000. The factor is kept apart, because the form shows the rate both
    // with and without it.
    return Output{GetIntConst(income) + CollegeTechMgr::GetAttributeValue(research), factor,
                  CityFormHelper::ProtectedAmount(money)};
  };
  const auto& player = ModelManager::Get<UserAttr>();
  switch (building) {
    case EBuildingType::BtIron:
      return output(MtIron, TableConst::BaseIncomeIron, EtIronProductValue, player.GetIronProduceAdd());
    case EBuildingType::BtStone:
      return output(MtStone, TableConst::BaseIncomeStone, EtStoneProductValue, player.GetStoneProduceAdd());
    case EBuildingType::BtSawmill:
      return output(MtWood, TableConst::BaseIncomeWood, EtWoodProductValue, player.GetWoodProduceAdd());
    case EBuildingType::BtFishingfactory:
      return output(MtFish, TableConst::BaseIncomeFish, EtFishProductValue, player.GetFoodProduceAdd());
    default: return {};
  }
}

// 0 when the server has not told of a collection.
int SecondsSinceCollected(EBuildingType building) {
  const auto record = ModelManager::Get<UserCity>().GetResBuilding(building);
  if (!record || record->LastCollectTime == 0) return 0;
  // A client clock behind the collection time would give a negative span, which becomes 0. The
  // upper bound keeps a very long span within int before the cast.
  return static_cast<int>(std::clamp<int64_t>(
      TimeHelper::ToSeconds(TimeHelper::ClientTicks() - record->LastCollectTime), 0, std::numeric_limits<int>::max()));
}

// The result can be null, and both callers test it before reading a name or picture.
Ptr<const DRBuildingsurface> SurfaceOf(EBuildingType building, int level) {
  return TableMgr::GetDataRow<DRBuildingsurface>(SLGItemHelper::GetBuildingTableIdByLevel(building, level));
}

Markup Figure(int64_t amount) {
  return Format("<color=#7b5644>{0}</color>"_markup, NumberFormatUtils::FormatNum2String(amount));
}
Markup Line(std::string_view labelKey, int64_t amount) {
  return Format("{0}：{1}"_markup, Localize(labelKey), Figure(amount));
}

void ShowAddNotice() {
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("UIPrefabPopupDynamicTitle"),
                                                               Localize("UiSupplement_3"), Action()));
}

}  // namespace

SLGResourceProduceFormController::Parameters SLGResourceProduceFormController::Sample() {
  return Msg::EBuildingType::BtFishingfactory;
}

void SLGResourceProduceFormController::OnInit(const UserData& userData, UIForm& form) {
  BuildingFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // The position is captured by value, so each button keeps its own number from 1 to 4 after the
  // loop has moved on.
  for (int position = 1; position <= kPositions; ++position)
    RC().Get<CommonButton>(Format("Level{0}", position))->OnClick.Add(this, [this, position] {
      SelectPosition(position);
    });
  m_View.Close_Btn->OnClick.Add(this, &Self::Close);
  m_View.ResourceLevelAdd_Btn->OnClick.Add(&ShowAddNotice);
  m_View.Details_Btn->OnClick.Add(this, [this] { LoadRowTemplate("StaffInfoRow", {this, &Self::OpenDetails}); });
}

void SLGResourceProduceFormController::OnOpen(const UserData& userData) {
  BuildingFormController::OnOpen(userData);
  ShowBuilding(OpenedWith(userData, EBuildingType::BtFishingfactory), CloseOnQueue::ThisBuilding);
  // Another building's level can change what the warehouse keeps safe.
  using LevelUp = WorldEvents::EABuildingLevelUp;
  // This subscription redraws only for level-ups of other buildings; one of the shown building is
  // filtered out.
  WhileOpen().Subscribe<LevelUp>(this, [this](const LevelUp& event) {
    if (event.Type != EnumValue(Building())) RefleshUI();
  });
  // Each opening starts at the first position, whatever was selected before. It has to follow
  // ShowBuilding, because SelectPosition passes Building() to the upgrade button.
  SelectPosition(1);
}

void SLGResourceProduceFormController::RefleshUI() {
  Show("LevelText", Format("Lv.{0}", Level()));
  Show("ResourceLevel_Txt", Localize("SlgBuildingNameGrade", Level()));
  ShowSurface();
  ShowOutput();
}

void SLGResourceProduceFormController::ShowSurface() {
  const auto surface = SurfaceOf(Building(), Level());
  // Only the names and pictures are skipped; RefleshUI still goes on to ShowOutput.
  if (!surface) return;
  // The level cards' keys carry the card's number in their middle, which makes no run of the view.
  for (int card = 1; card <= kLevelCards; ++card) {
    Show(Format("ResourceLevel{0}_Txt", card), surface->Buildingname);
    Utility::SetSprite(RC().Get<Image>(Format("ResourceLevel{0}_Img", card)),
                       AssetUtility::GetSlgPropIconAsset(surface->ArtResources));
  }
  // These small icons all come from Iconname, while the level cards above use ArtResources of the
  // same row.
  for (const auto& icon : {m_View.ResourceLevel_Img, m_View.ResourceProduce_Img, m_View.ResourceCurrentProcude_Img,
                           m_View.ResourceTotalProduce_Img, m_View.ResourceTotalCapacity_Img,
                           m_View.ResourceCurrentProduce_Img, m_View.TotalOutput_Img})
    Utility::SetSprite(icon, AssetUtility::GetSlgPropIconAsset(surface->Iconname));
}

void SLGResourceProduceFormController::ShowOutput() {
  const Output output = OutputOf(Building());
  const int seconds = SecondsSinceCollected(Building());
  // The building yields with the player's production bonus, so what it has made since the last collection grows at
  // the hourly output shown below it, not at the bare rate.
  const int withBonus = ToInt(output.Factor * static_cast<float>(output.PerHour));
  const int64_t produced = ToLong(static_cast<float>(withBonus) / kSecondsPerHour * static_cast<float>(seconds));
  // The title takes its name from the first level's row, so it does not depend on the present
  // level, unlike the names on the level cards. Without that row the name is empty and the figures
  // are still shown.
  const auto firstLevel = SurfaceOf(Building(), 1);
  const std::string name = firstLevel ? firstLevel->Buildingname.Val() : "";

  Show("Title_Txt", name);
  Show("TotalOutput_Txt", Localize("ResourceDisplay_1", name, NumberFormatUtils::FormatNum2String(output.PerHour)));
  // The rate without the player's factor, as in the line above; ResourceProduce_Txt further down
  // has it with the factor.
  Show("ResourceTotalProduce_Txt", Line("ResourceProduceTips_1", output.PerHour) + "/h");
  Show("ResourceTotalCapacity_Txt", Localize("UiSupplement_2") + Figure(output.Protected));
  Show("ResourceCurrentProduce_Txt", Line("ResourceProduceTips_3", produced));

  Show("ResourceProduce_Txt", Line("ResourceProduceTips_4", withBonus) + Localize("UiSupplement_1"));
  // Not a repeat of the earlier line: ResourceCurrentProcude_Txt and ResourceCurrentProduce_Txt
  // are two elements, and both show the same amount.
  Show("ResourceCurrentProcude_Txt", Line("ResourceProduceTips_3", produced));
  Show("LastTime_Txt", CityFormHelper::Duration(seconds));
}

// The position must be from 1 to 4, as it names one of the Level buttons. It is stored because
// OpenDetails passes it on to the table of levels.
void SLGResourceProduceFormController::SelectPosition(int position) {
  m_CurrentSelectPosIndex = position;
  // With false the frame keeps its local placement, so it sits on the new button just as it sat on
  // the last.
  m_View.SelectFrame.Object()->SetParent(RC().Get(Format("Level{0}", position)), false);
  // The upgrade button counts positions from 0, so position 1 is passed as 0.
  LevelUpButton().RedirectBuildingType(Building(), position - 1);
  ShowOutput();
}

// Row 0 is the header and gets the column's title. The row whose index equals the present level
// gets the hourly rate without the factor, and the others are left as they are. Level and rate are
// read when each row is set up.
void SLGResourceProduceFormController::OpenDetails(const Ref<Prefab>& rowTemplate) {
  const auto setupRow = [this](CityMoreInfoFormController::Row& row, int index) {
    if (index == 0) row.Cell("Text1")->SetText(Localize("ResourceRoom_1"));
    if (index == Level()) row.Cell("Text1")->SetText(NumberFormatUtils::FormatNum2String(OutputOf(Building()).PerHour));
  };
  // The table also takes the position from 0, like the upgrade button.
  UIExtension::OpenUIForm(UIFormId::CityMoreInfo,
                          CityMoreInfoFormController::Param{.m_temp = rowTemplate,
                                                            .m_type = Building(),
                                                            .CanProduceBuildingsPos = m_CurrentSelectPosIndex - 1,
                                                            .m_SetupAction = {this, setupRow}});
}

}  // namespace velmora
