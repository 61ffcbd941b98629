/*
 * Keeps one card template able to show any kind of entity. The constructor looks up each kind's
 * elements once and stores them in a map; Show then points entityInfoShow at the entry for the
 * wanted kind and switches the roots to match. SetIcon, the target animation and the figures and
 * floaters of the other classes work through that pointer, so Show has to run before them. The
 * canvas for the card's own drawing order is added only when sorting is first switched on.
 */
#include "pve/screens/battle/EntityInPveFaces.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "dungeon/rules/EntityHelper.h"
#include "engine/motion/Animator.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "panels/effects/PvePopTips.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/effects/EffGameObjectHelper.h"

namespace velmora {

using namespace pve;

// The order matters: the view binds from the collector, and Bind needs both, the collector for
// each kind's keys and the view for the shared rising figures. The table id is held by reference,
// so later calls read whatever id the owner has then.
EntityInPveFaces::EntityInPveFaces(Handle<SceneObject> card, const int& tableId)
    : gameObject(std::move(card)), m_TableId(tableId) {
  RC = gameObject->GetComponent<ReferenceCollector>();
  m_View.Bind(*RC);
  FitCard();
  Bind();
}

EntityInPveFaces::~EntityInPveFaces() = default;

EntityInPveFaces::EntityInfoShow EntityInPveFaces::FillKind(const std::string& prefix, bool values, bool card,
                                                            const std::string& frame, const std::string& lace) {
  // One set of rising figures serves every kind of fighter: a card shows one kind at a time.
  const auto pops = [&](const std::string& name, const Handle<SceneObject>& root) {
    // The first kind that finds a root creates the tips, and later kinds get the same object.
    // Without a root the stored pointer stays null, and so does the kind's field.
    auto& shared = m_Pops[name];
    if (!shared && root) shared = std::make_shared<PvePopTips>(root);
    return shared;
  };
  // Each kind's elements are named after it, so their keys are made from the kind's prefix as it is filled.
  EntityInfoShow show;
  show.icon = RC->Get<Image>(prefix + "Icon");
  show.iconFrame = frame.empty() ? nullptr : RC->Get<Image>(frame);
  show.iconLace = lace.empty() ? nullptr : RC->Get<Image>(lace);
  if (const auto root = RC->Get(prefix)) show.animation = root->GetComponent<Animator>();
  if (card) {
    show.cardBack = RC->Get(prefix + "CardBack");
    show.cardFront = RC->Get(prefix + "CardFront");
    show.cardShadow = RC->Get(prefix + "CardShadow");
  }
  // Kinds without numbers leave the remaining handles null. The figures and floaters test for that
  // and do nothing, so an Npc or a Chest needs no special case there.
  if (!values) return show;
  show.attack = RC->Get(prefix + "Attack");
  show.attackText = RC->Get<Text>(prefix + "AttackText");
  show.attackChangeText_Red = pops("AttackChangeText_Red", m_View.AttackChangeText_Red.Object());
  show.attackChangeText_Green = pops("AttackChangeText_Green", m_View.AttackChangeText_Green.Object());
  show.attackRound = RC->Get(prefix + "AttackRound");
  show.attackRoundText = RC->Get<Text>(prefix + "AttackRoundText");
  show.hp = RC->Get(prefix + "Hp");
  show.hpText = RC->Get<Text>(prefix + "HpText");
  show.hpChangeText_Red = pops("HpChangeText_Red", m_View.HpChangeText_Red.Object());
  show.hpChangeText_Green = pops("HpChangeText_Green", m_View.HpChangeText_Green.Object());
  show.intelligence = RC->Get(prefix + "Intelligence");
  show.intelligenceText = RC->Get<Text>(prefix + "IntelligenceText");
  show.intelligenceChangeText_Red = pops("IntelligenceChangeText_Red", m_View.IntelligenceChangeText_Red.Object());
  show.intelligenceChangeText_Green =
      pops("IntelligenceChangeText_Green", m_View.IntelligenceChangeText_Green.Object());
  // The animator is taken from the red health figure alone, and it serves gains as well as losses.
  show.hpAnimation = m_View.HpChangeText_Red.Get<Animator>();
  return show;
}

void EntityInPveFaces::Bind() {
  // The two flags say whether a kind has numbers and whether it has back, front and shadow parts.
  // The hero has numbers but none of those parts; an Npc is the reverse. An empty frame or lace
  // name leaves that handle null.
  entityInfoShowDict[CardDefine::Hero] = FillKind("Hero", true, false, "HeroBg", "");
  for (const auto& [kind, prefix] :
       {std::pair{CardDefine::Attandent, "Attandent"}, {CardDefine::Monster, "Monster"}, {CardDefine::Boss, "Boss"}}) {
    entityInfoShowDict[kind] =
        FillKind(prefix, true, true, std::string(prefix) + "Frame", std::string(prefix) + "Lace");
  }
  entityInfoShowDict[CardDefine::Npc] = FillKind("Npc", false, true, "NpcFrame", "NpcLace");
  entityInfoShowDict[CardDefine::Decoration] = FillKind("Decoration", false, true, "DecorationBg", "DecorationLace");
  entityInfoShowDict[CardDefine::Surface] = FillKind("Surface", false, false, "", "");
  entityInfoShowDict[CardDefine::Chest] = FillKind("Chest", false, false, "ChestFrame", "ChestLace");
  entityInfoShowDict[CardDefine::Item] = FillKind("Item", false, false, "ItemBg", "");
  entityInfoShowDict[CardDefine::Scroll] = FillKind("Scroll", false, false, "ScrollBg", "");
  for (const auto& picture : {m_View.MonsterIcon.Object(), m_View.AttandentIcon.Object(),
                              m_View.DecorationIcon.Object(), m_View.ChestIcon.Object(), m_View.NpcIcon.Object()}) {
    if (picture) picture->SetLocalScale(1);
  }
  if (const auto picture = m_View.BossIcon.Object()) picture->SetLocalScale(kBossIconScale);
  // The fading group is added if the card lacks one, because Show and SetAlpha use it without a
  // test.
  m_CanvasGroup = gameObject->GetOrAddComponent<CanvasGroup>();
}

void EntityInPveFaces::Show(CardDefine kind) {
  m_CardDefine = kind;
  // Map entries do not move, and Bind alone fills the map, so this pointer stays good for the life
  // of the faces. A kind that Bind did not enter, such as None, makes at() throw.
  entityInfoShow = &entityInfoShowDict.at(m_CardDefine);
  // A card may come here turned, scaled or faded from an earlier use, so these are put back before
  // the new root appears.
  gameObject->SetLocalEulerAngles(Vector3(0));
  gameObject->SetLocalScale(1);
  m_CanvasGroup->SetAlpha(1);
  SetSortingOrder(false);
  SetCardRootActive();
}

void EntityInPveFaces::SetCardRootActive() {
  // Each kind's root is keyed by the kind's name.
  for (const auto& [kind, show] : entityInfoShowDict) {
    if (const auto root = RC->Get(EnumName(kind))) root->SetActive(kind == m_CardDefine);
  }
  const bool fighter = m_CardDefine == CardDefine::Monster || m_CardDefine == CardDefine::Attandent;
  if (fighter) {
    // A Monster or Attandent gets its number groups switched on again at each showing. For other
    // kinds the groups keep the state they had.
    for (const auto& group : {entityInfoShow->attack, entityInfoShow->intelligence, entityInfoShow->hp}) {
      if (group) group->SetActive(true);
    }
  }
  const bool flips = NeedRotate();
  // Only the shadow's state lasts from this loop, since back and front are switched off just
  // below. FillKind looks for these parts for an Attandent too, but NeedRotate is false for that
  // kind, so its shadow is hidden.
  for (const auto& part : {entityInfoShow->cardBack, entityInfoShow->cardFront, entityInfoShow->cardShadow}) {
    if (part) part->SetActive(flips);
  }
  // The back shows only while the card turns.
  if (entityInfoShow->cardBack) entityInfoShow->cardBack->SetActive(false);
  if (entityInfoShow->cardFront) entityInfoShow->cardFront->SetActive(false);
}

bool EntityInPveFaces::NeedRotate() const {
  return m_CardDefine == CardDefine::Boss || m_CardDefine == CardDefine::Monster ||
         m_CardDefine == CardDefine::Decoration || m_CardDefine == CardDefine::Npc;
}

void EntityInPveFaces::SetIcon(const Ref<Sprite>& picture) {
  if (m_CardDefine == CardDefine::Hero) {
    // The earlier portrait goes back first, so calling this twice does not leave two portraits on
    // the card, and none stays if the hero's data is not found.
    ReleaseMaskIcon();
    if (const auto hero = EntityClientHelper::GetMainHeroData(m_TableId)) {
      m_MaskIcon = UIEntityBase::Pop<HeroMaskIcon>(hero->Id, {this, &EntityInPveFaces::OnAddItem});
    }
  } else if (entityInfoShow->icon) {
    entityInfoShow->icon->SetSprite(picture);
    entityInfoShow->icon->Object().SetActive(true);
  }
  Ptr<const DRSlgprop> prop;
  const auto card = EntityHelper::GetEntityAvatarOrSlgProp(m_TableId, prop);
  const auto frame = entityInfoShow->iconFrame;
  if (entityInfoShow->iconLace) entityInfoShow->iconLace->Object().SetActive(false);
  // Without a row or a frame element there is nothing to choose, and the frame stays as it was.
  if (!card || !frame) return;
  frame->Object().SetActive(card->Type == 2);
  // The tests run from the most special case down. A hero takes its edge from UR whatever its
  // Type; another kind with Type 2 takes DungeonFrame, even a Scroll; a Scroll of another Type
  // takes its own background; the rest have the frame hidden.
  if (m_CardDefine == CardDefine::Hero) {
    Utility::SetSprite(frame, AssetUtility::GetHeroCardEdge(AssetUtility::Ur2ImageExt(card->UR)));
  } else if (card->Type == 2) {
    Utility::SetSprite(frame, AssetUtility::GetPveIcons(card->DungeonFrame));
    if (!card->DungeonFramelace.empty() && entityInfoShow->iconLace) {
      Utility::SetSprite(entityInfoShow->iconLace, AssetUtility::GetPveIcons(card->DungeonFramelace));
    }
  } else if (m_CardDefine == CardDefine::Scroll) {
    Utility::SetSprite(frame, PveClient::GetScrollBgPath(m_TableId));
  } else {
    frame->Object().SetActive(false);
  }
}

void EntityInPveFaces::ReleaseMaskIcon() {
  // The member is emptied before Recycle runs, so a second call finds nothing and the same widget
  // is not recycled twice.
  if (m_MaskIcon) std::exchange(m_MaskIcon, nullptr)->Recycle();
}

// Handed to Pop as the portrait's callback. It hangs the widget under the icon of the kind shown,
// or leaves its parent alone if there is no such icon.
void EntityInPveFaces::OnAddItem(UIEntityBase& widget) {
  if (entityInfoShow && entityInfoShow->icon) widget.SetParent(&entityInfoShow->icon->Object());
}

Vector3 EntityInPveFaces::EntityLocalScale() const {
  // Show leaves one root active, so the first active one is the kind on display. Kinds not listed
  // here, such as Chest or Item, give a scale of 1.
  for (const auto& root :
       {m_View.Hero.Object(), m_View.Monster.Object(), m_View.Boss.Object(), m_View.Attandent.Object()}) {
    if (root && root->ActiveSelf()) return root->LocalScale();
  }
  return Vector3(1);
}

void EntityInPveFaces::SetAlpha(float alpha) { m_CanvasGroup->SetAlpha(alpha); }

// A card keeps its size and sits in the middle of whatever holds it: a slot, or the layer of flights.
void EntityInPveFaces::FitCard() {
  if (const auto rect = RectTransform::Of(*gameObject)) {
    rect->SetAnchors(Vector2(0.5f));
    rect->SetPivot(Vector2(0.5f));
    rect->SetSize(kCardSize);
  }
}

// The card's own drawing order is made when first needed, once the card sits on the board's canvas.
void EntityInPveFaces::SortOnItsOwn(bool on, int order) {
  // A card that never had its own order needs no canvas just to switch it off, so Show can call
  // this freely.
  if (!m_Canvas && !on) return;
  if (!m_Canvas) {
    m_Canvas = gameObject->GetOrAddComponent<Canvas>();
    // Size, anchors and pivot are set again, so the card keeps its layout whatever adding the
    // canvas did to it.
    FitCard();
  }
  m_Canvas->SetOverrideSorting(on);
  m_Canvas->SetSortingOrder(order);
}

void EntityInPveFaces::SetSortingOrder(bool isSetSort) { SortOnItsOwn(isSetSort, kHeroSortingOrder); }

void EntityInPveFaces::SetIsTarget(bool isTarget, int layer) {
  // The layer counts only when switching on. After SetIsTarget(true, 6000), a call with false
  // passes 6000 back in, so the order number is kept while the override goes off. With no canvas
  // yet the 0 is never used.
  SortOnItsOwn(isTarget, isTarget ? layer : (m_Canvas ? m_Canvas->SortingOrder() : 0));
  if (isTarget) SetAllEmeniesIsTarget();
}

void EntityInPveFaces::SetAllEmeniesIsTarget() {
  // Plays on this card alone. A kind with an empty clip name, or one without an animator, stays
  // still.
  const std::string_view clip = PveDefine::CardAnimationDic(m_CardDefine);
  if (!clip.empty() && entityInfoShow->animation) entityInfoShow->animation->Play(NameId(clip));
}

// Decided from the table id and not from the kind shown, so it can be asked before the first Show.
bool EntityInPveFaces::IsBossMonster() const { return EntityHelper::GetMonsterType(m_TableId) == MonsterType::Boss; }

Handle<SceneObject> EntityInPveFaces::EffectParent() const {
  if (IsBossMonster() && m_View.Boss) return m_View.Boss;
  return gameObject->Parent();
}

Vector3 EntityInPveFaces::HitPoint() const {
  // Uses the same test as EffectParent, but the fallback differs: the point is the card's own
  // position, while the effect hangs from the card's parent.
  return IsBossMonster() && m_View.Boss ? m_View.Boss->Position() : gameObject->Position();
}

}  // namespace velmora
