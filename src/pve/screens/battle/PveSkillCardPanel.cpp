/*
 * Keeps a strip of scroll cards in step with the hero's bag, one card for each table id, and
 * handles taps and long presses on them. UpdateInfos adds, refreshes or removes cards, and sends a
 * temporary copy flying when a kind already on the strip is gained again. Cards are owned by
 * m_AllCards for the panel's life, while m_SkillCardInfos and the pool only point at them. Init
 * must come first, as new cards are cloned from the template it binds.
 */
#include "pve/screens/battle/PveSkillCardPanel.h"

#include <set>

#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRScroll.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "pve/screens/PveScreenParams.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/widgets/ContentSort.h"
#include "ui/widgets/DragButtons.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

constexpr int kEliteQuality = 2;
constexpr float kFlightSeconds = 1;
// Screen-space distance past the left or right edge at which copies land when their card is out of
// view.
constexpr float kOffScreen = 100;
constexpr float kOffScreenHeight = 50;

}  // namespace

void PveSkillCardPanel::PveSkillCardInfo::Init(PveSkillCardPanel& panel, const Handle<SceneObject>& root) {
  m_SkillCardPanel = &panel;
  m_Go = root;
  // A copy of the strip's card pattern, with the pattern's keys.
  PveBattleView::PveSkillCardRootView::PveSkillCardTemplateView view;
  view.Bind(*root->GetComponent<ReferenceCollector>());
  m_Bg = view.Bg;
  m_Button = view.Button;
  m_Card = view.Card.Object();
  m_Elite = view.Elite.Object();
  m_EliteSelected = view.EliteSelected.Object();
  m_NormalSelected = view.NormalSelected.Object();
  m_Icon = view.Icon;
  m_Selected = view.Selected.Object();
  m_Text = view.Text;
  m_SelectedAnimation = root->GetComponent<Animator>();
  m_Bg->Object().SetActive(false);
  m_Icon->Object().SetActive(false);
  m_Selected->SetActive(false);
  m_Go->SetActive(true);
}

void PveSkillCardPanel::PveSkillCardInfo::UpdateInfo(pve::HeroEntity& hero, const pve::ItemBase& item, CardAddType type,
                                                     std::optional<Vector3> from) {
  m_Hero = &hero;
  m_TableId = item.tableId;
  // The serial id is what a cast sends to the run; the table id serves for selection and for
  // finding the item in the bag.
  m_SerialId = item.serialId;
  UpdateCount(hero, item);
  Utility::SetSprite(m_Bg, PveClient::GetScrollBgPath(item.tableId));
  EntityClientHelper::LoadSpriteByTableId(item.tableId, m_Icon, true);
  m_Button->onLongPress.Set(this, &PveSkillCardInfo::OpenSkillDetail);
  m_Button->OnClick.Set(this, &PveSkillCardInfo::UseSkill);
  if ((type == CardAddType::Add || type == CardAddType::Fly) && from) {
    // A reused card may still have tweens running, which would pull it away from the new starting
    // point.
    Tweens::Kill(*m_Card);
    m_Card->SetPosition(*from);
    m_Card->SetLocalEulerAngles(Vector3(0, 0, 30));
    // Only the inner card moves: it starts at a world position, tilted by 30 degrees, and glides
    // to the origin of its root, so the root's place decides where it lands.
    const Tween flight = Tweens::LocalMove(m_Card, Vector3(0), kFlightSeconds);
    Tweens::LocalRotate(m_Card, Vector3(0), kFlightSeconds);
    if (type == CardAddType::Fly) {
      // A flying copy is drawn over its siblings and returns itself to the pool once it lands.
      m_Go->SetAsLastSibling();
      flight.OnComplete({this, [this] { m_SkillCardPanel->DisableSkillCard(*this); }});
    }
  }
  const auto scroll = pve::EntityHelper::GetEntityDefineTable<DRScroll>(item.tableId);
  const bool elite = scroll && scroll->QualityType == kEliteQuality;
  m_Elite->SetActive(elite);
  m_EliteSelected->SetActive(elite);
  m_NormalSelected->SetActive(!elite);
  m_Go->SetActive(true);
  used = true;
}

