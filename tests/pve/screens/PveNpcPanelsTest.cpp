// The panels that the board's people open over a run, for what a journey cannot see: the answers that reach the run.
#include <gmock/gmock.h>

#include <functional>

#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/DRPrice.h"
#include "data/rows/DRProfession.h"
#include "data/rows/DRProfessionattribute.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/GlobalInterfaceHelper.h"
#include "dungeon/run/CoreEvents.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/flow/PveItemBagFormController.h"
#include "pve/screens/npc/PveAttributeAward.h"
#include "pve/screens/npc/PveCollegePanelFormController.h"
#include "pve/screens/npc/PveDetailRows.h"
#include "pve/screens/npc/PveInteractiveItemFormController.h"
#include "pve/screens/npc/PveInteractivePanelFormController.h"
#include "pve/screens/npc/PveSacrificeItemPanelFormController.h"
#include "pve/screens/npc/PveStorePanelFormController.h"
#include "pve/screens/npc/PveSubmitItemPanelFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/pve/screens/Npc.h"

namespace velmora {

class PveNpcPanelsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
    auto start = PveBattleFormController::Sample();
    start.pveStartParam.Instance = 1033000;
    UIExtension::OpenUIForm(UIFormId::PveBattle, start);
    m_Player.WaitOpen("PveBattle");
    m_Player.Advance(4);
  }
  void TearDown() override { m_Errors.Check(); }
  // The dungeon's college offering these professions.
  static Ref<pve::OpenCollegeBehaviorParam> College(std::vector<int> professions) {
    auto college = MakeRef<pve::OpenCollegeBehaviorParam>();
    college->pve = &Run();
    college->professionTableIds = std::move(professions);
    college->openType = pve::OpenProfessionDetailType::College;
    return college;
  }

  static pve::Pve& Run() {
    return *dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller())
                .Run();
  }
  static std::vector<std::string>& Journal() {
    return dynamic_cast<PveClient&>(*Run().pveClient.Get()).PveEventRecords;
  }
  static int Answers(std::string_view input) {
    return static_cast<int>(std::ranges::count_if(
        Journal(), [input](const std::string& line) { return line.find(input) != std::string::npos; }));
  }
  static Ref<pve::InteractivePanelBehaviorParam> Panel(pve::OpenInteractivePanelType type, int buttons) {
    auto param = MakeRef<pve::InteractivePanelBehaviorParam>();
    param->pve = &Run();
    param->tableId = 1140102;
    param->openType = type;
    param->messageLocalizationKey = "PveFavour1140102";
    for (int index = 0; index < buttons; ++index)
      param->buttons.push_back({.textLocalizationKey = "PveFavour1140102Button1"});
    return param;
  }
  // The sea daughter brought onto the board, and her blessings' panel bound to her; no daughter when she did not come.
  static std::pair<Ref<pve::EntityBase>, Ref<pve::InteractivePanelBehaviorParam>> SeaDaughterAndHerPanel() {
    Run().FireEventNow(
        pve::AddEntityEvent{{pve::EntitySetupParam(Run(), pve::kSeaDaughterId)}, pve::AddEntityPosition::Back});
    const auto& entities = Run().pveData->entitiesInBattle;
    const auto daughter =
        std::ranges::find(entities, pve::kSeaDaughterId, [](const auto& entity) { return entity->tableId; });
    auto param = Panel(pve::OpenInteractivePanelType::SeaDaughter, 0);
    param->tableId = pve::kSeaDaughterId;
    if (daughter == entities.end()) return {nullptr, param};
    param->Bind(**daughter);
    return {*daughter, param};
  }

  drive::ErrorWatch m_Errors;
  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
};

// Four answers at most; the back key refuses once, however often it is pressed, and a later opening answers anew.
TEST_F(PveNpcPanelsTest, APanelAnswersTheRunOnceByEveryWayOut) {
  Journal().clear();
  UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, Panel(pve::OpenInteractivePanelType::Normal, 5));
  m_Player.WaitOpen("PveInteractivePanel");
  m_Player.ExpectVisible("PveInteractivePanel/Button03");
  EXPECT_EQ(Run().pveData->waitForPlayer, true);
  m_Player.Back();
  m_Player.WaitClosed("PveInteractivePanel");
  EXPECT_EQ(Answers("InteractivePanelFinishClientEvent"), 1);
  EXPECT_THAT(Journal().back(), testing::HasSubstr("-1"));

  UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, Panel(pve::OpenInteractivePanelType::Normal, 1));
  m_Player.WaitOpen("PveInteractivePanel");
  m_Player.ExpectHidden("PveInteractivePanel/Button01");
  m_Player.Tap("PveInteractivePanel/Button00");
  m_Player.WaitClosed("PveInteractivePanel");
  EXPECT_EQ(Answers("InteractivePanelFinishClientEvent"), 2);
  EXPECT_THAT(Journal().back(), testing::HasSubstr("true"));
}

