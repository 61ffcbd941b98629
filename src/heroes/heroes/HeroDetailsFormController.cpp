/*
 * Fills one screen for a single hero from two sources: the static table row in m_HeroEntity, and
 * the player's own record in m_HeroData, which is empty for a hero not owned. ShowHeroInfo loads
 * both and then runs the Set methods, which read them, so opening and paging share one path, while
 * model events rerun just the parts that they change. Upgrades go out as a request or as another
 * form; the view changes when the event for them comes back. A star-up is a chain of callbacks
 * held together by m_BStarUpResult: OnHeroStarUp plays the animation, AnimationFinish puts the new
 * stars in place, Shake counts their effects, and StarupFinish ends the show after a short timer.
 */
#include "heroes/heroes/HeroDetailsFormController.h"

#include "base/Containers.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/services/objects/ViewHooks.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRConferringlandtitle.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRConstant.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRStartemplate.h"
#include "data/rows/DRTrait.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "heroes/heroes/HeroSkill.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserInfo.h"
#include "panels/heroes/HeroURFrame.h"
#include "ui/UIExtension.h"
#include "ui/effects/SpineHelper.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
namespace {

using Msg::EItemType;

constexpr float kFigureScale = 80;
constexpr float kCefengButtonDelay = 0.5f;
constexpr float kStarupFinishDelay = 0.15f;
// These slot numbers index m_Skills and must match the order in which OnInit adds the slots.
constexpr int kBuffSlot = 0;
constexpr int kPveSlot = 1;
constexpr int kFirstSeaSlot = 2;
constexpr int kSeaSlots = 2;

const UserHeros& Heroes() { return ModelManager::Get<UserHeros>(); }

// A NextId of 0 or less marks the top star; null then ends the walk along the chain.
Ptr<const DRStartemplate> NextStar(const DRStartemplate& star) {
  return star.NextId > 0 ? TableMgr::FindDataRow<DRStartemplate>(star.NextId) : nullptr;
}

// The first row that `pick` finds from this star on, and whether that was a later star's. Bounded by the length of the
// table, so that a chain that loops ends.
template <class Row, class Pick>
std::pair<Ptr<const Row>, bool> FindAlongStars(const DRStartemplate& from, Pick pick) {
  // The walk starts at the given star itself, so step 0 is the star the hero has and a higher step
  // is one still to be reached. If this star has no buff but the next one does, the result is that
  // buff with true, and the slot is shown locked.
  Ptr<const DRStartemplate> star = &from;
  const size_t limit = TableMgr::Rows<DRStartemplate>().size();
  for (size_t step = 0; star && step <= limit; ++step, star = NextStar(*star)) {
    if (const Ptr<const Row> row = pick(*star)) return {row, step > 0};
  }
  return {nullptr, false};
}

Ptr<const DRSlgskill> BuffOf(const DRStartemplate& star) { return TableMgr::FindDataRow<DRSlgskill>(star.BuffSkill); }

// Null covers three cases: a list too short for the index, an id of 0 or less, and an id without a
// row.
Ptr<const DRSlgskill> SeaSkillOf(const DRStartemplate& star, int index) {
  const auto id = ElementAt(star.SLGSkill, index);
  return id && *id > 0 ? TableMgr::FindDataRow<DRSlgskill>(*id) : nullptr;
}

Ptr<const DRTrait> TraitOf(const DRStartemplate& star) { return TableMgr::FindDataRow<DRTrait>(star.PVESkill); }

// How many of the thresholds the value reaches, and at least 1.
int ScoreLevel(int value) {
  // The thresholds have to be in ascending order, because the loop stops at the first one above
  // the value. With 10, 20 and 30, a value of 20 gives level 2, since an equal threshold counts as
  // reached, and a value of 5 gives 0, which is raised to 1. Without the table row the level is 1
  // too.
  int level = 0;
  if (const auto row = TableMgr::GetDataRow<DRConstant>(TableConst::HeroScoreThresholds)) {
    for (const int threshold : row->IntConstants) {
      if (threshold > value) break;
      ++level;
    }
  }
  return std::max(level, 1);
}

// The pattern takes the base value as {0} and the bonus as {1}. A value of 120 with a bonus of 15
// reads "120 +15", while a bonus of 0 or less leaves a plain "120".
Markup WithExtra(int value, int extra, const Markup& pattern) {
  return extra < 1 ? Format("{0}"_markup, value) : Format(pattern, value, extra);
}

// The parts of a title that a hero holds, read as one name, or as a list of pieces where each is a name of its own.
std::string TitleName(const std::vector<std::string>& parts, std::string_view between = " ") {
  // Empty parts are dropped before joining, so a hero without a land title gets no leading
  // separator.
  std::vector<std::string> held;
  for (const std::string& part : parts) {
    if (!part.empty()) held.push_back(part);
  }
  return Join(held, between);
}

// A title id without a row falls back on the name of the item itself, so the deed still shows
// something.
std::string LandTitleOr(int titleId, const DRSlgprop& item) {
  const auto title = TableMgr::FindDataRow<DRConferringlandtitle>(titleId);
  return title ? title->LandTitle.ToString() : item.Name.ToString();
}

}  // namespace

