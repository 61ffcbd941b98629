/*
 * Runs the list of parts that can be forged, with one tab for each slot. Init clones the tabs from
 * a pattern and binds the list; opening reads the unlock table if that hasn't been done, binds the
 * badges and selects a tab. Selecting a tab collects and sorts the slot's parts, shows them and
 * scrolls to the one that suits the player's level. Tabs, names and badges are matched by their
 * index in SmithyParts::kTabs. A click on a part completes the record prepared for its tab and
 * opens the detail form with it.
 */
#include "heroes/smithy/SmithyManufactureFormController.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/PlayerAttributes.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRPartsposition.h"
#include "data/rows/DRResearchattributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "heroes/smithy/SmithyParts.h"
#include "messages/Admiral.h"
#include "messages/College.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/admiral/AdmiralConfig.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/ids/heroes/Smithy.h"

namespace velmora {
namespace {

using enum Msg::EAdmiralPart;
using enum Msg::ERedDotId;

// The two ends of the attribute range that unlocks parts. CollectUnlockLevel takes what lies
// between them, so the unlock attributes of the other slots have to keep values within these ends.
constexpr int kFirstPartUnlock = EnumValue(Msg::TechnologyAttributeType::EtUnlockAccessoriesDeck);
constexpr int kLastPartUnlock = EnumValue(Msg::TechnologyAttributeType::EtUnlockAccessoriesBow);

Msg::ERedDotId BadgeOf(Msg::EAdmiralPart slot) {
  switch (slot) {
    case AcBow: return SmithyManufactureBow;
    case AcCable: return SmithyManufactureCable;
    case AcCannon: return SmithyManufactureCannon;
    case AcEmbolon: return SmithyManufactureEmbolon;
    case AcDeck: return SmithyManufactureDeck;
    case AcAnchor: return SmithyManufactureAnchor;
    // A slot without a badge of its own falls back on the general manufacture badge.
    default: return SmithyManufacture;
  }
}

}  // namespace

// A row

SmithyManufactureFormController::ItemDisplay::ItemDisplay(ListCell& cell) : ListRow(cell) { m_View.Bind(RC()); }

void SmithyManufactureFormController::ItemDisplay::SetData(const DRPartsown& row, bool unlocked, int unlockGroup,
                                                           const Action& action) {
  // A locked part still appears in the list, with the lock, the unlock note and a disabled button.
  m_View.Lock.Object()->SetActive(!unlocked);
  m_View.UnlockObj.Object()->SetActive(!unlocked);
  m_View.Button->SetEnable(unlocked);
  Utility::SetSprite(m_View.Icon, AssetUtility::GetSlgPartsownIcon(row.Icon));
  m_View.Name->SetText(row.Name);
  // A level above the player's is a warning in colour and doesn't disable the button. At player
  // level 20 a level 20 part has the normal colour and a level 21 part the warning one.
  const bool tooLow = ModelManager::Get<UserInfo>().UserLevel < row.Level;
  m_View.Level->SetText(Format("<color=#{0}>{1}</color>"_markup, tooLow ? "B52B2E" : "7B5644", row.Level));
  m_View.Des->SetText(
      StringHelper::GetPartAttrDes(static_cast<EPlayerAttr>(row.OwnAttributesType), row.OwnAttributesData));
  // SetData may run again on the same row, so the earlier part's handler has to go first;
  // otherwise one click would open several parts.
  m_View.Button->OnClick.Clear();
  m_View.Button->OnClick.Add(action);
  // Written for locked parts alone, as the note is hidden for the others.
  if (!unlocked) m_View.UnlockDes->SetText(Localize("CraftsmanRoomText1", unlockGroup));
}

// The form

SmithyManufactureFormController::SmithyManufactureFormController() {
  // Filled in the order of kTabs, because the tabs and the heading look names up by tab index.
  for (const Msg::EAdmiralPart slot : SmithyParts::kTabs) m_TabNames.push_back(SmithyParts::SlotName(slot));
}

void SmithyManufactureFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  for (const Msg::EAdmiralPart slot : SmithyParts::kTabs) m_RedDotIds.push_back(BadgeOf(slot));
  m_Capacity = SmithyParts::Capacity();
  const auto pattern = m_View.Button.Object();
  // The pattern itself stays hidden; it exists to be cloned.
  pattern->SetActive(false);
  for (int index = 0; index < std::ssize(SmithyParts::kTabs); ++index) {
    const auto clone = pattern->Clone(m_View.ButtonGroup.Object());
    // The clone is taken from a pattern that has just been switched off, so it has to be switched
    // on.
    clone->SetActive(true);
    const auto rc = clone->GetComponent<ReferenceCollector>();
    if (!rc) continue;
    SmithyManufactureView::ButtonView& tab = m_Tabs.emplace_back();
    tab.Bind(*rc);
    tab.Name->SetText(m_TabNames[index]);
    tab.SelectdName->SetText(m_TabNames[index]);
    // Added once, as init runs once for these tabs, and not through the opening's scope. The
    // handler holds the index rather than the tab itself.
    tab.Button->OnClick.Add(this, [this, index] { SelectedButton(index); });
  }
  const auto item = m_View.Item.Object();
  // The list asks for a row by index and gets it from m_Parts, which must therefore be filled
  // before the list is shown.
  m_Items.Bind(item->Parent(), item,
               {this, [this](ItemDisplay& shown, int index) { ShowPart(shown, *m_Parts.at(index)); }});
}

void SmithyManufactureFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  Scope& open = WhileOpen();
  open.Listen(m_View.Close->OnClick, this, &Self::Close);
  open.Subscribe<AdmiralConfig::EAManufacturePartFinish>(this, &Self::ManufacturePartFinish);
  // Has to come before SelectedButton: drawing the parts looks up their research in this map,
  // which is empty of any value until it has been collected.
  if (!m_UnlockColleges) CollectUnlockLevel();
  for (int index = 0; index < std::ssize(m_Tabs); ++index) {
    RedDotController::Instance().BindUI(open, m_RedDotIds[index], m_Tabs[index].RedPoint.Object());
  }
  // The opening data may name a tab by index; without it the first tab is chosen.
  SelectedButton(OpenedWith(userData, 0));
}

void SmithyManufactureFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // The highlight is removed while the index is still known. Setting the index to -1 then lets the
  // next opening select the same tab, which SelectedButton would otherwise ignore as unchanged.
  ShowTab(m_SelectedIndex, false);
  m_SelectedIndex = -1;
  for (const Msg::ERedDotId id : m_RedDotIds) RedDotController::Instance().UnBindUI(id);
}

// Which research opens each part; read once.
void SmithyManufactureFormController::CollectUnlockLevel() {
  std::map<int, int> colleges;
  for (const DRResearchattributes& row : TableMgr::Rows<DRResearchattributes>()) {
    // Both ends are included: for whole numbers, being above first - 1 is the same as being at
    // least first.
    if (row.AttributesID <= kFirstPartUnlock - 1 || row.AttributesID > kLastPartUnlock) continue;
    // The first row that unlocks a part wins; a later one for the same part is logged and skipped.
    if (colleges.contains(row.AttributesValue)) {
      Log::Error("part {0} is unlocked twice, again by research attribute {1}", row.AttributesValue, row.Id);
      continue;
    }
    colleges[row.AttributesValue] = row.UnlockResearchID;
  }
  // Stored once complete. Having a value, even an empty map, is what tells OnOpen that the table
  // has been read.
  m_UnlockColleges = std::move(colleges);
}

// Needs CollectUnlockLevel to have run, as the map is used without a check. A part that no
// research unlocks yields 0.
int SmithyManufactureFormController::GetPartUnlockCollege(int partId) const {
  const auto found = m_UnlockColleges->find(partId);
  return found == m_UnlockColleges->end() ? 0 : found->second;
}

void SmithyManufactureFormController::ShowTab(int index, bool selected) {
  // Lets callers pass -1, which is the selected index after the form has closed.
  if (index < 0 || index >= std::ssize(m_Tabs)) return;
  // The selected look lies over the normal one.
  m_Tabs[index].SelectedBg.Object()->SetActive(selected);
}

void SmithyManufactureFormController::SelectedButton(int index) {
  if (index == m_SelectedIndex) return;
  // The old tab is cleared before the index is overwritten, and the new index is stored before
  // ShowPartList, which reads it.
  ShowTab(m_SelectedIndex, false);
  m_SelectedIndex = index;
  if (index < 0 || index >= std::ssize(SmithyParts::kTabs)) return;
  ShowTab(index, true);
  ShowPartList();
  // Showing a tab's list counts as having seen it, so its badge is closed.
  RedDotController::Instance().RedDotClose(m_RedDotIds[index]);
}