// A panel of the board fades in at each opening, and a cell as it comes into the bag: clear at first, whole a
// quarter of a second later.
TEST_F(PveNpcPanelsTest, PanelsAndTheBagsCellsFadeInAsTheyOpen) {
  const auto alpha = [](const Handle<SceneObject>& object) {
    const auto group = object ? object->GetComponentInChildren<CanvasGroup>() : nullptr;
    return group ? group->Alpha() : -1.0f;
  };
  const auto fadesIn = [&](const Handle<SceneObject>& object, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_GE(alpha(object), 0.0f);
    EXPECT_LT(alpha(object), 0.9f);
    m_Player.Advance(0.5f);
    EXPECT_EQ(alpha(object), 1.0f);
  };
  for (int opening = 0; opening < 2; ++opening) {
    UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, Panel(pve::OpenInteractivePanelType::Normal, 1));
    m_Player.WaitOpen("PveInteractivePanel");
    fadesIn(m_Player.Find("PveInteractivePanel"), "the speaker's panel");
    m_Player.Tap("PveInteractivePanel/Button00");
    m_Player.WaitClosed("PveInteractivePanel");
  }

  const auto tonics = Run().GetHero()->AddNewItemToItemBagByTableId(1040001, 7);
  auto request = MakeRef<pve::SubmitItemBehaviorParam>();
  request->pve = &Run();
  request->items = {1040001};
  UIExtension::OpenUIForm(UIFormId::PveSubmitItemPanel, request);
  m_Player.WaitOpen("PveSubmitItemPanel");
  fadesIn(m_Player.Find("PveSubmitItemPanel"), "the requester's panel");
  m_Player.Tap("PveSubmitItemPanel/SubmitItemBag");
  m_Player.WaitOpen("PveItemBag");
  const auto* cell =
      dynamic_cast<PveItemBagFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)->Controller())
          .Cell(tonics->serialId);
  ASSERT_TRUE(cell);
  fadesIn(cell->Target, "the tonics' cell");
}

// The list of blessings asks nothing, so the run's turn stays as it was; its rows follow the run's blessings.
TEST_F(PveNpcPanelsTest, TheBonusViewLeavesTheTurnAlone) {
  Run().MainData().AdditiveDic["Attack +{0}"] = 4;
  Run().MainData().AdditiveDic["Max HP +{0}"] = 25;
  Run().pveData->waitForPlayer = false;
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem,
                          PveInteractiveItemParam{.panel = Panel(pve::OpenInteractivePanelType::PveBattleBuff, 0)});
  m_Player.WaitOpen("PveInteractiveItem");
  EXPECT_FALSE(Run().pveData->waitForPlayer);
  m_Player.ExpectHidden("PveInteractiveItem/Group");
  m_Player.ExpectText("PveInteractiveItem/AdditiveContent/#1", "Attack +4");
  auto& view = dynamic_cast<PveInteractiveItemFormController&>(
      UIExtension::GetUIFormByTableId(UIFormId::PveInteractiveItem)->Controller());
  EXPECT_EQ(view.Bonuses().Rows(), 2);
  m_Player.Back();
  m_Player.WaitClosed("PveInteractiveItem");
  EXPECT_EQ(view.Bonuses().Rows(), 0);
}

// Leaving a store by the back key, by Back or by the mask refuses the purchase once.
TEST_F(PveNpcPanelsTest, LeavingAStoreRefusesOnce) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"back key", [this] { m_Player.Back(); }},
      {"Back", [this] { m_Player.Tap("PveInteractiveItem/Back"); }},
      {"mask", [this] {
         m_Player.TapAt({540, 60});
       }}};
  for (const auto& [way, leave] : ways) {
    Journal().clear();
    Run().pveData->waitForPlayer = true;
    auto store = MakeRef<pve::OpenStoreBehaviorParam>();
    store->pve = &Run();
    UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.store = store});
    m_Player.WaitOpen("PveInteractiveItem");
    leave();
    m_Player.WaitClosed("PveInteractiveItem");
    EXPECT_EQ(Answers("OpenStoreFinishClientEvent"), 1) << way;
  }
}

