/*
 * Builds the hero gallery and answers clicks on it. OnInit collects the rows below MonsterChargeId
 * once; loadCardData then empties the grid, sorts those rows, gives each hero to be shown a place
 * number and requests a card for it, and addEntity fills each card as it arrives. The place
 * numbers in m_CardOrder and the cards in m_HeroDict are cleared together, so a shown card has its
 * number at hand. Hero events reload the whole grid while the form is open.
 */
#include "heroes/heroes/HeroListFormController.h"

#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRStartemplate.h"
#include "engine/ui/RectTransform.h"
#include "game/ErrorCodeManager.h"
#include "heroes/heroes/HeroListCardEntity.h"
#include "models/ModelManager.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/player/UserBagModel.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
namespace {

const UserHeros& Heroes() { return ModelManager::Get<UserHeros>(); }

int64_t TokensOf(int itemId) { return ModelManager::Get<UserBagModel>().GetItemNumById(itemId); }

bool IsSummonable(const DRMainhero& hero) {
  if (Heroes().HasHeroData(hero.Id)) return false;
  const auto star = TableMgr::FindDataRow<DRStartemplate>(hero.Starid);
  return star && TokensOf(star->ItemId) >= star->ItemNum;
}

int UrOf(const DRMainhero& hero) {
  const auto card = TableMgr::FindDataRow<DRAvatarcards>(hero.Avatarid);
  return card ? card->UR : 0;
}

// The heroes that the player can summon now come first, then those it owns, the better grades and stars first.
bool CardBefore(const DRMainhero& x, const DRMainhero& y) {
  // Each test decides only when the two heroes differ in it, and the id settles the rest, so the
  // order is fixed. A smaller UR number ranks first, but a larger star count does: an owned UR 1
  // hero with 2 stars precedes an owned UR 2 hero with 5.
  if (const bool xCall = IsSummonable(x), yCall = IsSummonable(y); xCall != yCall) return xCall;
  const auto xHero = Heroes().GetHeroDataById(x.Id);
  const auto yHero = Heroes().GetHeroDataById(y.Id);
  if (static_cast<bool>(xHero) != static_cast<bool>(yHero)) return static_cast<bool>(xHero);
  if (const int xUr = UrOf(x), yUr = UrOf(y); xUr != yUr) return xUr < yUr;
  if (xHero && yHero && xHero->Star() != yHero->Star()) return xHero->Star() > yHero->Star();
  return x.Id < y.Id;
}

}  // namespace

void HeroListFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_GuideNodeManager = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  m_GuideNodeManager->AddNode("touch_HeroList_close", m_View.Close_Btn.Object());
  for (const DRMainhero& hero : TableMgr::Rows<DRMainhero>()) {
    if (hero.Id < MonsterChargeId) m_CacheCardsData.emplace_back(&hero);
  }
}

void HeroListFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  loadCardData();
  if (const auto content = m_View.Grid.Object()->GetComponent<RectTransform>()) {
    // Done on opening only; the reloads that events cause do not touch the scroll position.
    content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
  }
  WhileOpen().Subscribe<UserHeros::EAHeroCall>(this, &Self::OnHeroCall);
  WhileOpen().Subscribe<UserHeros::EAHeroStarUp>(this, &Self::loadCardData);
  WhileOpen().Subscribe<UserHeros::EAHeroConferring>(this, &Self::loadCardData);
  WhileOpen().Subscribe<UserHeros::EAHeroEquip>(this, &Self::loadCardData);
  WhileOpen().Subscribe<UserHeros::EAHeroUseExpItem>(this, &Self::loadCardData);
}

void HeroListFormController::OnClose(const UserData& userData) {
  ClearGrid();
  UGuiFormController::OnClose(userData);
}

void HeroListFormController::ClearGrid() {
  m_CardScope.End();
  m_HeroDict.clear();
  m_CardOrder.clear();
}

void HeroListFormController::SortHero() {
  std::ranges::stable_sort(m_CacheCardsData, [](const auto& x, const auto& y) { return CardBefore(*x, *y); });
}

