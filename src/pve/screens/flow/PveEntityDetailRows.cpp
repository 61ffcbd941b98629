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

constexpr std::string_view kMateFrame = "_Common_Attendant";

}  // namespace

// A buff row

ItemInfo::ItemInfo(ListCell& cell) : ListRow(cell) {
  ReferenceCollector& rc = RC();
  m_ItemIcon = rc.Get<Image>("ItemIcon");
  m_IconMask = rc.Get<Image>("IconMask");
  m_Round = rc.Get<Text>("Round");
  m_ExtendRound = rc.Get<Text>("ExtendRound");
  const auto bg = rc.Get<CommonButton>("Bg");
  bg->onLongPress.Set(Action(this, &ItemInfo::OnOpenTip));
  bg->onPressUp.Set(Action(this, &ItemInfo::OnHideTip));
}

void ItemInfo::SetBuffItemSprite(const std::string& iconName, const std::string& name, const std::string& description,
                                 const std::string& extendDescription, EffectSubType subType, const Callback& action) {
  m_Action = action;
  Utility::SetSprite(m_ItemIcon, AssetUtility::GetSkillIcon(iconName), true, false);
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
  const int shown = leftRound - row.UnableRound;
  m_IconMask->Object().SetActive(rounds > 0);
  m_Round->Object().SetActive(rounds > 0);
  m_ExtendRound->Object().SetActive(false);
  if (rounds <= 0) return;
  if (shown < 1) {
    m_IconMask->SetFillAmount(1);
    m_Round->Object().SetActive(false);
    m_ExtendRound->Object().SetActive(true);
    m_ExtendRound->SetText(Format("{0}", leftRound));
    m_Param.isExtendShow = true;
    return;
  }
  m_IconMask->SetFillAmount(1.0f - static_cast<float>(shown) / static_cast<float>(rounds));
  m_Round->SetText(Format("{0}", shown));
}

float ItemInfo::Fill() const { return m_IconMask && m_IconMask->Object().ActiveSelf() ? m_IconMask->FillAmount() : 0; }

bool ItemInfo::ShowsExtendRound() const { return m_ExtendRound && m_ExtendRound->Object().ActiveSelf(); }

void ItemInfo::OnOpenTip() {
  m_Param.isShow = true;
  if (m_Action) m_Action(m_Param);
}

void ItemInfo::OnHideTip() {
  if (!m_Param.isShow) return;
  m_Param.isShow = false;
  if (m_Action) m_Action(m_Param);
}

// An effect row

void EffectInfo::Init(const Handle<SceneObject>& view) { m_Obj = view; }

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
  ReferenceCollector& rc = RcOf(m_Obj);
  const auto icon = rc.Get<Image>("EffectIcon");
  icon->Object().SetActive(false);
  if (!iconPath.empty()) Utility::SetSprite(icon, iconPath, true, false);
  rc.Get<Text>("EffectName")->SetText(name);
  rc.Get<Text>("EffectDesc")->SetText(desc);
  isUsed = true;
  m_Obj->SetActive(true);
}

void EffectInfo::Disable() {
  if (m_Obj) m_Obj->SetActive(false);
}

// A mate's card

void AssistantCaptainItem::Init(const Handle<SceneObject>& view) {
  m_Obj = view;
  view->SetActive(false);
}

void AssistantCaptainItem::Show(bool show) {
  if (m_Obj) m_Obj->SetActive(show);
}

void AssistantCaptainItem::Refresh(const pve::HeroEntity& hero, int tableId, int index) {
  ReferenceCollector& rc = RcOf(m_Obj);
  m_Obj->SetActive(true);
  Ptr<const DRSlgprop> prop;
  const auto card = pve::EntityHelper::GetEntityAvatarOrSlgProp(tableId, prop);

  rc.Get("CardIcon")->SetActive(false);
  m_WhileIcon.End();
  if (const auto mainHero = EntityClientHelper::GetMainHeroData(tableId)) {
    UIEntityBase::Pop<HeroMaskIcon>(m_WhileIcon, mainHero->Id, {this, &AssistantCaptainItem::OnAddItem});
  }
  rc.Get<Text>("CardNameText")->SetText(card ? card->Name.Val() : prop ? prop->Name.Val() : "");
  for (const auto& [key, path] : {std::pair{"CardBg", AssetUtility::GetHeroCardBgAsset(kMateFrame)},
                                  std::pair{"CardRing", AssetUtility::GetHeroCardEdge(kMateFrame)}}) {
    rc.Get(key)->SetActive(false);
    Utility::SetSprite(rc.Get<Image>(key), path, true, false);
  }
  // Without a card row, or a number on it, the mate shows none.
  rc.Get<Text>("CardNumberText")->SetText(card && card->Number > 0 ? Format("No.{0}", card->Number) : "");

  const auto& traits = hero.GetTraits();
  if (IsValidIndex(traits, index) && traits[index]) {
    const int traitId = traits[index]->tableId;
    rc.Get<Text>("CardTitleText")->SetText(pve::EntityHelper::GetTraitName(traitId));
    rc.Get<Text>("CardDescText")->SetText(EntityClientHelper::GetTraitDesc(traitId));
  } else {
    rc.Get<Text>("CardTitleText")->SetText("");
    rc.Get<Text>("CardDescText")->SetText("");
  }
  rc.Get<Text>("MateDescText")->SetText(Localize(index == 1 ? "TraitHeroDes02" : "TraitHeroDes03"));
}

void AssistantCaptainItem::OnAddItem(HeroMaskIcon& icon) {
  if (!m_Obj) return;
  const auto holder = RcOf(m_Obj).Get("CardIcon");
  holder->SetActive(true);
  icon.SetParent(holder);
  icon.Target->GetComponent<RectTransform>()->FillParent();
}

}  // namespace velmora