// A suit piece on offer shows its own attributes and its suit's bonus, the attributes before the trait: price row 54
// sells the turban, whose row gives attribute row 33 (attribute 13, intelligence, +14) and whose suit gives attribute
// row 35 (attribute 23, attack by percent, +15; attribute 15, max HP, +60) and trait 300020. Price row 50 sells the
// knife 1070204, of no suit, whose own trait is 300017.
TEST_F(PveNpcPanelsTest, ASuitPieceOnOfferShowsItsSuitsBonus) {
  auto store = MakeRef<pve::OpenStoreBehaviorParam>();
  store->pve = &Run();
  store->storeItemInfos.push_back(*pve::PveStoreItemInfo::Create(Run(), 54));
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.store = store});
  m_Player.WaitOpen("PveInteractiveItem");
  m_Player.Tap("PveInteractiveItem/CellItemRoot/#1");
  m_Player.ExpectText("PveInteractiveItem/SuitTraitDescText", "Attack +15%\nMax HP +60\n20% chance to strike again.");
  m_Player.ExpectText("PveInteractiveItem/SuitAttDescText", "Intelligence +14");
  m_Player.Back();
  m_Player.WaitClosed("PveInteractiveItem");

  // A piece of no suit lists its own trait under its attributes: the leeching knife heals by what it deals.
  store->storeItemInfos = {*pve::PveStoreItemInfo::Create(Run(), 50)};
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.store = store});
  m_Player.WaitOpen("PveInteractiveItem");
  m_Player.Tap("PveInteractiveItem/CellItemRoot/#1");
  m_Player.ExpectText("PveInteractiveItem/AttDescText", "*\nHeal by 8% of the damage you deal.");
}

// The altar's word follows the last thing it lists: the staff, changed for better or worse, or a gift.
TEST_F(PveNpcPanelsTest, TheAltarNamesWhatItsOfferingDid) {
  constexpr int kStaff = pve::kHoradricStaffId;
  constexpr int kGift = 1071025;
  const auto staff = Run().GetHero()->AddNewItemToItemBagByTableId(kStaff, 1);
  staff->level = 7;
  auto altar = MakeRef<pve::SacrificeItemBehaviorParam>();
  altar->pve = &Run();
  Run().pveData->waitForPlayer = false;
  UIExtension::OpenUIForm(UIFormId::PveSacrificeItemPanel, altar);
  m_Player.WaitOpen("PveSacrificeItemPanel");
  struct Case {
    std::vector<int> list;
    bool success;
    const char* title;
    const char* text;
    int shown;
  };
  for (const Case& outcome : {Case{{staff->serialId}, true, "The altar is pleased", "The staff grows stronger.", 1},
                              Case{{staff->serialId}, false, "The altar has spoken", "The staff loses*", 1},
                              Case{{staff->serialId, kGift}, true, "The altar is pleased", "The altar gives*", 2},
                              Case{{kGift, kGift, kGift, staff->serialId, kGift}, true, "*", "The staff grows*", 4}}) {
    altar->itemList = outcome.list;
    altar->success = outcome.success;
    UIExtension::RefocusUIForm(UIFormId::PveSacrificeItemPanel, altar);
    m_Player.ExpectText("PveSacrificeItemPanel/SacrificeResultTitleText", outcome.title);
    m_Player.ExpectText("PveSacrificeItemPanel/SacrificeResultText", outcome.text);
    m_Player.ExpectRows("PveSacrificeItemPanel/SacrificeResultRoot/Results", outcome.shown);
    // Only the staff has a level to show; a gift shows none, not a level 0.
    if (outcome.list.front() == kGift)
      m_Player.ExpectHidden("PveSacrificeItemPanel/SacrificeResultRoot/Results/#1/ItemLevelRoot");
    else
      m_Player.ExpectText("PveSacrificeItemPanel/SacrificeResultRoot/Results/#1", "Lv.7*");
  }
  Journal().clear();
  m_Player.Back();
  m_Player.WaitClosed("PveSacrificeItemPanel");
  EXPECT_EQ(Answers("SacrificeItemFinishClientEvent"), 1);
}

// The count to hand over runs in whole units from none to the whole stack, and the answer carries it.
TEST_F(PveNpcPanelsTest, ARequesterTakesTheCountOnTheSlider) {
  const auto tonics = Run().GetHero()->AddNewItemToItemBagByTableId(1040001, 7);
  auto request = MakeRef<pve::SubmitItemBehaviorParam>();
  request->pve = &Run();
  request->items = {1040001};
  request->buttonText = "Hand over";
  // The tap that asked ended the turn.
  Run().pveData->waitForPlayer = false;
  UIExtension::OpenUIForm(UIFormId::PveSubmitItemPanel, request);
  m_Player.WaitOpen("PveSubmitItemPanel");
  m_Player.ExpectHidden("PveSubmitItemPanel/SubmitItemRoot");
  UIExtension::RefocusUIForm(UIFormId::PveSubmitItemPanel, tonics->serialId);
  m_Player.ExpectText("PveSubmitItemPanel/SubmitItemNum", "0");
  auto& slider = dynamic_cast<PveSubmitItemPanelFormController&>(
                     UIExtension::GetUIFormByTableId(UIFormId::PveSubmitItemPanel)->Controller())
                     .CountSlider();
  EXPECT_EQ(slider.MaxValue(), 7);
  slider.SetValue(3.4f);
  m_Player.ExpectText("PveSubmitItemPanel/SubmitItemNum", "3");
  Journal().clear();
  m_Player.Tap("PveSubmitItemPanel/SubmitButton");
  m_Player.WaitClosed("PveSubmitItemPanel");
  ASSERT_EQ(Answers("SubmitItemFinishClientEvent"), 1);
  EXPECT_THAT(Journal().back(), testing::HasSubstr("3"));
}