void HeroListFormController::loadCardData() {
  ClearGrid();
  SortHero();
  m_AcquiredHeroList.clear();
  // Emptied so that the first card to arrive in this load becomes the guide's target.
  m_FirstCardEntity = nullptr;

  int order = 0;
  for (const Ptr<const DRMainhero>& hero : m_CacheCardsData) {
    if (Heroes().HasHeroData(hero->Id)) {
      m_AcquiredHeroList.push_back(hero->Id);
    } else {
      const auto star = TableMgr::FindDataRow<DRStartemplate>(hero->Starid);
      if (!star || TokensOf(star->ItemId) <= 0) continue;
    }
    // Only heroes that get a card use up a number: if the second of three sorted heroes is
    // skipped, the other two get 0 and 1.
    m_CardOrder[hero->Id] = order++;
    UIEntityBase::Pop<HeroListCardEntity>(m_CardScope, {}, {this, [this, hero](HeroListCardEntity& card) {
                                                              addEntity(card, *hero, m_CardOrder[hero->Id]);
                                                            }});
  }
}

void HeroListFormController::addEntity(HeroListCardEntity& card, const DRMainhero& hero, int order) {
  if (m_HeroDict.contains(hero.Id)) return card.Recycle();
  // The guide needs a target as soon as there is a card, so the first arrival stands in until the
  // card with order 0 comes. If orders 2, 0 and 1 arrive in that sequence, the target is 2, then
  // 0, and stays 0.
  if (!m_FirstCardEntity || order == 0) {
    m_FirstCardEntity = &card;
    m_GuideNodeManager->SetNode("touch_Herolist_HeroTemplate", card.Object());
  }
  card.Init(0, hero);
  m_HeroDict[hero.Id] = &card;
  if (const auto owned = Heroes().GetHeroDataById(hero.Id)) {
    card.SetStar(owned->Star());
    card.SetNew(owned->isNew);
    card.SetRedPoint(Heroes().CheckConferRedPoint(hero.Id) || Heroes().CheckStarRedPoint(hero.Id));
  } else {
    card.SetFragmentInfo();
    card.SetNew(false);
  }

  // Templates may arrive out of order: each card takes its place among those already there.
  int index = 0;
  // Counts the shown cards whose place is lower. With places 0 and 3 in the grid, a card of place
  // 2 gets index 1; the card itself is already in the map but is not below its own order.
  for (const auto& [id, shown] : m_HeroDict) {
    if (shown && m_CardOrder[id] < order) ++index;
  }
  card.InsertInto(m_View.Grid.Object(), index);
  // A card that the Fleets room showed comes back from the shared pool with its button turned off.
  card.SLGHeroCardClick().SetEnable(true);
  card.SLGHeroCardClick().OnClick.Set(Action(&card, [this, &card] { OnCardClick(card); }));
}

void HeroListFormController::OnCardClick(HeroListCardEntity& card) {
  const DRMainhero& hero = card.Hero();
  const auto owned = Heroes().GetHeroDataById(hero.Id);
  if (!owned) {
    if (card.FragmentEnough()) return UserHeros::NcCallHero(hero.Id);
    const auto star = TableMgr::FindDataRow<DRStartemplate>(hero.Starid);
    if (!star) return ErrorCodeManager::ShowMessage(ErrorCode::ErrNoTable);
    UIExtension::OpenUIForm(UIFormId::ItemGetWay, star->ItemId);
    return;
  }
  UIExtension::OpenUIForm(UIFormId::HeroDetails, HeroDetailOpenParam{.HeroId = hero.Id,
                                                                     .HeroList = m_AcquiredHeroList,
                                                                     .OpenType = OpenHeroDetailType::HeroList,
                                                                     .Initialized = false});
  // The mark is cleared in the model as well as on the card, or the next loadCardData would show
  // it again.
  owned->isNew = false;
  card.SetNew(false);
}

void HeroListFormController::OnHeroCall(const UserHeros::EAHeroCall& evt) {
  UIExtension::OpenUIForm(UIFormId::HeroGet,
                          HeroGetParam{.Results = {LuckDrawReward::FromHero(evt.HeroId)}, .OnlyShow = true});
  // The summoned hero's card changes from tokens to stars and may move, so the whole grid is built
  // again.
  loadCardData();
}

void HeroListFormController::OnGuideTouch(const std::string& evt) {
  // The names are matched exactly, and some are spelled Herolist and others HeroList; the first
  // must stay the same as the one that addEntity gives to SetNode.
  if (evt == "touch_Herolist_HeroTemplate" || evt == "touch_Herolist_ostrevaled" || evt == "touch_HeroList_01" ||
      evt == "touch_HeroList_02") {
    if (m_FirstCardEntity) OnCardClick(*m_FirstCardEntity);
  } else if (evt == "touch_HeroList_close") {
    Close();
  }
}

}  // namespace velmora
