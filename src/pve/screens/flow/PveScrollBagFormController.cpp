/*
 * Lists the scrolls in the hero's bag under sub-tabs, sorted either by class or by level, and lets
 * the player cast one or look at its detail. The toggles set m_ClassifyByClass and m_SubTabIndex
 * and end in UpdateScrollPage, which filters the bag for every sub-tab and keeps the selected
 * one's scrolls in m_Shown. The cell list then fills itself from m_Shown through FillCell. A cell
 * looks its scroll up again in the run by serial id, and a cast is sent to the run as an input
 * event.
 */
#include "pve/screens/flow/PveScrollBagFormController.h"

#include "base/Format.h"
#include "base/Log.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRScroll.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/rules/GlobalInterfaceHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PvePoolManager.h"
#include "pve/screens/common/PveSampleRun.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using Self = PveScrollBagFormController;
using pve::AttributeDefine;

// Both bounds lie outside the range of types with names of their own, which is 1 to 6.
constexpr int kNoneType = 0;
constexpr int kLastNamedType = 7;

// Gives null when the table has no row for the item, so callers test the result.
Ptr<const DRScroll> ScrollRow(const pve::ItemBase& item) {
  return pve::EntityHelper::GetEntityDefineTable<DRScroll>(item.tableId);
}

}  // namespace

// Fire, Dirt, Ice, Wind, Light and Dark have names of their own; the others share the last.
std::string Self::ClassNameKey(int damageType) {
  // Type 3 gives "UIPrefabSkillType3", while 0, 7 and 9 all give "UIPrefabSkillType7".
  if (damageType <= kNoneType || damageType >= kLastNamedType) return "UIPrefabSkillType7";
  return Format("UIPrefabSkillType{0}", damageType);
}

// Out-of-range levels take the nearest name: 0 reads as 1, and 9 as 5.
std::string Self::LevelNameKey(int level) { return Format("UIPrefabSkillStar{0}", std::clamp(level, 1, 5)); }

// A cell

PveScrollItem::PveScrollItem(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  for (const auto& button :
       {Object()->GetComponent<CommonButton>(), Handle<CommonButton>(m_View.ScrollItemUseSkillStar)}) {
    // The cell's own button and the mark for a scroll beyond the hero's skill share the same
    // handlers, so a tap on the mark also reaches Cast and its tip.
    button->OnClick.Set(Action(this, &PveScrollItem::Cast));
    button->onLongPress.Set(Action(this, &PveScrollItem::ShowDetail));
  }
}

void PveScrollItem::Init(PveScrollBagFormController& controller, int serialId, int tableId, int count,
                         const std::string& icon) {
  m_Controller = &controller;
  m_SerialId = serialId;
  // Cleared first, because the lookup below may return early; a cell filled before would otherwise
  // open the detail of its former scroll.
  m_Owner = nullptr;
  m_Card = nullptr;
  Utility::SetSprite(m_View.ScrollItemIcon, icon);
  Ptr<const DRSlgprop> prop;
  if (const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop)) {
    m_View.ScrollItemNameText->SetText(card->Name);
  }
  m_View.ScrollItemCountText->SetText(Format("x{0}", count));

  const auto run = controller.Run();
  const auto hero = run ? run->GetHero() : nullptr;
  const auto item = hero ? hero->GetItemFromScrollBagBySerialId(serialId) : nullptr;
  const auto scroll = item ? item.As<pve::ScrollBase>() : nullptr;
  // Without a run, a hero or the scroll itself, the cell keeps just the icon, name and count set
  // above.
  if (!scroll) return;
  const auto row = ScrollRow(*scroll);
  const int level = row ? row->Level : 0;
  // The hero's UseSkillStar must reach the scroll's level: with 2, a level 3 scroll cannot be
  // used. A scroll without a row counts as level 0.
  m_IsUsable = hero->GetFinalAttribute(AttributeDefine::UseSkillStar) >= level;
  // Cooling counts only for a usable scroll, so a cell never shows the skill mark and the
  // cool-down together.
  m_IsCooling = scroll->cd > 0 && m_IsUsable;
  m_View.ScrollItemUseSkillStar->Object().SetActive(!m_IsUsable);
  m_View.ScrollItemCdSprite->Object().SetActive(m_IsCooling);
  m_View.ScrollItemTimeText->Object().SetActive(m_IsCooling);
  m_View.ScrollItemTimeBgPre->SetActive(!m_IsCooling);

  // Set only once everything was found, which is what ShowDetail tests.
  m_Owner = hero.Get();
  m_Card = item.Get();

  const bool showLevel = pve::PveDataHelper::ShowSkillLevel(*run);
  m_View.ScrollItemLevelRoot->SetActive(showLevel);
  if (showLevel) {
    m_View.ScrollItemLevelText->SetText(
        Format("Lv.{0}", pve::GlobalInterfaceHelper::GetSkillLevel(*hero, scroll->tableId)));
  }
}