// From the hold the college shows one profession at the level asked for, and leaves by the mask; every way out
// refuses the college once, and Back once more.
TEST_F(PveNpcPanelsTest, TheCollegeOpensOnALevelAndRefusesOnItsWayOut) {
  auto detail = MakeRef<pve::OpenCollegeBehaviorParam>();
  detail->pve = &Run();
  detail->professionTableIds = {2};
  detail->openType = pve::OpenProfessionDetailType::ItemBag;
  detail->level = 3;
  Journal().clear();
  UIExtension::OpenUIForm(UIFormId::PveCollegePanel, detail);
  m_Player.WaitOpen("PveCollegePanel");
  m_Player.ExpectHidden("PveCollegePanel/CollegePanel");
  m_Player.ExpectHidden("PveCollegePanel/CloseCollegeLearn");
  m_Player.ExpectText("PveCollegePanel/ProfessionToggle02/ProfessionNameSelect", "Berserker");
  m_Player.ExpectText("PveCollegePanel/CollegeLearnCell/ProfessionLv", "Lv.3");
  m_Player.ExpectHidden("PveCollegePanel/CollegeLearnCostText");
  m_Player.TapAt({540, 60});
  m_Player.WaitClosed("PveCollegePanel");
  EXPECT_EQ(Answers("OpenCollegeFinishClientEvent"), 1);

  // A level past the tabs, the first past them or any further, shows the last of them.
  for (const int level : {6, 9}) {
    detail->level = level;
    UIExtension::OpenUIForm(UIFormId::PveCollegePanel, detail);
    m_Player.WaitOpen("PveCollegePanel");
    m_Player.ExpectText("PveCollegePanel/CollegeLearnCell/ProfessionLv", "Lv.5");
    m_Player.Back();
    m_Player.WaitClosed("PveCollegePanel");
  }

  // The offer skips a place without a profession, and a shorter offer hides the cells it no longer needs.
  const auto college = College({0, 7});
  Run().pveData->waitForPlayer = false;
  Journal().clear();
  UIExtension::OpenUIForm(UIFormId::PveCollegePanel, college);
  m_Player.WaitOpen("PveCollegePanel");
  EXPECT_TRUE(Run().pveData->waitForPlayer);
  auto& panel = dynamic_cast<PveCollegePanelFormController&>(
      UIExtension::GetUIFormByTableId(UIFormId::PveCollegePanel)->Controller());
  EXPECT_EQ(panel.Cells(), 1);
  m_Player.ExpectText("PveCollegePanel/CollegeCellGridRoot/#1/ProfessionNameText", "Powder Mage");
  college->professionTableIds = {1, 2, 3};
  UIExtension::RefocusUIForm(UIFormId::PveCollegePanel, college);
  m_Player.ExpectVisible("PveCollegePanel/CollegeCellGridRoot/#3");
  college->professionTableIds = {4};
  UIExtension::RefocusUIForm(UIFormId::PveCollegePanel, college);
  m_Player.ExpectText("PveCollegePanel/CollegeCellGridRoot/#1/ProfessionNameText", "Marine");
  EXPECT_FALSE(m_Player.Find("PveCollegePanel/CollegeCellGridRoot/#2"));
  m_Player.Tap("PveCollegePanel/CloseCollege");
  m_Player.WaitClosed("PveCollegePanel");
  EXPECT_EQ(Answers("OpenCollegeFinishClientEvent"), 2);
  EXPECT_THAT(Journal().back(), testing::HasSubstr("false"));
}

// A store that takes coins shows its better goods once 300 have been spent in such stores, and a common one never;
// a sold good cannot be opened, and the back key refuses the sale once.
TEST_F(PveNpcPanelsTest, TheMerchantsBetterGoodsWaitForThreeHundredCoins) {
  auto store = MakeRef<pve::OpenStoreBehaviorParam>();
  store->pve = &Run();
  for (const int priceId : {1, 29}) store->storeItemInfos.push_back(*pve::PveStoreItemInfo::Create(Run(), priceId));
  store->storeItemInfos[1].isBought = true;
  store->storeItemInfosByCoins.push_back(*pve::PveStoreItemInfo::Create(Run(), 57));
  struct Case {
    pve::OpenStoreType type;
    int spent;
    int shown;
  };
  for (const Case& kind : {Case{pve::OpenStoreType::CostCoin, 299, 2}, Case{pve::OpenStoreType::CostCoin, 300, 3},
                           Case{pve::OpenStoreType::Common, 900, 2}}) {
    store->openStoreType = kind.type;
    Run().pveData->globalDictionary[PveStorePanelFormController::kStoreCoinsKey] = kind.spent;
    Run().pveData->waitForPlayer = false;
    Journal().clear();
    UIExtension::OpenUIForm(UIFormId::PveStorePanel, store);
    m_Player.WaitOpen("PveStorePanel");
    m_Player.ExpectVisible(Format("PveStorePanel/Content/#{0}", kind.shown));
    EXPECT_FALSE(m_Player.Find(Format("PveStorePanel/Content/#{0}", kind.shown + 1))) << kind.spent;
    m_Player.Tap("PveStorePanel/Content/#2");
    m_Player.ExpectHidden("PveStorePanel/PveItemInfoPopRoot");
    m_Player.Back();
    m_Player.WaitClosed("PveStorePanel");
    EXPECT_EQ(Answers("OpenStoreFinishClientEvent"), 1);
  }
}

