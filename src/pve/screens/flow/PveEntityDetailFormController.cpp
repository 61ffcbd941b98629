/*
 * Fills the full-size card of one entity of a dungeon run and lets a hero's card page to his
 * mates. Opening takes the entity from the parameters and picks one of three layouts by its kind;
 * these share the steps for frame, attributes, traits and buffs. Parts that not every kind uses
 * are hidden first and turned on again by the layout that needs them, so the order of those steps
 * matters. Buffs are first collected as lines, then split into gains and reductions, and the two
 * lists read those lines while they fill. Closing puts the form back on its main page and releases
 * what the opening took.
 */
#include "pve/screens/flow/PveEntityDetailFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRBuff.h"
#include "data/rows/DRSlgprop.h"
#include "dungeon/effects/BuffBase.h"
#include "dungeon/effects/TransferStates.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "dungeon/traits/TraitBase.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/PveSampleRun.h"

namespace velmora {
namespace {

using Self = PveEntityDetailFormController;
using pve::AttributeDefine;
using pve::EntityType;

// The companion that mirrors the hero casts the hero's last damaging skill, or a fireball before there is one.
constexpr int kHeroMirrorAttendant = 1110204;
// Values of `GainEffectMark` in the buff table. A buff with another mark gets no row on the card.
constexpr int kGainMark = 1;
constexpr int kReductionMark = 2;
constexpr const char* kSheepCard = "Card_Attendant_yang";

}  // namespace

Self::Parameters Self::Sample() { return {&PveSampleRun::Hero(), OpenType::ItemBag}; }

Self::PveEntityDetailFormController() : m_AssistantCaptain(std::make_unique<AssistantCaptainItem>()) {}

Self::~PveEntityDetailFormController() = default;

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.DescRoot.Object()->SetActive(false);
  m_View.EffectInfoTemplate.Object()->SetActive(false);
  // Both lists copy the same template row into different roots. The flag given to `FillBuff` tells
  // it which set of lines the index belongs to.
  m_GainRows.Bind(m_View.ItemRootTop.Object(), m_View.ItemObj.Object(),
                  {this, [this](ItemInfo& info, int index) { FillBuff(true, info, index); }});
  m_ReductionRows.Bind(m_View.ItemRootBottom.Object(), m_View.ItemObj.Object(),
                       {this, [this](ItemInfo& info, int index) { FillBuff(false, info, index); }});
  m_View.Tip->SetActive(false);
  m_AssistantCaptain->Init(m_View.ChiefMate.Object(), m_View.ChiefMate.Keys);
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_View.Back->OnClick.Set(Action(this, &Self::Back));
  m_View.Mask->OnClick.Set(Action(this, &Self::Back));
  m_View.LeftPageButton->OnClick.Set(Action(this, &Self::SwitchLeftItemPanel));
  m_View.RightPageButton->OnClick.Set(Action(this, &Self::SwitchRightPanel));
  m_PageIndex = kMainPage;
  m_View.Tip->SetActive(false);
  // Missing parameters become a null entity, so they take the same way out as a bad one.
  const auto param = OpenedWith(userData, Parameters(nullptr, OpenType::None));
  // The cast gives null both for no entity and for an object of another type, and either closes
  // the form at once.
  m_Entity = dynamic_cast<pve::EntityBase*>(param.pveEntity.Get());
  if (!m_Entity) {
    Log::Warning("The entity detail opened without an entity.");
    return Close();
  }
  ShowEntityByType(*m_Entity, param.openType);
}

// The next opening starts from an empty card: no buff rows, no head, the main page.
void Self::OnClose(const UserData& userData) {
  // The form may be closed while a mate's page is up, which hides the main card; the next opening
  // expects to find it shown.
  ShowMainCard(true);
  m_WhileMaskIcon.End();
  m_AssistantCaptain->ReleaseAssistantCaptainItem();
  m_GainRows.Clear();
  m_ReductionRows.Clear();
  // Holds bare pointers to the rows of the two lists, so it must not outlive their clearing.
  m_ItemInfos.clear();
  m_View.Tip->SetActive(false);
  UGuiFormController::OnClose(userData);
}