void PveScrollItem::Cast() {
  if (!m_Controller) return;
  const auto run = m_Controller->Run();
  if (!run) return;
  // Being unusable comes before cooling and is answered with a tip, whereas a tap on a cooling
  // scroll does nothing.
  if (!m_IsUsable) return pve::PopTipBehavior::ClientPopTip(*run, "UIPvePopupTips11");
  if (m_IsCooling) return;
  // The cell changes nothing in the bag itself; it names the scroll by serial id, and the run
  // handles the cast.
  run->Inputs().SendItemCastEventToPve(true, m_SerialId);
  m_Controller->Back();
}

void PveScrollItem::ShowDetail() {
  // Neither skill nor cool-down matters here, so a scroll that cannot be cast can still be read
  // about.
  if (m_Owner && m_Card) OpenSkillDetail(*m_Owner, *m_Card);
}

void PveScrollItem::OpenSkillDetail(pve::EntityBase& entity, pve::ItemBase& item) {
  UIExtension::OpenUIForm(UIFormId::PveSkillDetail, OpenSkilLDetailFormParam(&entity, &item, {}, {}));
}

// The form

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Back->OnClick.Set(Action(this, &Self::Back));
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_Cells.Bind(m_View.ScrollItemRoot.Object(), m_View.ScrollItemBgTemplate.Object(), {this, &Self::FillCell});
  // Both mode tabs ignore the report of being switched off, so changing from one to the other
  // rebuilds the page for the new mode only.
  m_View.ClassTab->OnValueChanged.Add(this, [this](bool on) {
    if (on) SelectMode(true);
  });
  m_View.LevelTab->OnValueChanged.Add(this, [this](bool on) {
    if (on) SelectMode(false);
  });
  // A tab's parts are keyed after it, so they are members of their own and not the view's runs.
  const std::array<Handle<Image>, SubTabIndexCount> icons = {
      m_View.SubTab00Icon, m_View.SubTab01Icon, m_View.SubTab02Icon, m_View.SubTab03Icon,
      m_View.SubTab04Icon, m_View.SubTab05Icon, m_View.SubTab06Icon};
  // These lists must keep the order of the sub-tabs, since the loop below joins toggle, icon,
  // number and star by index alone.
  const std::array<Handle<Text>, SubTabIndexCount> numbers = {
      m_View.SubTab00Num, m_View.SubTab01Num, m_View.SubTab02Num, m_View.SubTab03Num,
      m_View.SubTab04Num, m_View.SubTab05Num, m_View.SubTab06Num};
  const std::array<Handle<SceneObject>, SubTabIndexCount> stars = {
      m_View.SubTab00Star.Object(), m_View.SubTab01Star.Object(), m_View.SubTab02Star.Object(),
      m_View.SubTab03Star.Object(), m_View.SubTab04Star.Object(), m_View.SubTab05Star.Object(),
      m_View.SubTab06Star.Object()};
  for (int index = 0; index < SubTabIndexCount; ++index) {
    SubTabInfo& tab = m_SubTabInfos[index];
    tab.toggle = m_View.SubTab.at(index);
    tab.icon = icons.at(index);
    tab.num = numbers.at(index);
    tab.star = stars.at(index);
    // The index is captured by value; the loop's variable is gone by the time a toggle reports.
    tab.toggle->OnValueChanged.Add(this, [this, index](bool on) {
      if (!on) return;
      m_SubTabIndex = index;
      UpdateScrollPage();
    });
  }
}