// The store, the college and the sea daughter take exactly their price: a captain with the coins to the last one
// buys, learns or is blessed, one coin short is told "Not enough coins." and nothing reaches the run. Turban at price
// row 54; Swashbuckler, profession 1; the daughter's first blessing at her first price.
TEST_F(PveNpcPanelsTest, ExactlyThePriceBuysAndACoinShortDoesNot) {
  auto& hero = *Run().GetHero();
  const auto [daughter, blessing] = SeaDaughterAndHerPanel();
  ASSERT_TRUE(daughter);
  const auto price = [&hero](pve::ConsumeCoinsChannel channel, int base) {
    return pve::GlobalInterfaceHelper::GetReducingConsumptionCoins(hero, channel, base, false);
  };
  struct Case {
    const char* seller;
    std::function<PveInteractiveItemParam()> open;
    std::function<int()> cost;
    const char* answer;
  };
  const std::vector<Case> sellers = {
      {"store",
       [] {
         auto store = MakeRef<pve::OpenStoreBehaviorParam>();
         store->pve = &Run();
         store->storeItemInfos.push_back(*pve::PveStoreItemInfo::Create(Run(), 54));
         return PveInteractiveItemParam{.store = store};
       },
       [&] { return price(pve::ConsumeCoinsChannel::Store, pve::PveStoreItemInfo::Create(Run(), 54)->price); },
       "OpenStoreFinishClientEvent"},
      {"college",
       [] {
         const auto college = College({1});
         return PveInteractiveItemParam{.college = college};
       },
       [&] { return price(pve::ConsumeCoinsChannel::Profession, TableMgr::GetDataRow<DRProfession>(1)->Cost); },
       "OpenCollegeFinishClientEvent"},
      {"sea daughter", [&blessing] { return PveInteractiveItemParam{.panel = blessing}; },
       [&] {
         return price(pve::ConsumeCoinsChannel::All,
                      TableMgr::GetDataRow<DRPrice>(PveAttributeAward::PriceIds().at(0))->Num);
       },
       "NpcAttChange"}};
  for (const Case& seller : sellers) {
    for (const int shortBy : {1, 0}) {
      const int cost = seller.cost();
      ASSERT_GT(cost, 0) << seller.seller;
      hero.SetAttribute(pve::AttributeDefine::AncientCoins, cost - shortBy);
      ASSERT_EQ(hero.GetFinalAttribute(pve::AttributeDefine::AncientCoins), cost - shortBy);
      Run().pveData->waitForPlayer = true;
      Journal().clear();
      UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, seller.open());
      m_Player.WaitOpen("PveInteractiveItem");
      m_Player.Tap("PveInteractiveItem/CellItemRoot/#1");
      m_Player.Tap("PveInteractiveItem/OKBtn");
      m_Player.Advance(0.5f);
      const std::string line = Format("{0} with {1} of {2} coins", seller.seller, cost - shortBy, cost);
      ASSERT_EQ(Answers(seller.answer), shortBy > 0 ? 0 : 1) << line;
      if (shortBy > 0) {
        m_Player.ExpectText("PveBattle/PveTipsRoot", "*Not enough coins.*");
        m_Player.Back();
      } else {
        if (seller.answer == std::string_view("NpcAttChange")) {
          // The daughter takes her coins at once and grants by her own event; the panel then closes unanswered.
          EXPECT_EQ(hero.GetFinalAttribute(pve::AttributeDefine::AncientCoins), 0) << line;
        } else {
          EXPECT_THAT(Journal().back(), testing::HasSubstr("true")) << line;
        }
      }
      m_Player.WaitClosed("PveInteractiveItem");
    }
  }
}