// Both are defined here rather than in the header because m_Skills holds unique_ptr to HeroSkill,
// which the header only declares; destroying them needs the full type.
HeroDetailsFormController::HeroDetailsFormController() = default;
HeroDetailsFormController::~HeroDetailsFormController() = default;

// Reads the first two rows, so the hero table must hold at least two.
HeroDetailsFormController::Parameters HeroDetailsFormController::Sample() {
  const auto heroes = TableMgr::Rows<DRMainhero>();
  return {.HeroId = heroes[0].Id, .HeroList = {heroes[0].Id, heroes[1].Id}, .OpenType = OpenHeroDetailType::HeroList};
}

// The view has to be bound before anything else here, since the guide nodes, the skill slots and
// the click handlers are all taken from it.
void HeroDetailsFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_GuideNodeMgr->AddNode("touch_HeroDetails_Upbtn", m_View.Train.Object());
  m_GuideNodeMgr->AddNode("touch_HeroDetails_close", m_View.Return_Btn.Object());
  // Each star effect reports its own end to Shake, which relies on getting one call per effect to
  // know when the last has played.
  for (const auto& effect : m_View.Stardh)
    effect.Get<CommonEvents>()->OnPlayFinishCallBack = Action(this, &Self::Shake);
  m_View.AnimationEvent->OnPlayFinishCallBack = Action(this, &Self::AnimationFinish);
  // Wraps a slot of the view in a HeroSkill and links it to the others: when one slot shows its
  // tips, the rest hide theirs, so two tips do not overlap.
  const auto addSkill = [this](const auto& slot) {
    m_Skills.push_back(std::make_unique<HeroSkill>(slot.Object(), slot.Keys));
    m_Skills.back()->OnShown = {this, [this](HeroSkill& shown) {
                                  for (const auto& skill : m_Skills) {
                                    if (skill.get() != &shown) skill->HideTips();
                                  }
                                }};
  };
  // The order of these four calls fixes the slot numbers: 0 for the buff, 1 for the PVE skill, 2
  // and 3 for the sea skills. Moving one means changing the constants above.
  addSkill(m_View.GlobalSkill);
  addSkill(m_View.PveSkill);
  addSkill(m_View.SkillItem);
  addSkill(m_View.SkillItem2);

  m_View.Return_Btn->OnClick.Add(this, &Self::ReturnClick);
  m_View.BtnCefeng->OnClick.Add(this, &Self::CefengClick);
  m_View.LeftBtn->OnClick.Add(this, [this] { Page(-1); });
  m_View.RightBtn->OnClick.Add(this, [this] { Page(1); });
  m_View.StarBtn->OnClick.Add(this, &Self::StarUpgradeClick);
  m_View.Train->OnClick.Add(this, &Self::TrainClick);
}

void HeroDetailsFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto opened = OpenedWith<Parameters>(userData);
  // Opened without parameters there is no hero to show, so the form closes before any of its state
  // is touched.
  if (!opened) return Close();
  const Parameters& param = *opened;
  m_HeroList = param.HeroList;
  if (const auto index = std::ranges::find(m_HeroList, param.HeroId); index != m_HeroList.end())
    m_HeroIndex = static_cast<int>(index - m_HeroList.begin());
  // Both flags must be set before ShowHeroInfo: ShownAsInitial reads the first, and SetStarInfo
  // would switch on the star effects if the second were still true from an earlier opening.
  m_BShowInitialized = param.Initialized;
  m_BStarUpResult = false;
  // With a single hero or none in the list there is nowhere to page to, so the arrows are hidden.
  const bool paging = m_HeroList.size() > 1;
  m_View.LeftBtn.Object()->SetActive(paging);
  m_View.RightBtn.Object()->SetActive(paging);
  ShowHeroInfo(param.HeroId);

  // The upgrade buttons belong to the hero list alone; opened from elsewhere the form only
  // displays.
  const bool improving = param.OpenType == OpenHeroDetailType::HeroList;
  for (const Handle<SceneObject>& button : {m_View.BtnCefeng.Object(), m_View.StarBtn.Object(), m_View.Train.Object()})
    button->SetActive(improving);
  // Effects that an earlier opening switched on are reset here, so they do not appear again with
  // the next hero.
  for (const Handle<SceneObject>& effect : {m_View.SkillEffect.Object(), m_View.Stars_dh.Object(),
                                            m_View.CefengEffect.Object(), m_View.BtnCefengEffect.Object()})
    effect->SetActive(false);

  WhileOpen().Subscribe<UserHeros::EAHeroEquip>(this, &Self::OnHeroEquip);
  WhileOpen().Subscribe<EAPlayCefengEffect>(this, &Self::OnPlayCefengEffect);
  WhileOpen().Subscribe<UserHeros::EAHeroStarUp>(this, &Self::OnHeroStarUp);
  WhileOpen().Subscribe<UserHeros::EAHeroUseExpItem>(this, &Self::OnHeroUseExpItem);
  WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::OnItemsChanged);
}

void HeroDetailsFormController::OnClose(const UserData& userData) {
  // Drops a StarupFinish that may still be waiting on the timer, so that it does not run on a
  // closed form.
  m_StarupScope.End();
  // The member is emptied as the figure is handed back, so a later depth change does not touch a
  // recycled figure.
  SpineHelper::RecycleSpine(std::exchange(m_Figure, nullptr));
  UGuiFormController::OnClose(userData);
}

void HeroDetailsFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UGuiFormController::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // The figure has a sorting order of its own and must be moved along with the form, one above it.
  if (m_Figure) m_Figure->SetOrder(Depth() + 1);
}

bool HeroDetailsFormController::IsAnimating() const { return m_View.Animation.Get<Animator>()->IsPlaying(); }

// The back key always leaves the hero, even in the middle of a star-up's show, which ends first with its new stars
// in place; waiting for the show to end made the key seem dead.
void HeroDetailsFormController::OnEscape() {
  // Has to come before the flag is cleared, because SetStarInfo lights the star effects only while
  // the flag is set.
  if (m_BStarUpResult) SetStarInfo();
  m_StarupScope.End();
  m_BStarUpResult = false;
  Close();
}

// A hero shown as initial takes the starting star from its table row, an owned one the star it has
// reached. The result is null when that star has no row.
Ptr<const DRStartemplate> HeroDetailsFormController::ShownStar() const {
  return TableMgr::FindDataRow<DRStartemplate>(ShownAsInitial() ? m_HeroEntity->Starid : m_HeroData->StarTempId);
}