void PveSkillCardPanel::PveSkillCardInfo::UpdateCount(pve::HeroEntity& hero, const pve::ItemBase& item) {
  PveClient::UpdateScrollCount(hero, item, m_Text);
}

void PveSkillCardPanel::PveSkillCardInfo::Disable() {
  // Only frees and hides the card; putting it back in the pool is left to DisableSkillCard or
  // Open.
  used = false;
  m_Go->SetActive(false);
}

void PveSkillCardPanel::PveSkillCardInfo::SetSelect(bool selected) {
  // The state before the change decides the animation, so setting the same state again plays
  // nothing.
  const bool shown = m_Selected->ActiveSelf();
  if (m_SelectedAnimation && shown && !selected) m_SelectedAnimation->Play("PveBattle_PveSkillCardTemplate_Down");
  if (m_SelectedAnimation && !shown && selected) m_SelectedAnimation->Play("PveBattle_PveSkillCardTemplate_Up");
  m_Selected->SetActive(selected);
}

void PveSkillCardPanel::PveSkillCardInfo::UseSkill() {
  if (!m_Hero || !m_Hero->pve) return;
  m_Hero->pve->Inputs().SendItemCastEventToPve(true, m_SerialId);
  m_SkillCardPanel->SetSelected(*m_Hero, m_TableId, true);
}

void PveSkillCardPanel::PveSkillCardInfo::DecomposeSkill() {
  // Sends nothing to the run; it just marks this card as the selected one.
  if (m_Hero) m_SkillCardPanel->SetSelected(*m_Hero, m_TableId, true);
}

void PveSkillCardPanel::PveSkillCardInfo::OpenSkillDetail() {
  if (!m_Hero) return;
  // The item is looked up when the details open, so the form gets the bag's present entry and not
  // the one the card was filled from.
  const auto item = m_Hero->GetItemFromScrollBag(m_TableId);
  UIExtension::OpenUIForm(UIFormId::PveSkillDetail,
                          OpenSkilLDetailFormParam(m_Hero.Get(), item.Get(), {this, &PveSkillCardInfo::UseSkill},
                                                   {this, &PveSkillCardInfo::DecomposeSkill}));
}

void PveSkillCardPanel::Init(const Handle<SceneObject>& root) {
  m_Go = root;
  PveBattleView::PveSkillCardRootView view;
  view.Bind(*root->GetComponent<ReferenceCollector>());
  m_PveSkillCardTemplate = view.PveSkillCardTemplate.Object();
  m_Content = view.Content;
  m_PveSkillCardTemplate->SetActive(false);
}

void PveSkillCardPanel::Open() {
  // The map is emptied by the exchange before the loop, and its cards go to the pool for reuse
  // instead of being destroyed.
  for (const auto& [tableId, card] : std::exchange(m_SkillCardInfos, {})) {
    card->Disable();
    m_SkillCardInfoPool.push_back(card);
  }
  m_Content->RemoveItems();
}

PveSkillCardPanel::PveSkillCardInfo& PveSkillCardPanel::GetSkillCardInfo(bool addToContent) {
  PveSkillCardInfo* card = nullptr;
  const auto free = std::ranges::find_if(m_SkillCardInfoPool, [](const auto* each) { return !each->used; });
  if (free != m_SkillCardInfoPool.end()) {
    card = *free;
    // Taken out of the pool at once, so the same card is not handed out again while it is in use.
    m_SkillCardInfoPool.erase(free);
  } else {
    m_AllCards.push_back(std::make_unique<PveSkillCardInfo>());
    card = m_AllCards.back().get();
    card->Init(*this, m_PveSkillCardTemplate->Clone(m_PveSkillCardTemplate->Parent()));
  }
  // Flying copies pass false: they stay out of the strip's layout and are placed by hand.
  if (addToContent) m_Content->AddItem(card->m_Go);
  return *card;
}

