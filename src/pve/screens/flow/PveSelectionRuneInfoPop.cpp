/*
 * Fills and clears a pop-up that shows one piece of the hero's bag, found by its serial id. Init
 * binds the elements by name and has to run first, since the setters use the bound handles without
 * testing them. RefreshRuneInfo then clears icons, stars, circles and description rows before it
 * fills in what the piece has. Pressing a socket carries the remembered run and serial id on to
 * the item bag form. Sockets are numbered from 1 in element names and in the bag's parameter, and
 * from 0 in the arrays.
 */
#include "pve/screens/flow/PveSelectionRuneInfoPop.h"

#include <vector>

#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRRunewords.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

// The elements lie wherever the layout puts them below the pop-up; a path starts at the first of its name.
Handle<SceneObject> Below(const Handle<SceneObject>& view, std::string_view path) {
  // The first name is searched for among the descendants, the rest is a plain path from there. For
  // "xuanzefuwen/Rune3/RuneIcon3" that means finding "xuanzefuwen" and then "Rune3/RuneIcon3"
  // under it. Without a slash, find gives npos, substr takes the whole path, and the first match
  // is the result.
  const size_t slash = path.find('/');
  const auto first = view->FindDescendant(path.substr(0, slash));
  return slash == std::string_view::npos ? first : first->Find(path.substr(slash + 1));
}

}  // namespace

void PveSelectionRuneInfoPop::Init(const Handle<SceneObject>& view) {
  m_Obj = view;
  view->SetActive(false);
  for (int socket = 1; socket <= m_RuneCount; ++socket) {
    m_RuneBtnList[socket - 1] = Below(view, Format("xuanzefuwen/Rune{0}", socket))->GetComponent<CommonButton>();
    // The lambda captures the socket by value, so each button keeps its own number, from 1 to 6,
    // after the loop has moved on.
    m_RuneBtnList[socket - 1]->OnClick.Set(Action(this, [this, socket] { AddRuneIndex(socket); }));
    m_RuneImgList[socket - 1] = Below(view, Format("xuanzefuwen/Rune{0}/RuneIcon{0}", socket))->GetComponent<Image>();
  }
  m_RuneItemIcon = Below(view, "RuneItemIcon")->GetComponent<Image>();
  // The circles are looked up beside the piece's icon, under the same parent, so moving the icon
  // in the layout means moving them with it.
  const auto beside = m_RuneItemIcon->Object().Parent();
  for (int circle = 1; circle <= m_RuneCount; ++circle) {
    m_RuneCircleImgList[circle - 1] = beside->Find(Format("SmallCircle{0}", circle))->GetComponent<Image>();
  }
  const auto stars = Below(view, "Star");
  for (int star = 1; star <= m_StarNum; ++star) m_StarObjList[star - 1] = stars->Find(Format("Star{0}", star));
  const auto descriptions = Below(view, "RuneDes");
  for (int row = 1; row <= m_RuneCount; ++row) {
    const auto icon = descriptions->Find(Format("RuneDesIcon{0}", row));
    m_RuneDesImgList[row - 1] = icon->GetComponent<Image>();
    m_RuneDesTextList[row - 1] = icon->Find(Format("RuneDesText{0}", row))->GetComponent<Text>();
  }
  Below(view, "CloseBtn")->GetComponent<CommonButton>()->OnClick.Set(Action(this, &PveSelectionRuneInfoPop::Hide));
}

void PveSelectionRuneInfoPop::Hide() {
  // Before Init there is no object yet, and hiding does nothing.
  if (m_Obj) m_Obj->SetActive(false);
}

void PveSelectionRuneInfoPop::RefreshRuneInfo(pve::Pve& pve, int serialId) {
  m_Obj->SetActive(true);
  m_Pve = &pve;
  itemSerialId = serialId;
  const auto hero = pve.GetHero();
  const auto item = hero ? hero->GetItemFromItemBagBySerialId(serialId) : nullptr;
  if (!item) return Log::Warning("The bag holds no piece {0} to show the sockets of.", serialId);
  EntityClientHelper::LoadSpriteByTableId(item->tableId, m_RuneItemIcon, true);
  SetRuneImgList();
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(item->tableId, prop);
  SetStar(card ? card->Star : 0);
  // Sockets, circles and descriptions are cleared before the cast below, so a piece that is not
  // equipment shows them empty, not those of the piece before it.
  SetCircle(0);
  // A piece shown before may have left its descriptions.
  SetRuneDesShow();
  const auto* equipment = dynamic_cast<const pve::EquipmentBase*>(item.Get());
  if (!equipment) return;
  int filled = 0;
  // An entry of zero or less is an empty socket. With inlayItems of {0, 512, 0, 77}, the icons go
  // into the second and fourth sockets, filled ends at 2, and the first two circles are marked. A
  // rune past the sixth entry is counted but has no image to go to.
  for (int socket = 0; socket < static_cast<int>(equipment->inlayItems.size()); ++socket) {
    const int rune = equipment->inlayItems[socket];
    if (rune <= 0) continue;
    ++filled;
    if (socket < m_RuneCount) EntityClientHelper::LoadSpriteByTableId(rune, m_RuneImgList[socket], true);
  }
  SetCircle(filled);
  SetRuneDesIconText(*item);
}