// A profession already held rises at the college: the offer shows what its next star gives, its price is the next
// star's, and the run is asked for the rise, not for a second profession.
TEST_F(PveNpcPanelsTest, AHeldProfessionRisesALevelAtTheCollege) {
  auto& hero = *Run().GetHero();
  hero.AddProfession(1, pve::EntityProfessionSource::HeroSelf);
  const auto held = hero.GetProfessionById(1);
  ASSERT_TRUE(held);
  const auto next = TableMgr::GetDataRow<DRProfessionattribute>(held->nextProfessionAttributeTableId);
  ASSERT_TRUE(next);
  const auto price = [&hero](int base) {
    return pve::GlobalInterfaceHelper::GetReducingConsumptionCoins(hero, pve::ConsumeCoinsChannel::Profession, base,
                                                                   false);
  };
  const int cost = price(next->Cost);
  ASSERT_GT(cost, price(TableMgr::GetDataRow<DRProfession>(1)->Cost));
  for (const int shortBy : {1, 0}) {
    hero.SetAttribute(pve::AttributeDefine::AncientCoins, cost - shortBy);
    const auto college = College({1});
    Run().pveData->waitForPlayer = true;
    Journal().clear();
    UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.college = college});
    m_Player.WaitOpen("PveInteractiveItem");
    m_Player.ExpectText("PveInteractiveItem/CellItemRoot/#1/CostText", std::to_string(cost));
    m_Player.Tap("PveInteractiveItem/CellItemRoot/#1");
    // The first level's second star: 2 attack a star, so 2 × 2.
    m_Player.ExpectText("PveInteractiveItem/nextLevelText", Format("Lv.{0}", next->ProfessionLv));
    m_Player.ExpectText("PveInteractiveItem/CollegeNextLevel/DescItem0/CollegeAttDescText", "Attack +4");
    m_Player.ExpectHidden("PveInteractiveItem/OKBtn");
    m_Player.Tap("PveInteractiveItem/LevelUpBtn");
    m_Player.Advance(0.5f);
    const std::string line = Format("{0} of {1} coins", cost - shortBy, cost);
    if (shortBy > 0) {
      EXPECT_EQ(Answers("OpenCollegeFinishClientEvent"), 0) << line;
      m_Player.ExpectText("PveBattle/PveTipsRoot", "*Not enough coins.*");
      m_Player.Back();
    } else {
      ASSERT_EQ(Answers("OpenCollegeFinishClientEvent"), 1) << line;
      EXPECT_THAT(Journal().back(), testing::HasSubstr("\"professionTableId\":1,\"isUpLevel\":true")) << line;
    }
    m_Player.WaitClosed("PveInteractiveItem");
  }
}

// A profession one star short of its best opens its levels at the last, where there is no page further on, with what
// all its levels give; a page back shows the star before it and the way on again. A swashbuckler gains 2 attack a star:
// 2 × 17, then 2 × 16.
TEST_F(PveNpcPanelsTest, AProfessionsLevelsEndAtItsLastStar) {
  auto& hero = *Run().GetHero();
  hero.AddProfession(1, pve::EntityProfessionSource::HeroSelf);
  const auto held = hero.GetProfessionById(1);
  ASSERT_TRUE(held);
  const int last = TableMgr::GetDataRow<DRProfession>(1)->ProfessionMax;
  hero.SetAttribute(pve::AttributeDefine::AncientCoins, 10000);
  while (held->nextProfessionAttributeTableId != last) ASSERT_TRUE(hero.LevelupProfession(*held));
  const auto college = College({1});
  Run().pveData->waitForPlayer = true;
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.college = college});
  m_Player.WaitOpen("PveInteractiveItem");
  m_Player.Tap("PveInteractiveItem/CellItemRoot/#1");
  m_Player.Tap("PveInteractiveItem/OpenDetailBtn");
  m_Player.ExpectText("PveInteractiveItem/ProfessionDetail/LevelText", "Lv.5");
  m_Player.ExpectText("PveInteractiveItem/ProfessionDetail/DescItem0/CollegeAttDescText", "Attack +34");
  // Under the attributes, each level's reward: its last star gives two weather gauges.
  m_Player.ExpectText("PveInteractiveItem/ProfessionDetail/DescItem2/CollegeAttDescText", "2 × Weather Gauge");
  m_Player.ExpectHidden("PveInteractiveItem/ProfessionDetail/RightPageButton");
  m_Player.ExpectVisible("PveInteractiveItem/ProfessionDetail/LeftPageButton");
  m_Player.Tap("PveInteractiveItem/ProfessionDetail/LeftPageButton");
  m_Player.ExpectText("PveInteractiveItem/ProfessionDetail/DescItem0/CollegeAttDescText", "Attack +32");
  m_Player.ExpectVisible("PveInteractiveItem/ProfessionDetail/RightPageButton");
  m_Player.Back();
  m_Player.WaitClosed("PveInteractiveItem");
}