Self::Parameters Self::Sample() { return &PveSampleRun::Run(); }

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto run = OpenedWith<Parameters>(userData);
  // A missing parameter and an empty run end the same way, with a warning and the form closed.
  pve = run ? *run : nullptr;
  if (!pve) {
    Log::Warning("The scroll bag opened without a run.");
    return Close();
  }
  // A scroll broken up from its detail leaves the bag while the bag stays open.
  WhileOpen().Subscribe<EAPveScrollBagRefresh>(this, [this] { UpdateScrollPage(); });
  InitPanel();
}

void Self::OnClose(const UserData& userData) {
  // The cells go first, since they are filled from m_Shown by index.
  m_Cells.Clear();
  m_Shown.clear();
  UGuiFormController::OnClose(userData);
}

void Self::InitPanel() {
  const auto hero = pve ? pve->GetHero() : nullptr;
  // Without a hero each figure reads "0".
  const auto figure = [&hero](AttributeDefine attribute) {
    return hero ? Format("{0}", hero->GetFinalAttribute(attribute)) : std::string("0");
  };
  m_View.HpText->SetText(figure(AttributeDefine::HP));
  m_View.IntelligenceText->SetText(figure(AttributeDefine::Intelligence));
  m_View.AttackText->SetText(figure(AttributeDefine::Attack));
  const auto classTab = m_View.ClassTab;
  // A toggle that is already on has no change to report, so the mode is selected directly;
  // otherwise switching it on calls SelectMode through its handler. Doing both would build the
  // page twice.
  classTab->IsOn() ? SelectMode(true) : classTab->SetIsOn(true);
}

void Self::SelectMode(bool byClass) {
  // Index and mode are set before the sub-tab is touched, because its handler runs
  // UpdateScrollPage, which reads both.
  m_SubTabIndex = 0;
  m_ClassifyByClass = byClass;
  const auto first = m_SubTabInfos[0].toggle;
  first->IsOn() ? SelectSubTab(0) : first->SetIsOn(true);
}

void Self::SelectSubTab(int index) {
  m_SubTabIndex = index;
  UpdateScrollPage();
}

std::vector<Ref<pve::ItemBase>> Self::Filter(int index) const {
  std::vector<Ref<pve::ItemBase>> scrolls;
  const auto hero = pve ? pve->GetHero() : nullptr;
  if (!hero) return scrolls;
  for (const auto& item : hero->GetScrollBagItems()) {
    const auto row = item ? ScrollRow(*item) : nullptr;
    // Sub-tabs count from 0, types and levels from 1: index 2 lists type 3 or level 3. Items
    // without a row fall out.
    if (row && (m_ClassifyByClass ? row->Type : row->Level) == index + 1) scrolls.push_back(item);
  }
  return scrolls;
}

void Self::FillCell(PveScrollItem& cell, int index) {
  const pve::ItemBase& scroll = *m_Shown.at(index);
  cell.Init(*this, scroll.serialId, scroll.tableId, scroll.count,
            EntityClientHelper::GetEntityIconPath(scroll.tableId));
}

// Every sub-tab is filtered again, not just the selected one, because each shows its own total.
// The selection stays, even if its last scroll has gone.
void Self::UpdateScrollPage() {
  m_Shown.clear();
  for (int index = 0; index < SubTabIndexCount; ++index) {
    const auto scrolls = Filter(index);
    int total = 0;
    // Adds up the stacks and not the cells: stacks of 3 and 1 read 4 on the tab but fill two
    // cells.
    for (const auto& scroll : scrolls) total += scroll->count;
    SubTabInfo& tab = m_SubTabInfos[index];
    if (tab.icon) tab.icon->Object().SetActive(m_ClassifyByClass);
    if (tab.num) tab.num->SetText(Format("{0}", total));
    // Sorting by level needs fewer sub-tabs, so those from SubTabMaxLevelCount on are hidden.
    tab.toggle->Object().SetActive(m_ClassifyByClass || index < SubTabMaxLevelCount);
    if (tab.star) tab.star->SetActive(!m_ClassifyByClass);
    if (index == m_SubTabIndex) m_Shown = scrolls;
  }
  // Shown only after m_Shown is complete, since FillCell reads it at every index below this count.
  m_Cells.Show(static_cast<int>(m_Shown.size()));
  m_View.ClassNameText->SetText(
      Localize(m_ClassifyByClass ? ClassNameKey(m_SubTabIndex + 1) : LevelNameKey(m_SubTabIndex + 1)));
}

}  // namespace velmora