// Everything turned off here belongs to some kinds only. A layout turns on what it needs, so
// nothing of a previous entity's card remains.
void Self::ShowEntityByType(pve::EntityBase& entity, OpenType openType) {
  m_View.BuffDescRoot.Object()->SetActive(false);
  m_View.BossDecoration.Object()->SetActive(false);
  m_View.LeftPageButton.Object()->SetActive(false);
  m_View.RightPageButton.Object()->SetActive(false);
  switch (entity.GetEntityType()) {
    // The captain's text goes off before the layout runs, because the layout turns it on again for
    // a card opened from the bag.
    case EntityType::Hero: m_View.CaptainDesc.Object()->SetActive(false); return ShowHeroEntity(entity, openType);
    case EntityType::Monster: return ShowMonsterEntity(entity);
    case EntityType::Attendant: return ShowAttendantEntity(entity);
    default: Log::Warning("The entity detail shows no card of kind {0}.", static_cast<int>(entity.GetEntityType()));
  }
}

// There are two holders: one for the plain picture of companions and monsters, one for the hero's
// head, which `OnAddItem` turns on when the head arrives.
void Self::HideCardPicture() {
  m_View.CardIcon.Object()->SetActive(false);
  m_View.HeroCardIcon.Object()->SetActive(false);
}

void Self::ShowHeroEntity(pve::EntityBase& entity, OpenType openType) {
  m_View.CardDescText.Object()->SetActive(true);
  ShowAttendantSwitchBtn();
  HideCardPicture();
  // Ends the hold on an earlier head before another is taken. A hero without main hero data gets
  // no head.
  m_WhileMaskIcon.End();
  if (const auto mainHero = EntityClientHelper::GetMainHeroData(entity.tableId)) {
    UIEntityBase::Pop<HeroMaskIcon>(m_WhileMaskIcon, mainHero->Id, {this, &Self::OnAddItem});
  }
  m_View.CardNameText->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(entity.tableId)));
  SetAttInfo(entity);
  SetHeroTraitInfo(entity);
  // From the bag the card explains the captain instead of listing buffs; the buff area stays
  // hidden as `ShowEntityByType` left it.
  if (openType == OpenType::ItemBag) {
    m_View.CaptainDesc.Object()->SetActive(true);
    m_View.CaptainDescText->SetText(Localize("TraitHeroDes01"));
  } else {
    SetBuffInfo(entity);
  }
}

void Self::ShowAttendantEntity(pve::EntityBase& entity) {
  HideCardPicture();
  const auto icon = m_View.CardIcon;
  EntityClientHelper::SetTranLocalScale(m_View.CardIcon.Object(), 1);
  // The entity may stand outside a run and then has no hero. The mirroring companion falls back to
  // its own picture and traits in that case.
  const auto hero = entity.pve ? entity.pve->GetHero() : nullptr;
  const bool mirror = entity.tableId == kHeroMirrorAttendant;
  EntityClientHelper::LoadSpriteByTableId(mirror && hero ? hero->tableId : entity.tableId, icon, true);
  m_View.CardNameText->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(entity.tableId)));
  SetAttInfo(entity);
  SetTraitInfo(entity);
  SetBuffInfo(entity);
  // Must follow `SetTraitInfo`, which writes to the same text and hides it when there are no
  // traits. Here the skill's name and description replace the traits, and the text is turned on
  // again.
  if (mirror && hero) {
    const int stored = ValueOr(entity.Data().globalDictionary, pve::PveDefine::Hero_LastDamageSkill);
    // A stored id of 0 or less means no damaging skill yet, so the fireball is described.
    const int skill = stored > 0 ? stored : pve::kFireBallSkillId;
    m_View.CardDescText->SetText(
        Format("{0}\n{1}", pve::EntityHelper::GetSkillName(skill), pve::EntityHelper::GetSkillDesc(*hero, skill)));
    m_View.CardDescText.Object()->SetActive(true);
  }
  m_View.CaptainDesc.Object()->SetActive(false);
}

