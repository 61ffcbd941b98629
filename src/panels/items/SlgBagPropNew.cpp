/*
 * Draws a cell for an item, a currency, a hero or a part, and handles its click, long press and
 * release. Setup first resets what an earlier use may have left, then lets the goods type choose
 * the drawing method. Those methods combine a few helpers for background, picture and grade. The
 * optional m_Param links drawing and input: it holds the id for the tip and the click action, and
 * without it the cell does not react.
 */
#include "panels/items/SlgBagPropNew.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRPartsappointattribute.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "messages/Item.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/items/CommonItemTipsFormController.h"

namespace velmora {
namespace {

constexpr int kCurrencyGrade = 4;
constexpr int kPlainPartGrade = 1;

// Goods without a case of their own are looked up as items, matching the default branch in Setup.
CommonItemTipsFormController::ItemTableType TableOf(LootGoodsType goods) {
  using enum CommonItemTipsFormController::ItemTableType;
  switch (goods) {
    case LootGoodsType::Money: return DRSlgcurrency;
    case LootGoodsType::Slghero: return DRMainhero;
    case LootGoodsType::Part: return DRPart;
    default: return DRSlgprop;
  }
}

Ptr<const DRAvatarcards> AvatarOf(const DRMainhero& hero) {
  const auto avatar = TableMgr::FindDataRow<DRAvatarcards>(hero.Avatarid);
  if (!avatar) Log::Error("avatarData == null drHero.Avatarid = {0} drHero.Id = {1}.", hero.Avatarid, hero.Id);
  return avatar;
}

}  // namespace

// Appends the cells after the children that the parent already has. Each callback carries its own
// index, fixed in advance: with two children present, three new cells go to 2, 3 and 4, in the
// order of the list.
void SlgBagPropNew::Fill(Scope& scope, const Handle<SceneObject>& parent, const std::vector<Param>& cells) {
  int index = parent->ChildCount();
  for (const Param& param : cells) {
    Pop<SlgBagPropNew>(scope, param,
                       {&scope, [parent, index](SlgBagPropNew& cell) { cell.InsertInto(parent, index); }});
    ++index;
  }
}

void SlgBagPropNew::Init() {
  m_View.Bind(RC());
  m_View.BG->OnClick.Add(this, &SlgBagPropNew::OnClick);
  m_View.BG->onLongPress.Add(this, &SlgBagPropNew::OnLongPress);
  m_View.BG->onPressUp.Add(this, &SlgBagPropNew::OnPressUp);
}

void SlgBagPropNew::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  if (const auto param = SetupWith<Param>(userData)) m_Param = *param;
  // The reset runs with or without parameters, because a cell may be set up empty and filled later
  // by a direct call, as the shop row does.
  SetCount(m_Param ? m_Param->Num : 0);
  SetGray(false);
  HidePictures();
  ShowName(false);
  m_View.NewTag->SetActive(m_Param && m_Param->New);
  m_View.Name->SetText("");
  m_View.ExtText->SetText("");
  if (!m_Param) return;
  // The name can be switched on by the parameters for items only; the other kinds start with it
  // hidden.
  switch (m_Param->GoodsType) {
    case LootGoodsType::Slghero: return SetHeroInfo(m_Param->Id, false);
    case LootGoodsType::Money: return SetMoneyInfo(m_Param->Id, false);
    case LootGoodsType::Part: return SetPartInfo(m_Param->Id, false);
    default: return SetSlgPropBaseInfo(m_Param->Id, m_Param->isShowName, true);
  }
}

void SlgBagPropNew::Recycle() {
  // A list that refreshes under the finger would leave the tip behind.
  OnPressUp();
  // Setup assigns parameters only when it receives some, so without this reset an empty setup
  // would keep the former goods and their click action.
  m_Param.reset();
  UIEntityBase::Recycle();
}

// May be called on a cell that is already filled, hence it clears the pictures itself. An id
// without a row returns before that and leaves the drawing as it was.
void SlgBagPropNew::SetSlgPropBaseInfo(int tableId, bool isShowName, bool bShowTips) {
  // Keeps the tip, the click and the get effect in step with the item that is drawn.
  if (m_Param) m_Param->Id = tableId;
  const auto item = TableMgr::GetDataRow<DRSlgprop>(tableId);
  if (!item) return;
  HidePictures();
  m_View.ExtText->SetText(item->Quantity);
  m_View.Name->SetText(item->Name);
  ShowName(isShowName);
  const std::string icon = AssetUtility::GetSlgPropIconAsset(item->Texture);
  // A hero fragment is drawn as a portrait and takes its grade from the hero it belongs to; other
  // items use the grade in their own row.
  if (static_cast<Msg::EItemType>(item->Type) == Msg::EItemType::ItHeroPatch) {
    ShowPortrait(icon);
    ShowGradeOfFragment(tableId);
  } else {
    ShowFramed(icon, item->Grade);
  }
  // Creates parameters only for a cell that has none, so a list's own parameters, with their count
  // and action, are not overwritten.
  if (bShowTips && !m_Param) m_Param = Param{.Id = tableId};
}

