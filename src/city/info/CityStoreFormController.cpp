/*
 * Shows, for four resources, how much of the stock the warehouse protects, as a bar and a pair of
 * figures, and opens a table of levels on request. RefleshUI draws everything anew from
 * CityFormHelper whenever currency or attributes change. The info button first loads a row
 * template, then OpenMoreInfo passes it to the general level table along with the row type and the
 * function that fills a row. The order of kResources ties bars, texts and table columns together.
 */
#include "city/info/CityStoreFormController.h"

#include "city/forms/BuildingWatch.h"
#include "city/forms/CityFormHelper.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messages/Building.h"
#include "messages/Player.h"
#include "models/player/UserAttr.h"
#include "models/player/UserCurrency.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/city/Info.h"

namespace velmora {
namespace {

using enum Msg::EMoneyType;

constexpr Msg::EBuildingType kBuilding = Msg::EBuildingType::BtWarehouse;
// In the order of the bars and the columns.
constexpr std::array kResources{MtFish, MtWood, MtStone, MtIron};

}  // namespace

// A new row starts with texts; SetAsFirstRow later turns the header row to pictures.
void CityStoreFormController::Row::Init(const Handle<SceneObject>& go) {
  CityMoreInfoFormController::Row::Init(go);
  ShowPictures(false);
}

// Also turns a row back from pictures to texts. Columns count from 0 here but the template's
// elements from 1, so texts[0] goes to Text1.
void CityStoreFormController::Row::Setup(const std::array<std::string, DATA_NUM>& texts) {
  ShowPictures(false);
  for (int column = 0; column < DATA_NUM; ++column) Cell(Format("Text{0}", column + 1))->SetText(texts[column]);
}

// Each column has both an ImageN and a TextN, and exactly one of the two is active.
void CityStoreFormController::Row::ShowPictures(bool pictures) {
  for (int column = 1; column <= DATA_NUM; ++column) {
    gameObject->FindDescendant(Format("Image{0}", column))->SetActive(pictures);
    gameObject->FindDescendant(Format("Text{0}", column))->SetActive(!pictures);
  }
}

void CityStoreFormController::OnInit(const UserData& userData, UIForm& form) {
  BuildingFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &CityStoreFormController::Close);
  m_View.InfoBtn->OnClick.Add(this, [this] {
    LoadRowTemplate("RowStore", {this, &CityStoreFormController::OpenMoreInfo});
  });
}

void CityStoreFormController::OnOpen(const UserData& userData) {
  BuildingFormController::OnOpen(userData);
  ShowBuilding(kBuilding, CloseOnQueue::AnyBuilding);
  // The bars stand for what is in store, which production and spending change while the form is open.
  WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &CityStoreFormController::RefleshUI);
  WhileOpen().Subscribe<UserAttr::EAUpdate>(this, &CityStoreFormController::RefleshUI);
}

void CityStoreFormController::RefleshUI() {
  Show("LevelText", Localize("SlgBuildingNameGrade", Level()));
  for (size_t i = 0; i < kResources.size(); ++i) {
    const int64_t stock = CityFormHelper::Stock(kResources[i]);
    // Protection can exceed the stock, so it is cut to what is there. With 5000 protected, a stock
    // of 3000 gives 3000 of 3000 and a full bar, while a stock of 12000 gives 5000 of 12000 and a
    // bar filled to about 0.42.
    const int64_t safe = std::min<int64_t>(CityFormHelper::ProtectedAmount(kResources[i]), stock);
    // An empty store gives an empty bar instead of a division by zero.
    RC().Get<Image>(Format("SlidImage{0}", i + 1))
        ->SetFillAmount(stock > 0 ? static_cast<float>(safe) / static_cast<float>(stock) : 0);
    Show(Format("Text{0}", i + 1),
         Format("{0}/{1}", NumberFormatUtils::FormatNum2String(safe), NumberFormatUtils::FormatNum2String(stock)));
  }
}

CityMoreInfoParam CityStoreFormController::MoreInfo(const Ref<Prefab>& rowTemplate) {
  // No table says what other levels protect, so only the present one has figures.
  const auto setupRow = [](CityMoreInfoFormController::Row& row, int index) {
    // The row index is the level it stands for: at level 7 only row 7 is filled. The level is read
    // when the row is set up, not when the table is asked for.
    if (index != CityFormHelper::BuildingLevel(kBuilding)) return;
    std::array<std::string, Row::DATA_NUM> amounts;
    // DATA_NUM sets the size of amounts and kResources is read by the same index, so a new
    // resource needs both to grow.
    for (size_t i = 0; i < amounts.size(); ++i)
      amounts[i] = NumberFormatUtils::FormatNum2String(CityFormHelper::ProtectedAmount(kResources[i]));
    // The cast holds because m_RowType below has the table make its rows as this Row; the two must
    // change together.
    static_cast<Row&>(row).Setup(amounts);
  };
  return {.m_temp = rowTemplate,
          .m_type = kBuilding,
          .m_RowType = &CityMoreInfoFormController::RowType<Row>,
          .m_SetupAction = setupRow};
}

void CityStoreFormController::OpenMoreInfo(const Ref<Prefab>& rowTemplate) {
  UIExtension::OpenUIForm(UIFormId::CityMoreInfo, MoreInfo(rowTemplate));
}

}  // namespace velmora