// The college's panel asks "Pay 15 coins for Swashbuckler?" of a captain with exactly 15, beside the 15 he has, and
// tells one with 14 that he has not enough.
TEST_F(PveNpcPanelsTest, TheCollegePanelAsksOnceTheCoinsReachThePrice) {
  auto& hero = *Run().GetHero();
  const int cost = pve::GlobalInterfaceHelper::GetReducingConsumptionCoins(
      hero, pve::ConsumeCoinsChannel::Profession, TableMgr::GetDataRow<DRProfession>(1)->Cost, false);
  for (const int shortBy : {1, 0}) {
    hero.SetAttribute(pve::AttributeDefine::AncientCoins, cost - shortBy);
    const auto college = College({1});
    UIExtension::OpenUIForm(UIFormId::PveCollegePanel, college);
    m_Player.WaitOpen("PveCollegePanel");
    m_Player.Tap("PveCollegePanel/CollegeCellGridRoot/#1/StudyBtn");
    m_Player.Advance(0.5f);
    if (shortBy > 0) {
      m_Player.ExpectHidden("PveCollegePanel/StudyTips");
      m_Player.ExpectText("PveBattle/PveTipsRoot", "*Not enough coins.*");
    } else {
      m_Player.ExpectText("PveCollegePanel/StudyTips/Desc", Format("Pay {0} coins for Swashbuckler?", cost));
      m_Player.ExpectText("PveCollegePanel/StudyTips/MoneyTip", Format("You have {0}", cost));
      m_Player.Tap("PveCollegePanel/StudyTips/CancelBtn");
    }
    m_Player.Tap("PveCollegePanel/CloseCollege");
    m_Player.WaitClosed("PveCollegePanel");
  }
}

// Offered through the board's panel, each of the sea daughter's blessings shows its mark and the coin it is paid in.
TEST_F(PveNpcPanelsTest, TheSeaDaughtersBlessingsShowTheirMarksAndCoins) {
  const auto [daughter, param] = SeaDaughterAndHerPanel();
  ASSERT_TRUE(daughter);
  UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, param);
  m_Player.WaitOpen("PveInteractivePanel");
  m_Player.ExpectPicture("PveInteractivePanel/AttributeAwardItem0/AttIcon", "*/ANewUI/PveCrossedSwordsSea.png");
  m_Player.ExpectPicture("PveInteractivePanel/AttributeAwardItem0/MoneyIcon", "*/ANewUI/PveTwoCoinsGold.png");
  // Her three offers draw from the attack, intelligence and life blessings in turn (behaviour groups 1402037 to
  // 1402039, each of three sizes at random), and each is paid by its weights' price row 59: 30 coins.
  const std::pair<const char*, const char*> blessings[] = {{"AttributeAwardItem0", "Attack +*"},
                                                           {"AttributeAwardItem1", "Intelligence +*"},
                                                           {"AttributeAwardItem2", "Max HP +*"}};
  for (const auto& [item, blessing] : blessings) {
    m_Player.ExpectText(Format("PveInteractivePanel/{0}/Desc", item), blessing);
    m_Player.ExpectText(Format("PveInteractivePanel/{0}/MoneyText", item), "30");
  }
  // One blessing is chosen at a time: choosing the second takes the mark off the first.
  m_Player.Tap("PveInteractivePanel/AttributeAwardItem0/Bg");
  m_Player.ExpectVisible("PveInteractivePanel/AttributeAwardItem0/SelectedIcon");
  m_Player.Tap("PveInteractivePanel/AttributeAwardItem1/Bg");
  m_Player.ExpectVisible("PveInteractivePanel/AttributeAwardItem1/SelectedIcon");
  m_Player.ExpectHidden("PveInteractivePanel/AttributeAwardItem0/SelectedIcon");
  UIExtension::CloseUIForm(UIFormId::PveInteractivePanel);
  m_Player.WaitClosed("PveInteractivePanel");

  // With one of her three offers gone, two blessings show and the third place stands empty.
  auto& offers = const_cast<pve::EntityBase::Groups&>(
      daughter->Behaviors().GetBehaviorGroups(pve::BehaviorGroupEvent::NPCAttChange));
  ASSERT_EQ(offers.size(), 3u);
  offers.pop_back();
  UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, param);
  m_Player.WaitOpen("PveInteractivePanel");
  m_Player.ExpectVisible("PveInteractivePanel/AttributeAwardItem1");
  m_Player.ExpectHidden("PveInteractivePanel/AttributeAwardItem2");
}

// Through the board's panel too, the sea daughter's first blessing takes exactly its price: one coin short is told
// "Not enough coins." and nothing reaches the run; the last coin buys it.
TEST_F(PveNpcPanelsTest, TheSeaDaughtersPanelBlessesAtExactlyThePrice) {
  const auto [daughter, param] = SeaDaughterAndHerPanel();
  ASSERT_TRUE(daughter);
  auto& hero = *Run().GetHero();
  const int cost = TableMgr::GetDataRow<DRPrice>(PveAttributeAward::PriceIds().at(0))->Num;
  ASSERT_GT(cost, 0);
  for (const int shortBy : {1, 0}) {
    hero.SetAttribute(pve::AttributeDefine::AncientCoins, cost - shortBy);
    Journal().clear();
    UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, param);
    m_Player.WaitOpen("PveInteractivePanel");
    m_Player.Tap("PveInteractivePanel/AttributeAwardItem0/Bg");
    m_Player.Tap("PveInteractivePanel/OKBtn");
    m_Player.Advance(0.5f);
    const std::string line = Format("{0} of {1} coins", cost - shortBy, cost);
    EXPECT_EQ(Answers("NpcAttChange"), shortBy > 0 ? 0 : 1) << line;
    EXPECT_EQ(hero.GetFinalAttribute(pve::AttributeDefine::AncientCoins), shortBy > 0 ? cost - shortBy : 0) << line;
    if (shortBy > 0) {
      m_Player.ExpectText("PveBattle/PveTipsRoot", "*Not enough coins.*");
      UIExtension::CloseUIForm(UIFormId::PveInteractivePanel);
    }
    m_Player.WaitClosed("PveInteractivePanel");
  }
}