void SlgBagPropNew::SetHeroInfo(int tableId, bool isShowName) {
  const auto hero = TableMgr::GetDataRow<DRMainhero>(tableId);
  const auto avatar = hero ? AvatarOf(*hero) : nullptr;
  // A missing hero or avatar row leaves the cell unchanged; only the avatar is reported in the
  // log.
  if (!avatar) return;
  // The hero is drawn as the hero list draws it, by its figure: the head picture is only a symbol on a medal.
  ShowPortrait(AssetUtility::GetHeroIconAsset(avatar->Texture));
  ShowHeroGrade(avatar->Grade);
  m_View.Name->SetText(avatar->Name);
  ShowName(isShowName);
}

void SlgBagPropNew::SetMoneyInfo(int tableId, bool isShowName) {
  const auto currency = TableMgr::GetDataRow<DRSlgcurrency>(tableId);
  if (!currency) return;
  // Currencies take one fixed grade, so their background is Bg_CommonUI_QualityBg4.
  ShowFramed(AssetUtility::GetCardIconAsset(currency->Icon), kCurrencyGrade);
  ShowName(isShowName);
}

void SlgBagPropNew::SetPartInfo(int tableId, bool isShowName) {
  const auto part = TableMgr::FindDataRow<DRPartsown>(tableId);
  if (!part) return Log::Error("drPart == null tableId = {0}", tableId);
  const auto attributes = TableMgr::FindDataRow<DRPartsappointattribute>(part->PartsAttributes);
  // A part's grade is in its attribute row. Without that row the part is still drawn, on the
  // background of grade 1.
  ShowFramed(AssetUtility::GetSlgPartsownIcon(part->Icon), attributes ? attributes->Grade : kPlainPartGrade);
  ShowName(isShowName);
}

void SlgBagPropNew::SetCount(int64_t count) {
  // A count of 0 or less hides the label, so goods given without a number do not show a zero.
  m_View.LeftNum->Object().SetActive(count > 0);
  m_View.LeftNum->SetText(std::to_string(count));
}

void SlgBagPropNew::SetGray(bool gray) { gray ? Utility::ToGray(m_View.Icon) : Utility::ToNormal(m_View.Icon); }

// Only plain items fly; currencies, heroes and parts return at once. The effect starts from the
// cell's present place on the screen, so the cell must still be laid out when this is called.
void SlgBagPropNew::ShowGetEffect() const {
  if (!m_Param || m_Param->GoodsType != LootGoodsType::Slgprop) return;
  auto effect = ItemGetEffectHelper::CreateEffectParameters();
  effect.AddItem(m_Param->Id, static_cast<int>(m_Param->Num),
                 Utility::UI::RectTransform2ScreenP(Object()->GetComponent<RectTransform>()));
  ItemGetEffectHelper::ShowEffect(std::move(effect));
}

// Framed goods and portraits use different images, so all of them are emptied. Otherwise a cell
// that changes from a hero to an item would keep the portrait and its grade.
void SlgBagPropNew::HidePictures() {
  for (const auto& image : {m_View.Quality, m_View.HeroIcon, m_View.Icon, m_View.BackImg}) Utility::ClearSprite(image);
  m_View.Patch.Object()->SetActive(false);
}

void SlgBagPropNew::ShowFramed(const std::string& icon, int grade) {
  Utility::SetSprite(m_View.BackImg, AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_QualityBg{0}", grade)));
  Utility::SetSprite(m_View.Icon, icon);
}

void SlgBagPropNew::ShowPortrait(const std::string& picture) {
  Utility::SetSprite(m_View.BackImg, AssetUtility::GetANewUiAsset("UICommon_167@Global"));
  Utility::SetSprite(m_View.HeroIcon, picture);
}

void SlgBagPropNew::ShowHeroGrade(int grade) {
  Utility::SetSprite(m_View.Quality, AssetUtility::GetANewUiAsset(Format("Bg_CommonUI_HeroQualityBg{0}", grade)));
}

// The item row does not name its hero, so the Mainhero rows are searched for the one whose
// fragment this is. If no hero matches, the patch mark is shown without a grade.
void SlgBagPropNew::ShowGradeOfFragment(int itemId) {
  m_View.Patch.Object()->SetActive(true);
  m_View.Quality->Object().SetActive(true);
  for (const DRMainhero& hero : TableMgr::Rows<DRMainhero>()) {
    if (hero.FragmentId != itemId) continue;
    if (const auto avatar = AvatarOf(hero)) ShowHeroGrade(avatar->Grade);
  }
}

void SlgBagPropNew::ShowName(bool shown) { m_View.ItemName->SetActive(shown); }

void SlgBagPropNew::OnClick() {
  if (m_Param) m_Param->ClilckAction(*this);
}

void SlgBagPropNew::OnLongPress() {
  if (!m_Param || !m_Param->ShowTips) return;
  // Remembers that this cell opened the tip, which is what allows OnPressUp to close it.
  m_IsShowingTip = true;
  CommonItemTipsFormController::OpenTipsUI(TableOf(m_Param->GoodsType), m_Param->Id);
}

void SlgBagPropNew::OnPressUp() {
  // Reads and clears the flag in one step, so the tip is closed once even if a release is followed
  // by recycling. A cell that opened no tip leaves one opened by another cell alone.
  if (std::exchange(m_IsShowingTip, false)) CommonItemTipsFormController::CloseTipsUI();
}

}  // namespace velmora