void HeroDetailsFormController::ShowHeroInfo(int id) {
  m_HeroEntity = TableMgr::GetDataRow<DRMainhero>(id);
  if (!m_HeroEntity) return;
  // Comes back empty for a hero the player does not own, which is what turns ShownAsInitial on for
  // the setters below.
  m_HeroData = Heroes().GetHeroDataById(id);
  LoadHeroCard();
  SetConferName();
  SetAttrInfo();
  SetStarInfo();
  SetLastConferName();
  SetSkillInfo();
  SetTrainInfo();
  RefreshRedPoints();
}

// Asks the hero model afresh on each call, so it has to be called after any change that can affect
// what the player could upgrade.
void HeroDetailsFormController::RefreshRedPoints() {
  m_View.CefengRedPoint.Object()->SetActive(Heroes().CheckConferRedPoint(m_HeroEntity->Id));
  m_View.StarRedPoint.Object()->SetActive(Heroes().CheckStarRedPoint(m_HeroEntity->Id));
}

void HeroDetailsFormController::LoadHeroCard() {
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(m_HeroEntity->Avatarid);
  if (!card) return;
  m_View.HeroName->SetText(card->Name);
  m_View.HeroNumber->SetText(Format("No.{0}", card->Number));
  LoadFigure(card->SpanDrawTexture);
  Utility::SetSprite(m_View.HeroUR, Ur2ImageAsset(card->UR));
  m_View.SSREffect.Object()->SetActive(card->UR == 1);
}

// The old figure goes back before the new one is requested, so paging does not leave two figures
// on top of each other.
void HeroDetailsFormController::LoadFigure(const std::string& assetName) {
  SpineHelper::RecycleSpine(std::exchange(m_Figure, nullptr));
  m_Figure = SpineHelper::LoadSpine({.AssetName = assetName,
                                     .AniName = SpineEntity::SpineAniName::Idle,
                                     .AniPath = SpineEntity::SpineAniPath::HeroSpine,
                                     .ParentObj = m_View.Hero_Img.Object(),
                                     .LoadSuccessCallback = {this, [this](SkeletonEntity& figure) {
                                                               // Works on the figure passed in rather than on
                                                               // m_Figure, so it does not matter whether the member
                                                               // has been assigned yet. The depth is read at this
                                                               // moment, which takes in a change made while the
                                                               // figure was loading.
                                                               figure.SetPosition(Vector3(0));
                                                               figure.SetScale(Vector3(kFigureScale));
                                                               figure.SetOrder(Depth() + 1);
                                                             }}});
}

void HeroDetailsFormController::SetAttrInfo() {
  const DRMainhero& hero = *m_HeroEntity;
  int power = static_cast<int>(hero.Battlepower);
  // Stays at zero for a hero shown as initial, so WithExtra prints the base values alone. The
  // index is the attribute type: 0 goes with Blood, 1 with Achieve, 2 with Intel.
  std::array<int, 3> extra{};
  if (!ShownAsInitial()) {
    for (int type = 0; type < 3; ++type) extra[type] = m_HeroData->GetAttrExtByType(type);
    power = m_HeroData->BattlePower;
  }
  m_View.HP_Number->SetText(WithExtra(hero.Blood, extra[0], "{0} <color=#00ff00>+{1} </color>"_markup));
  m_View.Attack_Number->SetText(WithExtra(hero.Achieve, extra[1], "{0}  <color=#00ff00>+{1} </color>"_markup));
  m_View.Intelligence_Number->SetText(WithExtra(hero.Intel, extra[2], "{0}  <color=#00ff00>+{1} </color>"_markup));
  const auto score = [](const Handle<CommonImage>& image, int value) {
    Utility::SetSprite(image, AssetUtility::GetANewUiAsset(Format("AttributeScore{0}", ScoreLevel(value))));
  };
  // Blood is divided by 10 to be rated against the same thresholds as the other two; 1259 is rated
  // as 125. The ratings use the base values, without the bonus.
  score(m_View.HpScore_Image, hero.Blood / 10);
  score(m_View.AttackScore_Image, hero.Achieve);
  score(m_View.IntelligenceScore_Image, hero.Intel);
  m_View.LabForceCount->SetText(NumberFormatUtils::FormatNum2String(static_cast<float>(power)));
}

