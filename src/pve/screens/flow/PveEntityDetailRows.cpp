/*
 * Fills the pieces of an entity's detail from run entities and table rows: buff rows that report a
 * hold to a callback, blocks for traits and buffs, and the card of a mate. Each piece keeps its
 * view and is refilled in place, so a refill has to set or hide whatever the former content may
 * have left. A buff row is filled in two steps, SetBuffItemSprite and then SetRound, because the
 * first resets the lingering flag that the second may raise. The head on a mate's card arrives
 * through a callback and lives in a scope that the next refresh ends.
 */
#include "pve/screens/flow/PveEntityDetailRows.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRBuff.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRTrait.h"
#include "dungeon/effects/BuffBase.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/traits/TraitBase.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"

namespace velmora {
namespace {

// Both the background and the edge of the card are looked up by this name, so the frame does not
// depend on which mate is shown.
constexpr std::string_view kMateFrame = "_Common_Attendant";

}  // namespace

// A buff row

ItemInfo::ItemInfo(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  const auto& bg = m_View.Bg;
  bg->onLongPress.Set(Action(this, &ItemInfo::OnOpenTip));
  bg->onPressUp.Set(Action(this, &ItemInfo::OnHideTip));
}

// Both tip texts are built here, so a hold needs no table lookup. isShow is left alone: a row
// refilled while it is held still reports its release, to the new action.
void ItemInfo::SetBuffItemSprite(const std::string& iconName, const std::string& name, const std::string& description,
                                 const std::string& extendDescription, EffectSubType subType, const Callback& action) {
  m_Action = action;
  Utility::SetSprite(m_View.ItemIcon, AssetUtility::GetSkillIcon(iconName), true, false);
  m_Param.desc = Format("{0}\n{1}", name, description);
  m_Param.effectSubType = subType;
  m_Param.itemType = DetailItemType::Buff;
  m_Param.extendDesc = Format("{0}\n{1}", name, extendDescription);
  m_Param.isExtendShow = false;
}

// A buff without a round count shows neither fill nor number. In its lingering rounds it shows a full fill and the
// rounds left in their own number.
void ItemInfo::SetRound(int leftRound, const DRBuff& row) {
  const int rounds = row.RoundNum;
  // With RoundNum 3 and UnableRound 1, 3 rounds left show the number 2 and a fill of 1 - 2/3, a
  // third. With 1 round left, shown is 0 and the buff lingers.
  const int shown = leftRound - row.UnableRound;
  m_View.IconMask->Object().SetActive(rounds > 0);
  m_View.Round->Object().SetActive(rounds > 0);
  // Hidden before the early return, or a reused row would keep the lingering number of its former
  // buff.
  m_View.ExtendRound->Object().SetActive(false);
  if (rounds <= 0) return;
  if (shown < 1) {
    m_View.IconMask->SetFillAmount(1);
    m_View.Round->Object().SetActive(false);
    m_View.ExtendRound->Object().SetActive(true);
    m_View.ExtendRound->SetText(Format("{0}", leftRound));
    m_Param.isExtendShow = true;
    return;
  }
  // The casts come before the division: as integers 2 / 3 would be 0 and the fill would read as
  // complete.
  m_View.IconMask->SetFillAmount(1.0f - static_cast<float>(shown) / static_cast<float>(rounds));
  m_View.Round->SetText(Format("{0}", shown));
}

// A hidden mask counts as 0, because its image may still hold the amount of an earlier buff.
float ItemInfo::Fill() const {
  return m_View.IconMask && m_View.IconMask->Object().ActiveSelf() ? m_View.IconMask->FillAmount() : 0;
}

bool ItemInfo::ShowsExtendRound() const { return m_View.ExtendRound && m_View.ExtendRound->Object().ActiveSelf(); }

void ItemInfo::OnOpenTip() {
  m_Param.isShow = true;
  if (m_Action) m_Action(m_Param);
}

void ItemInfo::OnHideTip() {
  // A release without a long press before it has opened no tip, so it reports nothing.
  if (!m_Param.isShow) return;
  m_Param.isShow = false;
  if (m_Action) m_Action(m_Param);
}

// An effect row

void EffectInfo::Init(const Handle<SceneObject>& view) {
  m_Obj = view;
  m_View.Bind(RcOf(view));
}

// The effect's dynamic type picks the table and the texts. One that is neither a trait nor a buff
// still takes the block, with empty texts and no icon.
void EffectInfo::RefreshData(const pve::EffectBase& effect) {
  std::string iconPath, name;
  Markup desc;
  if (const auto* trait = dynamic_cast<const pve::TraitBase*>(&effect)) {
    const auto row = TableMgr::GetDataRow<DRTrait>(trait->tableId);
    iconPath = row ? AssetUtility::GetSkillIcon(row->Icon) : "";
    name = pve::EntityHelper::GetTraitName(trait->tableId);
    desc = EntityClientHelper::GetTraitDesc(*trait);
  } else if (const auto* buff = dynamic_cast<const pve::IBuff*>(&effect)) {
    const auto row = TableMgr::GetDataRow<DRBuff>(buff->tableId);
    iconPath = row ? AssetUtility::GetSkillIcon(row->BuffIcon) : "";
    name = pve::EntityHelper::GetBuffName(buff->tableId);
    desc = Markup::OfGameString(buff->GetDesc());
  }
  const auto& icon = m_View.EffectIcon;
  // Stays hidden when the row is missing and the path is empty, so the icon of the former effect
  // does not remain.
  icon->Object().SetActive(false);
  if (!iconPath.empty()) Utility::SetSprite(icon, iconPath, true, false);
  m_View.EffectName->SetText(name);
  m_View.EffectDesc->SetText(desc);
  // Disable hides the block but leaves this flag, so the owner has to clear it before it hands the
  // blocks out again.
  isUsed = true;
  m_Obj->SetActive(true);
}

void EffectInfo::Disable() {
  if (m_Obj) m_Obj->SetActive(false);
}

// A mate's card

void AssistantCaptainItem::Init(const Handle<SceneObject>& view, const PveEntityDetailView::ChiefMateView& keys) {
  m_Obj = view;
  m_View = keys;
  view->SetActive(false);
}

void AssistantCaptainItem::Show(bool show) {
  if (m_Obj) m_Obj->SetActive(show);
}

void AssistantCaptainItem::Refresh(const pve::HeroEntity& hero, int tableId, int index) {
  m_Obj->SetActive(true);
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);