void PveSelectionRuneInfoPop::AddRuneIndex(int index) {
  const auto hero = m_Pve ? m_Pve->GetHero() : nullptr;
  if (!hero) return;
  // The bag gets the socket's number from 1 and the serial id of the piece, which together say
  // where the chosen rune goes. It is opened before the inlay form is closed.
  UIExtension::OpenUIForm(UIFormId::PveItemBag,
                          PveItemBagFormOpenParam{.heroEntity = hero,
                                                  .battleBagFormOpenType = pve::PveItemBagFormOpenType::SelectionRune,
                                                  .runeIndex = index,
                                                  .itemSerialId = itemSerialId});
  UIExtension::CloseUIForm(UIFormId::PveInlay);
}

void PveSelectionRuneInfoPop::SetRuneImgList() {
  for (const auto& image : m_RuneImgList) Utility::SetSprite(image, AssetUtility::GetANewUiAsset(kEmptySocket), true);
}

void PveSelectionRuneInfoPop::SetStar(int count) {
  // A count of 4 shows the first four stars; zero hides them all, and a count above six shows all
  // six.
  for (int star = 0; star < m_StarNum; ++star) m_StarObjList[star]->SetActive(star < count);
}

// The circles count the filled sockets from the first, wherever the runes sit.
void PveSelectionRuneInfoPop::SetCircle(int count) {
  // The stored number is capped at the circles there are, so MarkedCircles agrees with what the
  // loop below draws.
  m_MarkedCircles = std::min(count, m_RuneCount);
  for (int circle = 0; circle < m_RuneCount; ++circle) {
    Utility::SetSprite(m_RuneCircleImgList[circle],
                       AssetUtility::GetANewUiAsset(circle < count ? m_SelectedImgName : m_NoSelectedImgName), true);
  }
}

void PveSelectionRuneInfoPop::SetRuneDesShow() {
  for (const auto& icon : m_RuneDesImgList) icon->Object().SetActive(false);
}

// The completed runewords first, each without an icon, then the loose runes with theirs. Rows beyond the sixth are
// left out.
void PveSelectionRuneInfoPop::SetRuneDesIconText(const pve::ItemBase& item) {
  // Rows are only switched on below, so those beyond the new list must be off beforehand.
  SetRuneDesShow();
  std::vector<int> runes;
  std::vector<int> runewords;
  pve::EntityHelper::GetRuneIdAndRunewordIdList(item, runes, runewords);
  int row = 0;
  for (const int runeword : runewords) {
    if (row >= m_RuneCount) break;
    const auto word = TableMgr::GetDataRow<DRRunewords>(runeword);
    m_RuneDesImgList[row]->Object().SetActive(true);
    // The text is a child of the icon's object. Switching off just the image keeps the text
    // visible, which deactivating the object would not.
    m_RuneDesImgList[row]->SetEnabled(false);
    // A runeword without a table row still takes up its row, with an empty text.
    m_RuneDesTextList[row]->SetText(word ? EntityClientHelper::GetAttributeDesc(word->Property, false) : Markup());
    ++row;
  }
  for (const int rune : runes) {
    if (row >= m_RuneCount) break;
    m_RuneDesImgList[row]->Object().SetActive(true);
    // The row may have held a runeword at an earlier showing, which left its image disabled.
    m_RuneDesImgList[row]->SetEnabled(true);
    EntityClientHelper::LoadSpriteByTableId(rune, m_RuneDesImgList[row], true);
    m_RuneDesTextList[row]->SetText(EntityClientHelper::GetRuneDesc(rune));
    ++row;
  }
}

int PveSelectionRuneInfoPop::ShownDescriptions() const {
  int shown = 0;
  // Each row's own flag is read, and Hide changes only the pop-up's root, so the count stays the
  // same after hiding. Handles not yet bound count as zero.
  for (const auto& icon : m_RuneDesImgList) shown += icon && icon->Object().ActiveSelf() ? 1 : 0;
  return shown;
}

}  // namespace velmora