void HeroDetailsFormController::SetStarInfo() {
  int stars = 0;
  const auto fragments = m_View.StarFragmentNumber;
  if (ShownAsInitial()) {
    const auto first = TableMgr::FindDataRow<DRStartemplate>(m_HeroEntity->Starid);
    stars = first ? first->Star : 0;
    fragments->SetText("");
  } else if (const auto star = TableMgr::FindDataRow<DRStartemplate>(m_HeroData->StarTempId)) {
    const int64_t count = ModelManager::Get<UserBagModel>().GetItemNumById(star->ItemId);
    // Only during a star-up's show: lights one effect per star reached, so with Star at 3 the
    // first three are on. Their parent, Stars_dh, is switched on separately by AnimationFinish.
    if (m_BStarUpResult) {
      for (int i = 0; i < CountOf(m_View.Stardh); ++i) m_View.Stardh[i].Object()->SetActive(i < star->Star);
    }
    stars = star->Star;
    if (const auto next = NextStar(*star)) {
      // The arguments stand in reverse order: {1} is what the bag holds and {0} what the next star
      // needs, so 12 held of 30 needed reads "12/30". At the top star nothing more is needed and
      // just the held count is shown.
      fragments->SetText(Format("{1}/{0}", next->ItemNum, count));
      m_View.LabStarUp->SetText(Localize("SLGUIPrefabStarUpgrade1"));
    } else {
      fragments->SetText(Format("{0}", count));
      m_View.LabStarUp->SetText(Localize("SLGUIPrefabStarUpgrade2"));
    }
  }
  // Sets the surplus stars to inactive as well, so paging from a hero with five stars to one with
  // two turns three off.
  for (int i = 0; i < CountOf(m_View.Star); ++i) m_View.Star[i].Object()->SetActive(i < stars);
}

void HeroDetailsFormController::SetSkillInfo() {
  const auto star = ShownStar();
  // A slot that no star fills is hidden, so that paging leaves nothing of the hero before.
  for (const auto& skill : m_Skills) skill->SetActive(false);
  if (!star) return;

  // A buff that only a later star brings is still shown, but locked, so the player sees what is to
  // come.
  if (const auto [buff, later] = FindAlongStars<DRSlgskill>(*star, BuffOf); buff) {
    m_Skills[kBuffSlot]->SetSkill(buff->Skillname, buff->Skilldis, buff->Icon, Localize("HeroSkillTypeName1"));
    m_Skills[kBuffSlot]->SetLock(later);
  }
  // The PVE skill is taken from the shown star alone, with no look ahead, which is why it is never
  // locked here.
  if (const auto trait = TraitOf(*star)) {
    m_Skills[kPveSlot]->SetSkill(trait->Name, trait->InstanceTips, trait->Icon, Localize("HeroSkillTypeName2"));
    m_Skills[kPveSlot]->SetLock(false);
  }
  // Each sea slot follows its own index along the chain, so one may be open while the other is
  // still locked.
  for (int i = 0; i < kSeaSlots; ++i) {
    const auto [skill, later] =
        FindAlongStars<DRSlgskill>(*star, [i](const DRStartemplate& row) { return SeaSkillOf(row, i); });
    if (!skill) continue;
    HeroSkill& slot = *m_Skills[kFirstSeaSlot + i];
    slot.SetSkill(skill->Skillname, skill->Skilldis, skill->Icon, Localize("HeroSkillTypeName3"));
    slot.SetLock(later);
  }

  // Cleared before looking for a next star, so that at the top star no preview of an earlier hero
  // or star is left.
  for (const auto& skill : m_Skills) skill->SetNextSkill("", "");
  const auto next = NextStar(*star);
  if (!next) return;
  if (const auto buff = BuffOf(*next)) m_Skills[kBuffSlot]->SetNextSkill(buff->Skillname, buff->Skilldis);
  if (const auto trait = TraitOf(*next)) m_Skills[kPveSlot]->SetNextSkill(trait->Name, trait->InstanceTips);
  int slot = kFirstSeaSlot;
  for (const int id : next->SLGSkill) {
    const auto skill = id > 0 ? TableMgr::FindDataRow<DRSlgskill>(id) : nullptr;
    if (!skill || slot >= kFirstSeaSlot + kSeaSlots) continue;
    m_Skills[slot++]->SetNextSkill(skill->Skillname, skill->Skilldis);
  }
}