void SmithyManufactureFormController::ShowPartList() {
  const Msg::EAdmiralPart slot = SmithyParts::kTabs[m_SelectedIndex];
  const auto position = TableMgr::GetDataRow<DRPartsposition>(static_cast<int>(slot));
  m_View.SelectedName->SetText(m_TabNames[m_SelectedIndex]);
  if (position) Utility::SetSprite(m_View.SeltectedIcon, AssetUtility::GetSlgPartsownIcon(position->Icon));

  m_Parts.clear();
  for (const DRPartsown& row : TableMgr::Rows<DRPartsown>()) {
    // Rows with status 0 are left out. The list keeps pointers to the table's rows, not copies, so
    // those rows must outlive it.
    if (row.AccessoryType == static_cast<int>(slot) && row.Status != 0) m_Parts.push_back(&row);
  }
  // Sorted by rising level; parts of equal level keep the table's order. The search for the focus
  // below depends on this sorting.
  std::ranges::stable_sort(m_Parts, {}, &DRPartsown::Level);

  const int count = ModelManager::Get<AdmiralConfig>().GetPartCount(slot);
  m_View.SelectedNum->SetText(Format("{0}/{1}", count, m_Capacity));
  // Prepares the record for the detail form with what is common to the tab; SelectedPart adds the
  // part's id on the click.
  m_DetailParam.curNum = count;
  m_DetailParam.totalNum = m_Capacity;
  m_DetailParam.desName = m_TabNames[m_SelectedIndex];

  int focus = 0;
  const int level = ModelManager::Get<UserInfo>().UserLevel;
  for (int index = 0; index < std::ssize(m_Parts); ++index) {
    // With rising levels the last match is the highest part the player has the level for. Levels
    // 1, 10, 20, 30 and player level 25 give index 2. If none is low enough the list stays at the
    // top.
    if (m_Parts[index]->Level <= level) focus = index;
  }
  m_Items.Show(CountOf(m_Parts));

  const auto content = m_View.ContentRoot.Get<RectTransform>();
  const auto grid = content->Object().GetComponent<GridLayout>();
  // Scrolls by whole rows, counting one part to a row: a cell height of 100 with spacing 10 makes
  // a step of 110, so index 2 moves the content to 220. Without a grid the step is 0 and the list
  // starts at the top.
  const float step = grid ? grid->CellSize.y + grid->Spacing.y : 0;
  content->SetAnchoredPosition({content->AnchoredPosition().x, step * static_cast<float>(focus)});
}

void SmithyManufactureFormController::ShowPart(ItemDisplay& item, const DRPartsown& row) {
  const int college = GetPartUnlockCollege(row.Id);
  const bool unlocked = ModelManager::Get<CollegeTech>().IsTechFinished(college);
  // The click handler keeps this pointer to the table's row, so it doesn't depend on the reference
  // passed to this call.
  const DRPartsown* part = &row;
  item.SetData(row, unlocked, CollegeTech::GetGroupIdByTechId(college), {this, [this, part] { SelectedPart(*part); }});
}

void SmithyManufactureFormController::SelectedPart(const DRPartsown& row) {
  if (m_SelectedIndex < 0 || m_SelectedIndex >= std::ssize(SmithyParts::kTabs)) return;
  // A full slot stops here with a message, before the detail form opens. The detail form makes the
  // same check again when forging, as its own orders can fill the slot.
  if (ModelManager::Get<AdmiralConfig>().GetPartCount(SmithyParts::kTabs[m_SelectedIndex]) >= m_Capacity) {
    return ErrorCodeManager::ShowLocalizedMessage("message1105");
  }
  m_DetailParam.partId = row.Id;
  UIExtension::OpenUIForm(UIFormId::SmithyManuDetail, m_DetailParam);
}

// Forging changes how many parts the slot holds, not which parts can be forged, so the count is
// rewritten and the list keeps its place.
void SmithyManufactureFormController::ManufacturePartFinish() {
  if (m_SelectedIndex < 0 || m_SelectedIndex >= std::ssize(SmithyParts::kTabs)) return;
  const int count = ModelManager::Get<AdmiralConfig>().GetPartCount(SmithyParts::kTabs[m_SelectedIndex]);
  m_View.SelectedNum->SetText(Format("{0}/{1}", count, m_Capacity));
}

}  // namespace velmora