// The board's merchant, as the store's panel, adds his better goods once 300 coins have gone in such stores.
TEST_F(PveNpcPanelsTest, TheBoardsMerchantAddsHisBetterGoodsAtThreeHundredCoins) {
  for (const auto& [spent, cells] : {std::pair{299, 1}, std::pair{300, 2}}) {
    auto store = MakeRef<pve::OpenStoreBehaviorParam>();
    store->pve = &Run();
    store->openStoreType = pve::OpenStoreType::CostCoin;
    store->storeItemInfos.push_back(*pve::PveStoreItemInfo::Create(Run(), 1));
    store->storeItemInfosByCoins.push_back(*pve::PveStoreItemInfo::Create(Run(), 57));
    Run().pveData->globalDictionary[PveStorePanelFormController::kStoreCoinsKey] = spent;
    UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.store = store});
    m_Player.WaitOpen("PveInteractiveItem");
    m_Player.ExpectRows("PveInteractiveItem/CellItemRoot", cells);
    m_Player.Back();
    m_Player.WaitClosed("PveInteractiveItem");
  }
}

// A form that shows nothing true without its value says so and leaves, rather than standing open and empty over the
// board, where the merchant's grid once waited with no goods and no way to answer the run.
TEST_F(PveNpcPanelsTest, AFormOpenedWithNothingLeaves) {
  m_Errors.Allow("was opened with nothing");
  m_Errors.Allow("opened without");
  // The college's last opening held a run, which the empty one must not answer as it leaves.
  const auto college = College({1});
  UIExtension::OpenUIForm(UIFormId::PveCollegePanel, college);
  m_Player.WaitOpen("PveCollegePanel");
  m_Player.Back();
  m_Player.WaitClosed("PveCollegePanel");
  for (const FormId form :
       {UIFormId::PveStorePanel, UIFormId::PveSubmitItemPanel, UIFormId::PveSacrificeItemPanel,
        UIFormId::PveInteractivePanel, UIFormId::PveInteractiveItem, UIFormId::PveCollegePanel,
        UIFormId::PveComposeItemPanel, UIFormId::PveScrollBag, UIFormId::PveItemBag, UIFormId::PveSettlement,
        UIFormId::InstanceDetail, UIFormId::PveRouteDetails, UIFormId::PveDetailInfo}) {
    Journal().clear();
    ASSERT_TRUE(UIExtension::OpenUIForm(form)) << EnumName(form);
    for (int frame = 0; frame < 100 && UIExtension::IsOpenOrLoading(form); ++frame) m_Player.Advance(0.1f);
    EXPECT_FALSE(UIExtension::IsOpenOrLoading(form)) << EnumName(form) << " stayed open.";
    EXPECT_THAT(Journal(), testing::IsEmpty()) << EnumName(form) << " answered a run it was not given.";
  }
  m_Player.ExpectVisible("PveBattle");
}

// A blessing that adds to one of its kind shows what it adds beside it, as a share when the blessing is one.
TEST_F(PveNpcPanelsTest, ABlessingRowShowsWhatIsAddedToIt) {
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemFormController::Sample());
  m_Player.WaitOpen("PveInteractiveItem");
  const auto templateRow = m_Player.Find("PveInteractiveItem/AttributeItem");
  const auto textOf = [](const Handle<SceneObject>& view, const char* key) {
    const auto element = view->Find(key);
    return element && element->ActiveSelf() ? element->GetComponent<Text>()->GetText() : std::string();
  };
  struct Case {
    const char* desc;
    bool isAdd;
    const char* added;
  };
  for (const Case& c : {Case{"Attack +4", true, "+3"}, Case{"Dodge +9%", true, "+3%"}, Case{"Attack +4", false, ""}}) {
    SCOPED_TRACE(c.desc);
    const auto view = templateRow->Clone(templateRow->Parent());
    ListCell cell(view);
    AttributeItem<PveInteractiveItemView::AttributeAdditiveView::AttributeItemView> row(cell);
    row.OnShowAttDesc(c.desc, "3", c.isAdd);
    EXPECT_EQ(textOf(view, "Desc"), c.desc);
    EXPECT_EQ(textOf(view, "AddDesc"), c.added);
    view->Destroy();
  }
}

}  // namespace velmora