// Builds the line for the title being prepared, from the items that its stage needs;
// SetLastConferName does the same for the title already held.
void HeroDetailsFormController::SetConferName() {
  const auto text = m_View.LabConferInfo;
  const auto stage = ShownAsInitial() || m_HeroData->ConferringId <= 0
                         ? nullptr
                         : TableMgr::FindDataRow<DRConferringneeditem>(m_HeroData->ConferringId);
  // Without a stage being prepared nothing of the hero before may stay.
  if (!stage) return text->SetText("");
  std::string title, nobility, emblazonment, truncheon;
  for (const int id : stage->NeedItem) {
    const auto item = id > 0 ? TableMgr::FindDataRow<DRSlgprop>(id) : nullptr;
    if (!item) continue;
    switch (EItemType{item->Type}) {
      case EItemType::ItTitleDeed:
        // Without a drawn land title the part stays empty, and TitleName leaves it out.
        if (m_HeroData->TitleDeepRandom > 0) title = LandTitleOr(m_HeroData->TitleDeepRandom, *item);
        break;
      case EItemType::ItTitleNobility: nobility = item->Name; break;
      case EItemType::ItEmblazonment: emblazonment = item->Name; break;
      case EItemType::ItTruncheon: truncheon = item->Name; break;
      default: break;
    }
  }
  // The pieces of the next title are items, each with its own name: "Copper Crest, Copper Baton, Copper Patent".
  text->SetText(TitleName({emblazonment, truncheon, title, nobility}, ", "));
}

void HeroDetailsFormController::SetLastConferName() {
  const auto name = m_View.ConferName;
  const auto stage = ShownAsInitial() || m_HeroData->LastConferringId <= 0
                         ? nullptr
                         : TableMgr::FindDataRow<DRConferringneeditem>(m_HeroData->LastConferringId);
  // The label is hidden rather than emptied when the hero holds no title yet.
  name->Object().SetActive(static_cast<bool>(stage));
  if (!stage) return;
  std::string title, nobility;
  for (const int id : stage->NeedItem) {
    const auto item = id > 0 ? TableMgr::FindDataRow<DRSlgprop>(id) : nullptr;
    if (!item) continue;
    if (EItemType{item->Type} == EItemType::ItTitleNobility) {
      // Two lookups: the inner one turns the grade into a text, and that text is the key for the
      // outer one, which gives the name.
      nobility = Localize(Localize("HeroNobility", item->Grade).Source()).Source();
    } else if (EItemType{item->Type} == EItemType::ItTitleDeed && m_HeroData->LastTitleDeepRandom > 0) {
      title = LandTitleOr(m_HeroData->LastTitleDeepRandom, *item);
    }
  }
  name->SetText(TitleName({title, nobility}));
}

void HeroDetailsFormController::SetTrainInfo() {
  // An initial hero has no record to read a level from, so it is shown at level 1.
  const int level = ShownAsInitial() ? 1 : m_HeroData->Level;
  m_View.LabLv->SetText(Localize("laboratoryText1", level));
  // The card's UR, counted from 1, picks the entry in the level row's Command list: UR 1 reads
  // Command[0], UR 3 reads Command[2].
  const auto card = TableMgr::FindDataRow<DRAvatarcards>(m_HeroEntity->Avatarid);
  const auto row = TableMgr::FindDataRow<DRHerolevelup>(level);
  // The command of a grade that the row does not list is 0, like that of a level without a row.
  const auto command = row && card ? ElementAt(row->Command, card->UR - 1) : nullptr;
  m_View.LabCommander->SetText(command ? NumberFormatUtils::FormatNum2String(static_cast<float>(*command)) : "0");
}

