/*
 * Fills and drives the detail view of one item of a run. A mode finds its item, chooses and wires
 * the buttons, then fills in traits, suit and base data; a click ends as an input to the run or as
 * a call to open, refocus or close a form. The order inside a mode matters. Buttons are switched
 * before RefreshBaseInfo, which reads their state, and RefreshRuneInfo comes after
 * RefreshSuitInfo, because it takes away rows and text that the suit has just put up.
 */
#include "pve/screens/flow/PveItemInfoPop.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DREntity.h"
#include "data/rows/DREquip.h"
#include "data/rows/DRItem.h"
#include "data/rows/DRRunewords.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSuit.h"
#include "dungeon/PveDefine.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "dungeon/traits/TraitBase.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/pve/screens/Npc.h"

namespace velmora {
namespace {

using namespace pve;

// Compared with the run's instanceZoneId. In this dungeon the bonus item's trait text gains one
// more line, and so does the bonus of its suit.
constexpr int kNoviceDungeon = 1031004;
// The row of Constant that names the tutorial's bonus item.
// Using these ends the bag's business.
constexpr int kClosingItems[] = {1080155, 1080134};
// Line heights of the trait text: 1 for ordinary items and 1.6 for the staff. Both are set
// explicitly because the same text element serves one item after another.
constexpr float kPlainSpacing = 1;
constexpr float kStageSpacing = 1.6f;
// Colours of a suit's bonus: the first while a piece is still missing, the second once all of them
// are worn.
constexpr const char* kSuitNotTogetherStr = "#9b8b6a";
constexpr const char* kSuitTogetherStr = "#dc8011";
// The colour of the figures in an attribute text, which a suit's bonus takes on.
constexpr const char* kAttributeFigureColour = "#7B5644FF";

Markup Painted(const Markup& text, std::string_view code) {
  return Format("<color={0}>{1}</color>"_markup, code, text);
}

int BonusItemId() { return GetIntConst(TableConst::NoviceBonusItem); }

// The style is read, changed and written back whole, so the text keeps its other settings.
void SetLineHeight(const Handle<Text>& text, float height) {
  TextStyle style = text->Style();
  style.Format.LineHeight = height;
  text->SetStyle(style);
}

// Takes an item or a hero alike. An object with no run counts as being outside the dungeon.
bool InNoviceDungeon(const RunObject& object) {
  return object.pve && object.pve->pveData->instanceZoneId == kNoviceDungeon;
}

}  // namespace

// Must run once before any mode, since the modes use the view, the buttons and the lists without
// checking them.
void PveItemInfoPop::Init(const Handle<SceneObject>& root) {
  m_Root = root;
  // The root is an inclusion of this pop-up's own template, in the bag's and in the store's.
  m_View.Bind(RcOf(root));
  // This order must match the Button enum, whose values index the array: Buy is 0, Decompose 1,
  // and so on up to Cover at 7. A swapped pair would show and wire the wrong button.
  m_Buttons = {m_View.ItemInfoPopBuyButton,     m_View.ItemInfoPopDecomposeButton,
               m_View.ItemInfoPopEquipButton,   m_View.ItemInfoPopSacrificeButton,
               m_View.ItemInfoPopUnequipButton, m_View.ItemInfoPopUseButton,
               m_View.SubmitItemButton,         m_View.CoverItemButton};
  // Both lists give their fill method a row and an index and nothing more, so the data behind the
  // index, m_SuitMembers here and m_RuneIds below, has to be in place before Show.
  m_SuitRows.Bind(m_View.SuitInfoRows.Object(), m_View.SuitInfoTemplate.Object(),
                  {this, &PveItemInfoPop::FillSuitMember});
  m_RuneAndRunewordObjList.Bind(m_View.RuneText.Object(), m_View.ItemInfoPopRuneDes.Object(),
                                {this, &PveItemInfoPop::FillRune});
  // The stars are named children of their row, not keys.
  const auto stars = m_View.ItemInfoPopStarRoot.Object();
  // With kStars at 6, the names looked up run from Star00 to Star05.
  for (int star = 0; star < kStars; ++star) m_StarList[star] = stars->Find(Format("Star{0:D2}", star));
  root->SetActive(false);
  m_View.ItemInfoPopItemIcon->Object().SetActive(false);
  m_View.RuneRoot->SetActive(false);
  m_View.RuneWord->SetActive(false);
  m_DecomposePopDialog.Init(m_View.PopDialogRoot);
}

// False before Init too, when there is no root. It reads the root's own flag, so it can be true
// while a parent of the root is inactive.
bool PveItemInfoPop::IsShown() const { return m_Root && m_Root->ActiveSelf(); }

// Back, Mask, several button handlers and the confirm of the decompose dialog come through here.
// The runes are dropped, while the suit's members stay until RefreshSuitInfo next builds a list.
void PveItemInfoPop::Disable() {
  m_View.ItemInfoPopItemIcon->Object().SetActive(false);
  m_Root->SetActive(false);
  m_View.RuneRoot->SetActive(false);
  m_View.RuneWord->SetActive(false);
  RemoveAllObj();
}

// The rows go before the ids they index, so no row outlives its rune.
void PveItemInfoPop::RemoveAllObj() {
  m_RuneAndRunewordObjList.Clear();
  m_RuneIds.clear();
}

// Modes

Ref<ItemBase> PveItemInfoPop::Begin(Pve& pve, int itemSerialId, bool inEquipment) {
  // The root comes up before the item is known. A mode that gets null back returns at once and
  // leaves the contents as they are.
  m_Root->SetActive(true);
  const auto hero = pve.GetHero();
  if (!hero) {
    Log::Warning("The item's detail has no hero to look in.");
    return nullptr;
  }
  // Worn pieces and carried items are in separate bags, and a serial id is looked for in only one
  // of them, so the caller has to know which applies.
  const auto item = inEquipment ? hero->GetItemFromEquipmentBagBySerialId(itemSerialId)
                                : hero->GetItemFromItemBagBySerialId(itemSerialId, false);
  if (!item) Log::Warning("The hero carries no item {0}.", itemSerialId);
  return item;
}

// Sets every button, not just the listed ones, because the pop-up is reused and another mode may
// have left its own buttons visible. The owned count follows Buy, so of the modes that call this
// only the store shows it.
void PveItemInfoPop::ShowButtons(std::initializer_list<Button> shown) {
  for (int button = 0; button < kButtons; ++button) {
    m_Buttons[button]->Object().SetActive(Contains(shown, static_cast<Button>(button)));
  }
  m_View.ItemCurrentCountText->Object().SetActive(Contains(shown, Buy));
}

// Set replaces the handler of the item shown before, so one click never acts on two items.
void PveItemInfoPop::Wire(Button button, Action action) { m_Buttons[button]->OnClick.Set(std::move(action)); }

// The hero is dereferenced without a check. Callers must therefore hold an item from Begin, which
// returns one only when there is a hero.
void PveItemInfoPop::Refresh(Pve& pve, ItemBase& item) {
  RefreshTraitInfo(item);
  RefreshSuitInfo(item.tableId, *pve.GetHero());
  RefreshBaseInfo(item);
}

// An item without runes or runewords must not reach RefreshRuneInfo, which would clear the suit
// rows that Refresh has just filled.
void PveItemInfoPop::ShowRunes(ItemBase& item) {
  std::vector<int> runes;
  std::vector<int> runewords;
  EntityHelper::GetRuneIdAndRunewordIdList(item, runes, runewords);
  if (!runes.empty() || !runewords.empty()) RefreshRuneInfo(runes, runewords);
}

// A worn item gets Unequip alone, equipment in the bag gets Equip and Decompose, and a prop in the
// bag gets Use if its behaviours allow it. Anything else has no button, and RefreshBaseInfo then
// hides the whole button row.
void PveItemInfoPop::UpdateInfoAsItemBag(Pve& pve, int itemSerialId, bool isEquiped) {
  const auto item = Begin(pve, itemSerialId, isEquiped);
  if (!item) return;
  const bool isEquipment = item->GetEntityType() == EntityType::Equipment;
  const bool usable = item->GetEntityType() == EntityType::Prop && !isEquiped && item->Behaviors().CanUse();
  std::vector<Button> shown;
  if (isEquiped) shown.push_back(Unequip);
  if (isEquipment && !isEquiped) shown.insert(shown.end(), {Equip, Decompose});
  if (usable) shown.push_back(Use);
  // ShowButtons takes an initializer list, which cannot be made from a vector filled at run time,
  // so its two steps are done here by hand.
  for (int button = 0; button < kButtons; ++button)
    m_Buttons[button]->Object().SetActive(Contains(shown, Button(button)));
  m_View.ItemCurrentCountText->Object().SetActive(false);

  // The handlers keep a handle and test it at the click, because the pop-up may still be open when
  // the run has ended.
  const Handle<Pve> run = &pve;
  const int tableId = item->tableId;
  Wire(Equip, Action(this, [this, run, itemSerialId] {
         Disable();
         if (run) run->Inputs().SendEquipItemEventToPve(itemSerialId);
       }));
  Wire(Unequip, Action(this, [this, run, itemSerialId] {
         Disable();
         if (run) run->Inputs().SendUnequipItemEventToPve(itemSerialId);
       }));
  // Only the input: the run uses the item itself if it accepts it, and the server's replay sees the same.
  Wire(Use, Action(this, [this, run, itemSerialId, tableId] {
         Disable();
         if (run) run->Inputs().SendUseItemEventToPve(itemSerialId);
         // The two closing items shut the bag as well. Their table id was copied beforehand, so
         // the handler need not reach back to an item that may be used up by now.
         if (Contains(kClosingItems, tableId)) UIExtension::CloseUIForm(UIFormId::PveItemBag);
       }));
  // The pop-up stays open here, because the dialog still has to ask its question. The dialog's
  // confirm calls Disable.
  Wire(Decompose, Action(this, [this, run, itemSerialId] {
         if (run) OnDecompose(*run, itemSerialId);
       }));
  Refresh(pve, *item);
  ShowRunes(*item);
}

// The store hands over the item itself, so Begin and its search of the hero's bags are not used.
// `action` is the host's own step, run after a purchase and also when the player backs out.
void PveItemInfoPop::UpdateInfoAsStore(Pve& pve, const Ref<ItemBase>& storeItem, const Action& action) {
  m_Root->SetActive(true);
  const auto hero = pve.GetHero();
  if (!hero || !storeItem) return;
  ShowButtons({Buy});
  const Handle<Pve> run = &pve;
  const int serialId = storeItem->serialId;
  // Buy does not call Disable as the bag's Equip or Use do. Whatever closing is needed is up to
  // `action`.
  Wire(Buy, Action(this, [run, serialId, action] {
         if (run) run->Inputs().SendOpenStoreFinishClientEvent(true, serialId);
         if (action) action();
       }));
  RefreshTraitInfo(*storeItem);
  RefreshSuitInfo(storeItem->tableId, *hero);
  const int tableId = storeItem->tableId;
  const auto scrolls = hero->GetItemFromScrollBag(tableId);
  // The total covers three places, and a worn item adds one at most. With 2 in the item bag, one
  // worn and a scroll stack of 3, the text says 6.
  const int owned = hero->GetItemCountFromItemBagByTableId(tableId) +
                    (hero->HaveItemFromEquipmentBagByTableId(tableId) ? 1 : 0) + (scrolls ? scrolls->count : 0);
  m_View.ItemCurrentCountText->SetText(Localize("UIPveShopText1", owned));
  RefreshBaseInfo(*storeItem);
  // These handlers must be added after RefreshBaseInfo, which uses Set to put Disable alone on
  // both buttons and would wipe them. A click now hides the pop-up and runs `action` as well.
  for (const Handle<CommonButton>& button : {m_View.Back, m_View.Mask}) {
    button->OnClick.Add(Action(this, [action] {
      if (action) action();
    }));
  }
}

// The click sends nothing to the run. It closes the bag and passes the serial id to the submit
// panel, which takes over from there.
void PveItemInfoPop::UpdateInfoAsSubmit(Pve& pve, int itemSerialId) {
  const auto item = Begin(pve, itemSerialId, false);
  if (!item) return;
  ShowButtons({Submit});
  Wire(Submit, Action(this, [itemSerialId] {
         UIExtension::CloseUIForm(UIFormId::PveItemBag);
         UIExtension::RefocusUIForm(UIFormId::PveSubmitItemPanel, itemSerialId);
       }));
  Refresh(pve, *item);
}

// Works like the submit mode, but the serial id goes to the sacrifice panel.
void PveItemInfoPop::UpdateInfoAsSacrificeItem(Pve& pve, int itemSerialId, bool) {
  const auto item = Begin(pve, itemSerialId, false);
  if (!item) return;
  ShowButtons({Sacrifice});
  Wire(Sacrifice, Action(this, [itemSerialId] {
         UIExtension::CloseUIForm(UIFormId::PveItemBag);
         UIExtension::RefocusUIForm(UIFormId::PveSacrificeItemPanel, itemSerialId);
       }));
  Refresh(pve, *item);
}

// The item on show is the piece that will receive runes. Submit only takes it to the inlay form,
// and the runes it already holds are listed by ShowRunes.
void PveItemInfoPop::UpdateInfoAsInlay(Pve& pve, int itemSerialId) {
  const auto item = Begin(pve, itemSerialId, false);
  if (!item) return;
  ShowButtons({Submit});
  const Handle<Pve> run = &pve;
  Wire(Submit, Action(this, [this, run, itemSerialId] {
         Disable();
         OpenInlayFormUIParam param;
         param.SetPve(run);
         param.SetOpenUIFromBag(true);
         param.SetItemSerialId(itemSerialId);
         UIExtension::OpenUIForm(UIFormId::PveInlay, param);
         UIExtension::CloseUIForm(UIFormId::PveItemBag);
       }));
  Refresh(pve, *item);
  ShowRunes(*item);
}

// `itemSerialId` is the rune on show, and `inlayItemId` is the serial id of the piece it would go
// into. Cover and Submit run the same handler; a filled socket merely gets the other button.
void PveItemInfoPop::UpdateInfoAsSelectedRune(Pve& pve, int itemSerialId, int inlayItemId, bool isAdd, int index) {
  const auto item = Begin(pve, itemSerialId, false);
  if (!item) return;
  ShowButtons({isAdd ? Cover : Submit});
  const Handle<Pve> run = &pve;
  Wire(isAdd ? Cover : Submit, Action(this, [this, run, itemSerialId, inlayItemId, index] {
         if (run) SelectRune(*run, itemSerialId, inlayItemId, index);
       }));
  Refresh(pve, *item);
}

// The rune goes into a piece of its own: one split from a stack, so that the others stay as they were.
void PveItemInfoPop::SelectRune(Pve& pve, int runeSerialId, int inlayItemId, int index) {
  Disable();
  const auto hero = pve.GetHero();
  // Both are looked up anew, since either may have left the bag between the showing and the click.
  const auto rune = hero ? hero->GetItemFromItemBagBySerialId(runeSerialId) : nullptr;
  const auto equipment = hero ? hero->GetItemFromItemBagBySerialId(inlayItemId) : nullptr;
  if (!rune || !equipment)
    return Log::Warning("The rune {0} or the piece {1} has left the bag.", runeSerialId, inlayItemId);
  // The result may be a different object with its own serial id, so everything below uses
  // piece->serialId and no longer inlayItemId.
  const auto piece = EntityHelper::GetChangingAttributeItem(*hero, equipment).As<EquipmentBase>();
  if (!piece) return;
  // Tested before the write below. With two entries in inlayItems, 0 and 1 pass and 2 is refused.
  if (!IsValidIndex(piece->inlayItems, index))
    return Log::Warning("The piece {0} has no socket {1}.", piece->serialId, index);
  const int runeTableId = rune->tableId;
  // The rune is written into the piece before the form opens and before the input goes out, so a
  // reader that finds the piece by its serial id already sees the socket filled.
  piece->inlayItems[index] = runeTableId;
  OpenInlayFormUIParam param;
  param.SetPve(&pve);
  param.SetOpenUIFromBag(true);
  param.SetItemSerialId(piece->serialId);
  UIExtension::OpenUIForm(UIFormId::PveInlay, param);
  pve.Inputs().SendInlayRunewordToItemClientEvent(runeTableId, runeSerialId, true, piece->serialId);
  UIExtension::CloseUIForm(UIFormId::PveItemBag);
}

// Item, price and count are read at the click, not when the pop-up was filled. An item that has
// left the bag by then ends this without a question.
void PveItemInfoPop::OnDecompose(Pve& pve, int itemSerialId) {
  const auto hero = pve.GetHero();
  const auto item = hero ? hero->GetItemFromItemBagBySerialId(itemSerialId) : nullptr;
  if (!item) return;
  const auto equip = EntityHelper::GetEntityDefineTable<DREquip>(item->tableId);
  const int price = equip ? equip->DecomposePrice : 0;
  const int count = hero->GetItemCountFromItemBagBySerialId(itemSerialId);
  const std::string name = EntityHelper::GetEntityName(item->tableId);
  Markup text;
  // A single item is asked about with its price alone, and a stack with the total as well: 3
  // pieces at 20 each give 20 and 60.
  if (count == 1) text = Localize("UIPvePopupTips13", name, price);
  if (count > 1) text = Localize("UIPvePopupTips19", name, price, count * price);
  const Handle<Pve> run = &pve;
  // `chosen` is how many to break up. The dialog passes 1 or the full count, as counted when the
  // question was put.
  m_DecomposePopDialog.Show(text, count, {this, [this, run, itemSerialId](int chosen) {
                                            Disable();
                                            if (run) run->Inputs().SendDecomposeItemEventToPve(itemSerialId, chosen);
                                          }});
}

// The description

void PveItemInfoPop::RefreshBaseInfo(ItemBase& item) {
  Ptr<const DRSlgprop> prop;
  // The table id leads to a card, or else to a prop row through the out parameter. The card is
  // preferred, and with neither the name and description are emptied.
  const auto card = EntityHelper::GetEntityAvatarOrSlgProp(item.tableId, prop);
  Utility::SetSprite(m_View.ItemInfoPopItemIcon, EntityClientHelper::GetEntityIconPath(item.tableId), true);
  m_View.ItemInfoPopItemName->SetText(card ? card->Name.Val() : prop ? prop->Name.Val() : "");
  m_View.ItemInfoPopMainInfoText->SetText(card ? card->Des.Val() : prop ? prop->Des.Val() : "");
  // Only cards have stars. A card with Star at 3 lights Star00 to Star02, while a prop lights
  // none.
  const int stars = card ? card->Star : 0;
  for (int star = 0; star < kStars; ++star) m_StarList[star]->SetActive(star < stars);

  // ActiveSelf ignores the parent, so a button row hidden for the previous item does not make this
  // item's buttons look inactive.
  bool anyButton = false;
  for (const auto& button : m_Buttons) anyButton |= button->Object().ActiveSelf();
  m_View.ItemInfoPopButtonRoot->SetActive(anyButton);
  // Set also drops the `action` that the store mode may have added for an earlier item.
  for (const Handle<CommonButton>& button : {m_View.Back, m_View.Mask})
    button->OnClick.Set(Action(this, &PveItemInfoPop::Disable));
  // A question left open for the previous item must not lie over this one, and Disable does not
  // hide the dialog itself.
  m_DecomposePopDialog.Hide();

  m_View.ItemInfoPopItemLevelRoot->SetActive(item.tableId == pve::kHoradricStaffId);
  // Levels below 1 read as 1: level 0 gives Lv.1 and level 4 gives Lv.4.
  m_View.ItemInfoPopItemLevelText->SetText(Format("Lv.{0}", std::max(1, item.level)));
}

// The block is hidden for an item with neither an attribute nor a trait. The staff is the
// exception and is dealt with last.
void PveItemInfoPop::RefreshTraitInfo(ItemBase& item) {
  const int attributeId = item.Attributes().GetAttributeTableId();
  const auto& traits = item.GetTraits();
  const auto block = m_View.ItemInfoPopTraitInfoRoot.Object();
  block->SetActive(attributeId > 0 || !traits.empty());
  if (block->ActiveSelf()) {
    Markup text = attributeId > 0 ? EntityClientHelper::GetAttributeDesc(attributeId, true) : Markup();
    for (const auto& trait : traits) {
      if (trait) text += "\n" + EntityClientHelper::GetTraitDesc(trait->tableId);
    }
    if (InNoviceDungeon(item) && item.tableId == BonusItemId()) text += "\n" + Localize("DungeonText75");
    m_View.ItemInfoPopTraitInfoText->SetText(text);
    SetLineHeight(m_View.ItemInfoPopTraitInfoText, kPlainSpacing);
  }
  // The staff has a description of its own for each call's level. It replaces any text put
  // together above, and the block is shown again in case it was just hidden.
  if (item.tableId == pve::kHoradricStaffId) {
    block->SetActive(true);
    SetLineHeight(m_View.ItemInfoPopTraitInfoText, kStageSpacing);
    m_View.ItemInfoPopTraitInfoText->SetText(
        Markup::OfGameString(PveClient::GetHoradricDesc(item.tableId, item.level)));
  }
}

// The suit follows from the item's table id, while the hero's bags decide which of its pieces
// count as worn.
void PveItemInfoPop::RefreshSuitInfo(int itemTableId, HeroEntity& hero) {
  const auto entity = TableMgr::FindDataRow<DREntity>(itemTableId);
  // The equipment row is read only when the entity row says Equipment. Other kinds end with suit
  // id 0, which hides the block.
  const auto equip = entity && EntityType{entity->SubType} == EntityType::Equipment
                         ? EntityHelper::GetEntityDefineTable<DREquip>(itemTableId)
                         : nullptr;
  const int suitId = equip ? equip->SuitId : 0;
  m_View.ItemInfoPopSuitInfoRoot->SetActive(suitId > 0);
  if (suitId <= 0) return;
  const auto suit = TableMgr::GetDataRow<DRSuit>(suitId);
  if (!suit) return;

  m_SuitMembers.clear();
  int equipped = 0;
  for (const int member : suit->SuitId) {
    // Entries below 1 name no piece. Counted as members, they would keep the suit from ever being
    // complete.
    if (member < 1) continue;
    m_SuitMembers.push_back(member);
    if (hero.HaveItemFromEquipmentBagByTableId(member)) ++equipped;
  }
  const int members = CountOf(m_SuitMembers);
  // Set before Show, because the rows ask the wearer what is worn and what is carried.
  m_SuitWearer = &hero;
  m_SuitRows.Show(members);

  // With two of four pieces worn, the count is a 2 in red beside the total of 4. With all four
  // worn it is a 4 with no red.
  const bool together = equipped >= members;
  const std::string_view code = together ? kSuitTogetherStr : kSuitNotTogetherStr;
  const Markup count = together ? Format("{0}"_markup, equipped)
                                : UIExtension::WithColor(Format("{0}", equipped), ColorDefine::SuitNeedEquipRed());
  m_View.ItemInfoPopSuitInfoNameText->SetText(UIExtension::WithColor(
      Localize("UIPrefabPveEquipPopupSuitFormat", suit->Name, count, members), ColorDefine::SuitBrown()));

  // The figures in this text carry their own colour tag, which an outer tag would not override.
  // Their colour code is therefore replaced inside the source.
  const Markup attributes =
      suit->Attribute > 0
          ? Markup::OfGameString(ReplaceAll(EntityClientHelper::GetAttributeDesc(suit->Attribute, true).Source(),
                                            kAttributeFigureColour, code))
          : Markup();
  const Markup trait =
      suit->TraitRandomId > 0 ? Painted(EntityClientHelper::GetTraitDesc(suit->TraitRandomId), code) : Markup();
  // The line break is used only when both parts exist, so one part alone leaves no blank line.
  Markup bonus = !attributes.Empty() && !trait.Empty() ? Format("{0}\n{1}"_markup, attributes, trait)
                 : attributes.Empty()                  ? trait
                                                       : attributes;
  const auto bonusItem = EntityHelper::GetEntityDefineTable<DREquip>(BonusItemId());
  // The comparison is by suit, so every piece of the bonus item's suit gets the extra line, not
  // just the bonus item.
  if (InNoviceDungeon(hero) && bonusItem && suitId == bonusItem->SuitId) {
    bonus = Painted(Format("{0}\n{1}"_markup, UIExtension::ReverseWithColor(bonus), Localize("DungeonText76")), code);
  }
  // A rune view hides the bonus, and each suit shows it again.
  const auto& bonusText = m_View.ItemInfoPopSuitTraitInfoText;
  bonusText->Object().SetActive(true);
  bonusText->SetText(bonus);
}

// A worn piece is orange with its toggle on, a carried one is brown with a state label after its
// name, and a missing one is brown with the name alone. Worn is tested first, so a piece both worn
// and carried shows as worn.
void PveItemInfoPop::FillSuitMember(ListCell& row, int index) {
  const int member = m_SuitMembers.at(index);
  const bool worn = m_SuitWearer && m_SuitWearer->HaveItemFromEquipmentBagByTableId(member);
  PveItemInfoPopView::SuitInfoTemplateView view;
  view.Bind(row.RC());
  view.EquipedToggle->Object().SetActive(worn);
  Ptr<const DRSlgprop> prop;
  const auto card = EntityHelper::GetEntityAvatarOrSlgProp(member, prop);
  const Markup name = card ? Markup::OfGame(card->Name) : Markup();
  const auto& text = view.SuitTemplateText;
  if (worn) {
    text->SetText(UIExtension::WithColor(name, ColorDefine::SuitEquipedOrange()));
  } else if (m_SuitWearer && m_SuitWearer->HaveItemFromItemBagByTableId(member)) {
    text->SetText(UIExtension::WithColor(Format("{0}{1}"_markup, name, Localize("UIPrefabPveEquipPopupState")),
                                         ColorDefine::SuitBrown()));
  } else {
    text->SetText(UIExtension::WithColor(name, ColorDefine::SuitBrown()));
  }
}

// Runes take the place of the suit's details: its rows are emptied and its bonus hidden, while its
// name stays as RefreshSuitInfo set it.
void PveItemInfoPop::RefreshRuneInfo(const std::vector<int>& runeIds, const std::vector<int>& runewordIds) {
  m_View.RuneRoot->SetActive(!runeIds.empty());
  m_View.RuneWord->SetActive(!runewordIds.empty());
  m_SuitRows.Show(0);
  std::vector<int> properties;
  // The properties are gathered first so that a single call describes them together. A runeword
  // with no row is left out.
  for (const int runeword : runewordIds) {
    if (const auto row = TableMgr::GetDataRow<DRRunewords>(runeword)) properties.push_back(row->Property);
  }
  m_View.RuneWordText->SetText(EntityClientHelper::GetAttributeDesc(properties, false, false));

  // Copied, because FillRune works by index from this member while the caller's vector is a local
  // of ShowRunes.
  m_RuneIds = runeIds;
  m_RuneAndRunewordObjList.Show(CountOf(m_RuneIds));
  m_View.ItemInfoPopSuitTraitInfoText->Object().SetActive(false);
}

void PveItemInfoPop::FillRune(ListCell& row, int index) {
  const int rune = m_RuneIds.at(index);
  row.transform()->SetLocalScale(1);
  PveItemInfoPopView::ItemInfoPopRuneDesView view;
  view.Bind(row.RC());
  EntityClientHelper::LoadSpriteByTableId(rune, view.RuneDesIcon, true);
  view.RuneDesText->SetText(EntityClientHelper::GetRuneDesc(rune));
}

}  // namespace velmora