  m_View.CardIcon->SetActive(false);
  // The former head's scope ends before the next head is requested into it. The holder stays
  // hidden until OnAddItem gets an icon, so a mate without main hero data shows no head.
  m_WhileIcon.End();
  if (const auto mainHero = EntityClientHelper::GetMainHeroData(tableId)) {
    UIEntityBase::Pop<HeroMaskIcon>(m_WhileIcon, mainHero->Id, {this, &AssistantCaptainItem::OnAddItem});
  }
  m_View.CardNameText->SetText(card ? card->Name.Val() : prop ? prop->Name.Val() : "");
  for (const auto& [image, path] :
       {std::pair{Handle<Image>(m_View.CardBg), AssetUtility::GetHeroCardBgAsset(kMateFrame)},
        std::pair{Handle<Image>(m_View.CardRing), AssetUtility::GetHeroCardEdge(kMateFrame)}}) {
    image->Object().SetActive(false);
    Utility::SetSprite(image, path, true, false);
  }
  // Without a card row, or a number on it, the mate shows none.
  m_View.CardNumberText->SetText(card && card->Number > 0 ? Format("No.{0}", card->Number) : "");

  // Place 2 reads the third trait. A list that is too short, or an empty entry, blanks both texts
  // instead of leaving those of the former mate.
  const auto& traits = hero.GetTraits();
  if (IsValidIndex(traits, index) && traits[index]) {
    const int traitId = traits[index]->tableId;
    m_View.CardTitleText->SetText(pve::EntityHelper::GetTraitName(traitId));
    m_View.CardDescText->SetText(EntityClientHelper::GetTraitDesc(traitId));
  } else {
    m_View.CardTitleText->SetText("");
    m_View.CardDescText->SetText("");
  }
  m_View.MateDescText->SetText(Localize(index == 1 ? "TraitHeroDes02" : "TraitHeroDes03"));
}

void AssistantCaptainItem::OnAddItem(HeroMaskIcon& icon) {
  // The icon is handed over by callback, so the card's object is checked again before its view is
  // touched.
  if (!m_Obj) return;
  const auto holder = m_View.CardIcon.Object();
  holder->SetActive(true);
  icon.SetParent(holder);
  icon.Target->GetComponent<RectTransform>()->FillParent();
}

}  // namespace velmora
