/*
 * Opens, fills and places the tip box for an item. A table type and id are resolved to a title, a
 * description and a star count, which travel as TipsParameters to the form; OnOpen writes them
 * into the view and then moves the box beside the finger. The box's position is computed by
 * PlaceBox from plain sizes and points, so it can be worked out without any live objects.
 */
#include "panels/items/CommonItemTipsFormController.h"

#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRPartsappointattribute.h"
#include "data/rows/DRPartsattributelibrary.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIExtension.h"
#include "ui/ids/panels/Items.h"

namespace velmora {
namespace {

using Self = CommonItemTipsFormController;

// The empty space between the finger and the nearest horizontal edge of the box.
constexpr float kGapToFinger = 50;
// How far the box extends past the finger on the side away from the middle, unless the area's edge
// pushes it inwards.
constexpr float kReachBeyondFinger = 80;

enum AttributeDataType { kWholeNumber = 1, kThousandths };

// Thousandths are divided as floats, since integer division would drop the fraction: 125 becomes
// 0.125 and is formatted as a percentage with two decimals. An unknown data type gives an empty
// value.
std::string FormatValue(int dataType, int value) {
  if (dataType == kThousandths) return Format("{0:P2}", static_cast<float>(value) / 1000);
  return dataType == kWholeNumber ? std::to_string(value) : "";
}

Markup DescribeAttributes(const DRPartsappointattribute& row) {
  Markup text;
  // The row states how many attributes count, but the group may hold fewer entries, so the smaller
  // number ends the loop.
  for (int index = 0; index < std::min<int>(row.AttributesNum, row.attributesGroup.size()); ++index) {
    const auto& entry = row.attributesGroup[index];
    const auto attribute = TableMgr::GetDataRow<DRPartsattributelibrary>(entry.Attributes);
    if (!attribute) continue;
    if (index > 0) text += ", ";
    text += Localize("ProTipDesc2", attribute->AttributesDis,
                     FormatValue(attribute->AttributesDataType, entry.AttributesValue));
  }
  return text;
}

// A part without an attribute row still gets its tip, with the name and level as title, no
// description and no stars.
void OpenForPart(const DRPartsown& part) {
  const Markup title = Format("{0} Lv.{1}"_markup, part.Name, part.Level);
  const auto attributes = TableMgr::FindDataRow<DRPartsappointattribute>(part.PartsAttributes);
  Self::OpenTipsUI(title, attributes ? DescribeAttributes(*attributes) : Markup(), attributes ? attributes->Star : 0);
}

void OpenForHero(const DRMainhero& hero) {
  if (const auto avatar = TableMgr::GetDataRow<DRAvatarcards>(hero.Avatarid))
    Self::OpenTipsUI(avatar->Name, avatar->Des);
}

}  // namespace

void CommonItemTipsFormController::OpenTipsUI(ItemTableType tableType, int tableId) {
  switch (tableType) {
    case ItemTableType::DRSlgcurrency:
      if (const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(tableId))
        OpenTipsUI(currency->Name, currency->Desc);
      return;
    case ItemTableType::DRSlgprop:
      if (const auto item = TableMgr::GetDataRow<DRSlgprop>(tableId)) OpenTipsUI(item->Name, item->Des);
      return;
    case ItemTableType::DRMainhero:
      if (const auto hero = TableMgr::GetDataRow<DRMainhero>(tableId)) OpenForHero(*hero);
      return;
    case ItemTableType::DRPart:
      if (const auto part = TableMgr::GetDataRow<DRPartsown>(tableId)) OpenForPart(*part);
      return;
    default: Log::Error("Does not contain this type, type :{0} ", static_cast<int>(tableType));
  }
}

void CommonItemTipsFormController::OpenTipsUI(ShownText title, ShownText description, int starNum) {
  UIExtension::OpenUIForm(UIFormId::CommonItemTips, TipsParameters{std::move(title), std::move(description), starNum});
}

void CommonItemTipsFormController::CloseTipsUI() { UIExtension::CloseUIForm(UIFormId::CommonItemTips); }

// With an area of 1000 by 600, a box of 400 by 200 and a touch at (100, 300), rise is 150 and
// reach is 120, so the centre is (220, 450). The box then spans 20 to 420 across and 350 to 550
// upwards.
Vector2 CommonItemTipsFormController::PlaceBox(Vector2 touch, Vector2 box, Vector2 area) {
  const float rise = box.y / 2 + kGapToFinger;
  const float reach = box.x / 2 - kReachBeyondFinger;
  // The clamp keeps the outer edge of the box inside the area: in the same example a touch at x
  // 950 would give 830, which is cut to 800 so that the box ends at 1000.
  const float x =
      touch.x <= area.x / 2 ? std::max(touch.x + reach, box.x / 2) : std::min(touch.x - reach, area.x - box.x / 2);
  // Twice the rise is the box's height plus a gap below and a gap above it. If that does not fit
  // over the finger, the box goes below: at touch height 301 the sum is 601, more than 600, and
  // the centre drops to 151.
  return {x, area.y < touch.y + 2 * rise ? touch.y - rise : touch.y + rise};
}

void CommonItemTipsFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_DetailsTrans = m_View.DetailsTrans.Get<RectTransform>();
  m_Stars.Bind(m_View.StarParent, m_View.Star.Object(), {});
  Object()->GetComponent<Canvas>()->SetSortingLayer("Tips");
}

void CommonItemTipsFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // A tip is about the item under the finger: without one it has nothing to say.
  const auto tip = OpenedWith<TipsParameters>(userData);
  if (!tip) return Close();
  m_View.TipsTitle->SetText(tip->Title.Empty() ? ShownText(Localize("UIPrefabPopupDynamicTitle")) : tip->Title);
  m_View.TipsDes->SetText(tip->Description);
  ShowStars(tip->StarNum);
  MoveToFinger();
}

void CommonItemTipsFormController::ShowStars(int count) {
  m_View.StarParent->SetActive(count > 0);
  m_Stars.Show(count);
}

void CommonItemTipsFormController::MoveToFinger() {
  const Vector2 finger = Input::TouchCount() > 0 ? Input::Touches().front().Position : Vector2(0, 0);
  const auto area = Object()->GetComponent<RectTransform>();
  // Local points are measured from the pivot, while PlaceBox counts from the bottom-left corner.
  // Subtracting this corner converts them: with a centred pivot and a size of 1000 by 600 it is
  // (-500, -300), so local (-400, 0) becomes (100, 300). A failed conversion falls back to the
  // corner itself, which is (0, 0).
  const Vector2 corner = -area->Pivot() * area->Size();
  const Vector2 touch = area->ScreenToLocal(finger).value_or(corner) - corner;
  m_DetailsTrans->SetAnchoredPosition(PlaceBox(touch, m_DetailsTrans->Size(), area->Size()));
}

CommonItemTipsFormController::Parameters CommonItemTipsFormController::Sample() {
  return TipsParameters{"Crate of Fish", FormControllerRegistry::kLongSampleText, 3};
}

}  // namespace velmora