// During a star-up's show the first press only ends the show; the form closes on the next one.
void HeroDetailsFormController::ReturnClick() {
  if (m_BStarUpResult) {
    // The stars that the result brought stay, however early the player leaves its show.
    SetStarInfo();
    StarupFinish();
    return;
  }
  Close();
}

void HeroDetailsFormController::Page(int step) {
  // An empty list would make the remainder below divide by zero.
  if (m_HeroList.empty()) return;
  const int count = CountOf(m_HeroList);
  // Wraps at both ends. In C++ the remainder of a negative number is negative, so the count is
  // added before the second remainder: with three heroes, index 0 and step -1, -1 becomes 2, the
  // last hero.
  m_HeroIndex = ((m_HeroIndex + step) % count + count) % count;
  ShowHeroInfo(m_HeroList[m_HeroIndex]);
}

void HeroDetailsFormController::StarUpgradeClick() {
  // Presses are ignored while the animator plays, so a star-up cannot be requested in the middle
  // of the show of the last one.
  if (IsAnimating() || !m_HeroData) return;
  const auto star = TableMgr::FindDataRow<DRStartemplate>(m_HeroData->StarTempId);
  const auto next = star ? NextStar(*star) : nullptr;
  if (!next) return ErrorCodeManager::ShowMessage(ErrorCode::HeroIntensify02);
  // Too few items for the next star: the player is sent to the form for that item, and no request
  // goes out.
  if (ModelManager::Get<UserBagModel>().GetItemNumById(next->ItemId) < next->ItemNum) {
    UIExtension::OpenUIForm(UIFormId::ItemGetWay, next->ItemId);
    return;
  }
  // Only sends the request. The screen changes in OnHeroStarUp, once the model announces the new
  // star.
  UserHeros::NcHeroStarUp(m_HeroData->TableId);
}

void HeroDetailsFormController::CefengClick() {
  if (!m_HeroData) return;
  // An id below 1 and an id without a row are treated alike: there is no further title to prepare,
  // so a message replaces the form.
  if (m_HeroData->ConferringId < 1 || !TableMgr::FindDataRow<DRConferringneeditem>(m_HeroData->ConferringId))
    return ErrorCodeManager::ShowMessage(ErrorCode::HeroIntensify01);
  UIExtension::OpenUIForm(UIFormId::HeroIntensify, m_HeroEntity->Id);
}

// Shared by the player's button and the tutorial, which differ only in the form they open.
void HeroDetailsFormController::Train(FormId form) {
  if (!m_HeroData) return;
  const auto lord = TableMgr::GetDataRow<DRMainlord>(ModelManager::Get<UserInfo>().UserLevel);
  // The player's level caps the hero's. With a cap of 20, a hero at 19 may train and one at 20
  // gets the message. A player level without a row sets no cap.
  if (lord && m_HeroData->Level >= lord->HeroLevel) return ErrorCodeManager::ShowLocalizedMessage("HeroTrainTip8");
  UIExtension::OpenUIForm(form, m_HeroData->TableId);
}

// Equipping changes the title being prepared and the attributes, but not the title already held,
// so SetLastConferName is not needed.
void HeroDetailsFormController::OnHeroEquip() {
  SetConferName();
  SetAttrInfo();
  RefreshRedPoints();
}

// Tokens and titles that reach the bag while the hero is shown count at once. A star-up's show puts its own counts
// in place when it ends.
void HeroDetailsFormController::OnItemsChanged() {
  if (!m_HeroEntity) return;
  if (!m_BStarUpResult) SetStarInfo();
  RefreshRedPoints();
}