void Self::ShowMonsterEntity(pve::EntityBase& entity) {
  HideCardPicture();
  const auto icon = m_View.CardIcon;
  EntityClientHelper::SetTranLocalScale(m_View.CardIcon.Object(), 1);
  // Only the picture follows the sheep state. Name, attributes, traits and buffs are still those
  // of the monster.
  if (pve::EntityHelper::IsEntityHaveState<pve::ChangingSheepState>(entity)) {
    Utility::SetSprite(icon, AssetUtility::GetPveNpcCard(kSheepCard), true, false);
  } else {
    EntityClientHelper::LoadSpriteByTableId(entity.tableId, icon, true);
  }
  m_View.CardNameText->SetText(Markup::OfGameString(pve::EntityHelper::GetEntityName(entity.tableId)));
  SetAttInfo(entity);
  // `ShowEntityByType` has hidden the decoration, and this is the one layout that can turn it on.
  m_View.BossDecoration.Object()->SetActive(entity.GetMonsterType() == pve::MonsterType::Boss);
  SetTraitInfo(entity);
  SetBuffInfo(entity);
  m_View.CaptainDesc.Object()->SetActive(false);
}

void Self::SetAttInfo(pve::EntityBase& entity) {
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(entity.tableId, prop);
  const EntityType type = entity.GetEntityType();
  // Companions and monsters have one fixed frame each. Any other kind takes its frame from the
  // card's `UR`, with 0 standing in when there is no card.
  const std::string frame = type == EntityType::Monster     ? "_Common_Monster"
                            : type == EntityType::Attendant ? "_Common_Attendant"
                                                            : AssetUtility::Ur2ImageExt(card ? card->UR : 0);
  for (const auto& [image, path] : {std::pair{Handle<Image>(m_View.CardBg), AssetUtility::GetHeroCardBgAsset(frame)},
                                    std::pair{Handle<Image>(m_View.CardRing), AssetUtility::GetHeroCardEdge(frame)}}) {
    image->Object().SetActive(false);
    Utility::SetSprite(image, path, true, false);
  }
  // Only the heroes' cards are numbered.
  m_View.CardNumberText->SetText(card && card->Number > 0 ? Format("No.{0}", card->Number) : "");

  // Shows one attribute group, or hides it and leaves its text alone. `colour` also lets
  // `PveClient` tint the number by its value, which is asked for attack and intelligence but not
  // for HP.
  const auto show = [&](const Handle<SceneObject>& group, const Handle<Text>& text, AttributeDefine attribute,
                        bool shown, bool colour) {
    group->SetActive(shown);
    if (!shown) return;
    const int value = entity.GetFinalAttribute(attribute);
    text->SetText(Format("{0}", value));
    if (colour) PveClient::ResetAttributeTextColor(text, &entity, value, attribute);
  };
  show(m_View.Attack.Object(), m_View.AttackText, AttributeDefine::Attack, entity.HasAttribute(AttributeDefine::Attack),
       true);
  show(m_View.Hp.Object(), m_View.HpText, AttributeDefine::HP, entity.HasAttribute(AttributeDefine::HP), false);
  show(m_View.Intelligence.Object(), m_View.IntelligenceText, AttributeDefine::Intelligence,
       entity.HasAttribute(AttributeDefine::Intelligence) && type != EntityType::Monster &&
           type != EntityType::Attendant,
       true);
}

// The hero's card has room for his first trait alone, unlike `SetTraitInfo`, which joins them all.
// An empty list and a null first entry both clear and hide the text.
void Self::SetHeroTraitInfo(const pve::EntityBase& entity) {
  const auto& traits = entity.GetTraits();
  const auto text = m_View.CardDescText;
  text->Object().SetActive(!traits.empty() && traits.front());
  if (traits.empty() || !traits.front()) return text->SetText("");
  const pve::TraitBase& first = *traits.front();
  text->SetText(Format("{0}\n{1}"_markup, pve::EntityHelper::GetTraitName(first.tableId),
                       EntityClientHelper::GetTraitDesc(first)));
}