void PveSkillCardPanel::DisableSkillCard(PveSkillCardInfo& card) {
  card.Disable();
  // The search keeps a card from entering the pool twice when it is disabled more than once.
  if (std::ranges::find(m_SkillCardInfoPool, &card) == m_SkillCardInfoPool.end()) m_SkillCardInfoPool.push_back(&card);
}

void PveSkillCardPanel::UpdateInfos(pve::HeroEntity& hero, int tableId, bool add, std::optional<Vector3> from) {
  std::set<int> inBag;
  const auto camera = HotfixMain::UI().uiCamera();
  for (const auto& item : hero.GetScrollBagItems()) {
    // Collected for the whole bag before the filter on tableId, because the clean-up below needs
    // every kind still held.
    inBag.insert(item->tableId);
    if (item->tableId != tableId) continue;
    const auto shown = m_SkillCardInfos.find(item->tableId);
    if (shown == m_SkillCardInfos.end()) {
      PveSkillCardInfo& card = GetSkillCardInfo(true);
      m_SkillCardInfos[item->tableId] = &card;
      card.UpdateInfo(hero, *item, CardAddType::Add, from);
      continue;
    }
    if (add) {
      PveSkillCardInfo& copy = GetSkillCardInfo(false);
      Vector3 landing = shown->second->m_Go->Position();
      if (camera) {
        const Vector3 screen = camera->WorldToScreenPoint(landing);
        const auto width = static_cast<float>(Screen::Width());
        // A card scrolled out of view gets its copy sent just past that edge instead. On a screen
        // 1920 wide, a card at x 2000 gives a landing at 2020, and one left of 0 gives -100, both
        // at height 50 and the card's own depth.
        if (screen.x > width)
          landing = camera->ScreenToWorldPoint(Vector3(width + kOffScreen, kOffScreenHeight, screen.z));
        if (screen.x < 0) landing = camera->ScreenToWorldPoint(Vector3(-kOffScreen, kOffScreenHeight, screen.z));
      }
      // The root is placed before UpdateInfo sets the inner card's world position; moving it
      // afterwards would shift the start of the flight as well.
      copy.m_Go->SetPosition(landing);
      copy.UpdateInfo(hero, *item, CardAddType::Fly, from);
    }
    // The count changes at once, without waiting for the copy to land.
    shown->second->UpdateCount(hero, *item);
  }
  // Removes the cards of kinds no longer in the bag, whatever tableId was passed. The entry is
  // erased last because its card is still needed for the pool and the layout.
  for (auto entry = m_SkillCardInfos.begin(); entry != m_SkillCardInfos.end();) {
    if (inBag.contains(entry->first)) {
      ++entry;
      continue;
    }
    DisableSkillCard(*entry->second);
    m_Content->RemoveItem(entry->second->m_Go);
    entry = m_SkillCardInfos.erase(entry);
  }
  m_Content->UpdateSize(static_cast<int>(hero.GetScrollBagItems().size()));
}

void PveSkillCardPanel::SetSelected(const pve::HeroEntity& hero, int tableId, bool select) {
  for (const auto& item : hero.GetScrollBagItems()) {
    const auto card = m_SkillCardInfos.find(item->tableId);
    // At most one card ends up selected; with select false, the cards of all kinds in the bag are
    // cleared.
    if (card != m_SkillCardInfos.end()) card->second->SetSelect(card->first == tableId && select);
  }
}

Ptr<PveSkillCardPanel::PveSkillCardInfo> PveSkillCardPanel::CardOf(int tableId) const {
  const auto card = m_SkillCardInfos.find(tableId);
  // Gives null for a kind that is not on the strip; flying copies are not in the map and can't be
  // found here.
  return card == m_SkillCardInfos.end() ? nullptr : card->second;
}

}  // namespace velmora