// The stage has moved on, so both title lines are refreshed, the one now held and the one to
// prepare next.
void HeroDetailsFormController::OnPlayCefengEffect() {
  SetAttrInfo();
  SetLastConferName();
  SetConferName();
  m_View.CefengEffect.Object()->SetActive(true);
  // The button's effect follows the main one after a delay; the task is tied to the open form so
  // that it does not fire after closing.
  GameCore::Timer().AddTask(WhileOpen(), kCefengButtonDelay, false,
                            Action(this, [this] { m_View.BtnCefengEffect.Object()->SetActive(true); }));
  RefreshRedPoints();
}

void HeroDetailsFormController::OnHeroStarUp() {
  // Set first, because the rest of the show depends on it. The stars are deliberately not
  // refreshed here: attributes and skills change at once, the stars when the animation ends.
  m_BStarUpResult = true;
  SetAttrInfo();
  SetSkillInfo();
  m_View.Animation.Get<Animator>()->Play("HeroStarup");
  RefreshRedPoints();
}

void HeroDetailsFormController::AnimationFinish() {
  // Ignores animations that end outside a star-up, such as the reverse one, which starts after the
  // flag is cleared.
  if (!m_BStarUpResult) return;
  SetStarInfo();
  // The count must be back at 0 before the effects are switched on, since each of them adds one
  // when it ends.
  m_ShakeCount = 0;
  m_View.Stars_dh.Object()->SetActive(true);
}

void HeroDetailsFormController::Shake() {
  ++m_ShakeCount;
  if (!m_HeroData || !m_BStarUpResult) return;
  const auto star = TableMgr::FindDataRow<DRStartemplate>(m_HeroData->StarTempId);
  // With three stars, the first and second effect to end each play the camera animation, as 1 and
  // 2 are below 3; the third falls through and schedules the end of the show.
  if (star && m_ShakeCount < star->Star) {
    m_View.Animation.Get<Animator>()->Play("Camera_hero");
    return;
  }
  // Ending the scope first replaces a task that is already waiting, so StarupFinish is not queued
  // twice.
  m_StarupScope.End();
  GameCore::Timer().AddTask(m_StarupScope, kStarupFinishDelay, false, Action(this, &Self::StarupFinish));
}

// Reached from the timer or early from ReturnClick; in the second case ending the scope keeps the
// timer from playing the reverse animation again.
void HeroDetailsFormController::StarupFinish() {
  m_StarupScope.End();
  m_BStarUpResult = false;
  m_View.Animation.Get<Animator>()->Play("HeroStarupReverse");
}

// Takes the level from the second piece: "HeroLevel_12" makes the label show 12. Only the label
// changes, not the hero's record, so the next SetTrainInfo writes the real level over it.
void HeroDetailsFormController::OnGuideEnter(const std::string& evt) {
  if (evt.find("HeroLevel") == std::string::npos) return;
  const auto pieces = Split(evt, '_');
  if (pieces.size() < 2) return;
  if (const auto level = TryParse<int>(pieces[1])) m_View.LabLv->SetText(Localize("laboratoryText1", *level));
}

// Plays the player's touches for the tutorial through the same methods as the buttons, except that
// training opens the tutorial's own form. Names not listed here do nothing.
void HeroDetailsFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_HeroDetails_Upbtn") {
    Train(UIFormId::GuideHeroTrain);
  } else if (evt == "touch_HeroDetails_close") {
    // Tips that are still open on the buff slot are put away before the form reacts to the close.
    m_Skills[kBuffSlot]->HideTips();
    ReturnClick();
  } else if (evt == "touch_HeroDetails_BtnCefeng") {
    CefengClick();
  } else if (evt == "touch_HeroList_slide") {
    Page(1);
  } else if (evt == "touch_HeroDetails_skill") {
    m_Skills[kFirstSeaSlot]->OnPress(true);
  }
}

}  // namespace velmora