void Self::SetTraitInfo(const pve::EntityBase& entity) {
  Markup desc;
  for (const auto& trait : entity.GetTraits()) {
    if (!trait) continue;
    desc += Format("{0}\n{1}\n\n"_markup, pve::EntityHelper::GetTraitName(trait->tableId),
                   EntityClientHelper::GetTraitDesc(*trait));
  }
  const auto text = m_View.CardDescText;
  // Each trait ends with a blank line to part it from the next, so the last one leaves an empty
  // tail. Trimming turns "A\na\n\nB\nb\n\n" into "A\na\n\nB\nb".
  text->SetText(Markup::OfGameString(std::string(Trim(desc.Source()))));
  text->Object().SetActive(!entity.GetTraits().empty());
}

// Works in two passes: the first turns each buff into a line and shows the headings that have one,
// the second splits the lines and fills the lists. For a gain, a reduction and a gain, the orders
// are 0, 1 and 2; the gain list takes 0 and 2, the reduction list 1, and `m_ItemInfos` ends up in
// the order of the buffs.
void Self::SetBuffInfo(const pve::EntityBase& entity) {
  const auto& buffs = entity.GetBuffs();
  m_View.BuffDescRoot.Object()->SetActive(!buffs.empty());
  // Each heading is off until a buff of its sort turns up, so a card with reductions only shows
  // the lower one.
  m_View.Top.Object()->SetActive(false);
  m_View.Bottom.Object()->SetActive(false);
  m_BuffLines.clear();
  for (const auto& buff : buffs) {
    const auto row = buff ? TableMgr::GetDataRow<DRBuff>(buff->tableId) : nullptr;
    if (!row) {
      Log::Warning("The buff {0} has no row to show.", buff ? buff->tableId : 0);
      continue;
    }
    if (row->GainEffectMark == kGainMark) {
      m_View.Top.Object()->SetActive(true);
      CreateItemInfo(*row, *buff, m_View.ItemRootTop.Object(), EffectSubType::Gain);
    } else if (row->GainEffectMark == kReductionMark) {
      m_View.Bottom.Object()->SetActive(true);
      CreateItemInfo(*row, *buff, m_View.ItemRootBottom.Object(), EffectSubType::Reduction);
    }
  }
  m_GainLines.clear();
  m_ReductionLines.clear();
  // The pointers are taken only now that `m_BuffLines` has stopped growing; a later `push_back`
  // could move the lines and leave them dangling.
  for (const BuffLine& line : m_BuffLines) (line.gain ? m_GainLines : m_ReductionLines).push_back(&line);
  // One slot per line, made before the lists fill, since `FillBuff` writes each row into the slot
  // of its line's order.
  m_ItemInfos.assign(m_BuffLines.size(), nullptr);
  m_GainRows.Show(CountOf(m_GainLines));
  m_ReductionRows.Show(CountOf(m_ReductionLines));
  // Drops the slots that no row was put into, so readers of `BuffRows` meet no null.
  std::erase(m_ItemInfos, nullptr);
  // The lines point into the entity's buffs, which may end while the form is open, so they are not
  // kept past the filling.
  m_BuffLines.clear();
  m_GainLines.clear();
  m_ReductionLines.clear();
}

void Self::CreateItemInfo(const DRBuff& row, const pve::IBuff& buff, const Handle<SceneObject>& parent,
                          EffectSubType subType) {
  // The parent decides which list the line goes to. `order` is the count before the line is added,
  // so the first line gets 0.
  m_BuffLines.push_back({.row = &row,
                         .buff = &buff,
                         .subType = subType,
                         .gain = parent == m_View.ItemRootTop.Object(),
                         .order = CountOf(m_BuffLines)});
}

void Self::FillBuff(bool gain, ItemInfo& info, int index) {
  // `index` counts within one list, while `order` counts across both. The lines must still be
  // there, so this can run only during the `Show` calls of `SetBuffInfo`.
  const BuffLine& line = *(gain ? m_GainLines : m_ReductionLines).at(index);
  info.SetBuffItemSprite(line.row->BuffIcon, line.row->BuffName.Val(), line.buff->GetDesc(), line.buff->GetExtendDesc(),
                         line.subType, {this, &Self::OnOpenTip});
  info.SetRound(line.buff->LeftRound(), *line.row);
  m_ItemInfos.at(line.order) = &info;
}

void Self::OnOpenTip(const ItemInfoParam& param) {
  m_View.Tip->SetActive(param.isShow);
  // Hiding needs neither text nor place, so both stay as they were.
  if (!param.isShow) return;
  m_View.TipText->SetText(param.isExtendShow ? param.extendDesc : param.desc);
  // The upper place is the default. A reduction uses the lower one, y -510 instead of -300, only
  // while the gains are shown above it; alone, its list keeps the default.
  Vector2 place = m_TipGainVec;
  if (param.itemType == DetailItemType::Trait) place = m_TipTraitVec;
  if (param.itemType == DetailItemType::Buff && param.effectSubType == EffectSubType::Reduction &&
      m_View.Top.Object()->ActiveSelf()) {
    place = m_TipReductionVec;
  }
  m_View.Tip.Get<RectTransform>()->SetAnchoredPosition(place);
}

// Mates

int Self::MateId(int place) const {
  if (!m_Entity) return 0;
  const auto& ids = m_Entity->Data().heroIdsList;
  return IsValidIndex(ids, place) ? ids[place] : 0;
}

void Self::ShowAttendantSwitchBtn() {
  m_View.LeftPageButton.Object()->SetActive(MateId(1) > 0);
  m_View.RightPageButton.Object()->SetActive(MateId(2) > 0);
}

// The card and the mate's panel take turns: showing one hides the other.
void Self::ShowMainCard(bool show) {
  m_View.Card.Object()->SetActive(show);
  m_AssistantCaptain->Show(!show);
}

// The left button opens the first mate, and also leads back from the second; the right button does
// the reverse.
void Self::SwitchLeftItemPanel() { TurnPage(kFirstMatePage, kSecondMatePage); }

void Self::SwitchRightPanel() { TurnPage(kSecondMatePage, kFirstMatePage); }

// From the main card a page button leads to its mate; from the other mate's page, back to the main card.
void Self::TurnPage(int matePage, int returningPage) {
  // Only a hero has mates to page to, and `Refresh` needs him as a `HeroEntity`.
  auto* hero = dynamic_cast<pve::HeroEntity*>(m_Entity.Get());
  if (!hero) return;
  if (m_PageIndex == kMainPage) {
    const int place = matePage == kFirstMatePage ? 1 : 2;
    // Leaves just the button that leads back. Left from page 2 gives page 1 with only the right
    // button shown; right then matches `returningPage` 1 and restores page 2.
    m_View.LeftPageButton.Object()->SetActive(matePage == kSecondMatePage);
    m_View.RightPageButton.Object()->SetActive(matePage == kFirstMatePage);
    m_PageIndex = matePage;
    ShowMainCard(false);
    m_AssistantCaptain->Refresh(*hero, MateId(place), place);
  } else if (m_PageIndex == returningPage) {
    m_PageIndex = kMainPage;
    // The mate's page had one button forced on, so both are worked out again from the mates the
    // hero really has.
    ShowAttendantSwitchBtn();
    ShowMainCard(true);
  }
}

// Called with the head that `ShowHeroEntity` asked for. The holder was hidden by
// `HideCardPicture`, so it is shown here, and the head is stretched to fill it once it is
// parented.
void Self::OnAddItem(HeroMaskIcon& icon) {
  const auto holder = m_View.HeroCardIcon.Object();
  holder->SetActive(true);
  icon.SetParent(holder);
  icon.Target->GetComponent<RectTransform>()->FillParent();
}

}  // namespace velmora
