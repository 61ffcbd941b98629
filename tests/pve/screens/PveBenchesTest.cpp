// The entity detail, the runesmith's bench and the tinker's panel over a run on the battle screen: what each shows,
// and what reaches the run.
#include <gmock/gmock.h>

#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuff.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "dungeon/AttributeDefine.h"
#include "dungeon/PveDefine.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/effects/AttributeEffects.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/entities/Items.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/flow/PveComposeItemPanelFormController.h"
#include "pve/screens/flow/PveEntityDetailFormController.h"
#include "pve/screens/flow/PveInlayFormController.h"
#include "pve/screens/flow/PveItemBagFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kSocketedBlade = 1070363;
constexpr int kWordBlade = 1070201;
constexpr int kSprayRune = 1080201;
constexpr int kKelpRune = 1080202;
constexpr int kReefRune = 1080204;
constexpr int kGainBuff = 2;
constexpr int kReductionBuff = 20000;

template <class Controller>
Controller& FormOf(FormId id) {
  return dynamic_cast<Controller&>(UIExtension::GetUIFormByTableId(id)->Controller());
}

class PveBenchesTest : public testing::Test {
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

  static pve::Pve& Run() { return *FormOf<PveBattleFormController>(UIFormId::PveBattle).Run(); }
  static pve::HeroEntity& Hero() { return *Run().GetHero(); }
  static std::vector<std::string>& Journal() {
    return dynamic_cast<PveClient&>(*Run().pveClient.Get()).PveEventRecords;
  }
  static int Journalled(std::string_view input) {
    return static_cast<int>(std::ranges::count_if(
        Journal(), [input](const std::string& line) { return line.find(input) != std::string::npos; }));
  }
  void OpenDetail(pve::IPveEntity& entity, OpenEntityDetailParam::OpenType type) {
    UIExtension::OpenUIForm(UIFormId::PveEntityDetail, OpenEntityDetailParam(&entity, type));
    m_Player.WaitOpen("PveEntityDetail");
  }
  static PveEntityDetailFormController& Detail() {
    return FormOf<PveEntityDetailFormController>(UIFormId::PveEntityDetail);
  }
  void AddBuff(int buffTableId) {
    Hero().Buffs().AddBuff(
        pve::AttributeAddByValueBuff::Create(Hero(), buffTableId, pve::AttributeDefine::Attack, 3, 0));
  }
  void OpenInlay(int serialId) {
    OpenInlayFormUIParam param;
    param.SetPve(&Run());
    param.SetOpenUIFromBag(serialId != 0);
    param.SetItemSerialId(serialId);
    UIExtension::OpenUIForm(UIFormId::PveInlay, param);
    m_Player.WaitOpen("PveInlay");
  }

  drive::ErrorWatch m_Errors;
  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
};

// From the bag the hero's card carries the note on his mates and no buffs; on the board it lists them, gains above
// reductions, and the tip of a reduction sits lower while gains are shown.
TEST_F(PveBenchesTest, TheHerosBuffsShowOnTheBoardButNotFromTheBag) {
  AddBuff(kGainBuff);
  AddBuff(kReductionBuff);
  OpenDetail(Hero(), OpenEntityDetailParam::OpenType::ItemBag);
  m_Player.ExpectText("PveEntityDetail/CaptainDescText", "Each mate lends*");
  m_Player.ExpectHidden("PveEntityDetail/BuffDescRoot");
  EXPECT_TRUE(Detail().BuffRows().empty());
  m_Player.Tap("PveEntityDetail/Back");
  m_Player.WaitClosed("PveEntityDetail");

  OpenDetail(Hero(), OpenEntityDetailParam::OpenType::Pve);
  m_Player.ExpectHidden("PveEntityDetail/CaptainDesc");
  m_Player.ExpectVisible("PveEntityDetail/ItemRootTop/#1");
  m_Player.ExpectVisible("PveEntityDetail/ItemRootBottom/#1");
  ASSERT_EQ(Detail().BuffRows().size(), 2u);
  ItemInfoParam reduction = Detail().BuffRows()[1]->Param();
  ASSERT_EQ(reduction.effectSubType, EffectSubType::Reduction);
  const auto tip = m_Player.Find("PveEntityDetail/Tip")->GetComponent<RectTransform>();
  // A long press on the row shows its tip for as long as the finger stays.
  const auto press = m_Player.Find("PveEntityDetail/ItemRootBottom/#1/Bg")->GetComponent<CommonButton>();
  press->onLongPress.Invoke();
  m_Player.ExpectText("PveEntityDetail/Tip/TipText", reduction.desc);
  EXPECT_EQ(tip->AnchoredPosition(), Vector2(-280, -510));
  press->onPressUp.Invoke();
  m_Player.ExpectHidden("PveEntityDetail/Tip");

  // Closed and opened again, the card starts empty: a card without gains puts the reduction's tip higher.
  m_Player.Tap("PveEntityDetail/Mask");
  m_Player.WaitClosed("PveEntityDetail");
  Hero().Buffs().RemoveBuff(*Hero().GetBuffs().front());
  OpenDetail(Hero(), OpenEntityDetailParam::OpenType::Pve);
  ASSERT_EQ(Detail().BuffRows().size(), 1u);
  m_Player.ExpectHidden("PveEntityDetail/Top");
  reduction.isShow = true;
  Detail().OnOpenTip(reduction);
  EXPECT_EQ(tip->AnchoredPosition(), Vector2(-280, -300));
}

// A row's fill and numbers by the buff's rounds: none without a round count, the active rounds while it acts (those
// left less the lingering ones), and the rounds left with a full fill while it only lingers, when its tip tells how
// it ends.
TEST_F(PveBenchesTest, ABuffRowCountsItsActiveRoundsAndThenItsLingeringOnes) {
  OpenDetail(Hero(), OpenEntityDetailParam::OpenType::Pve);
  const auto templateRow = m_Player.Find("PveEntityDetail/ItemObj");
  struct Case {
    int roundNum, unableRound, left;
    float fill;
    const char* round;
    bool lingering;
    const char* lingeringRounds = "";
  };
  for (const Case& c : {Case{0, 0, 3, 0, "", false}, Case{3, 1, 3, 1.0f / 3, "2", false}, Case{3, 1, 4, 0, "3", false},
                        Case{3, 1, 1, 1, "", true, "1"}, Case{4, 2, 2, 1, "", true, "2"}}) {
    SCOPED_TRACE(testing::Message() << c.roundNum << "/" << c.unableRound << "/" << c.left);
    const auto view = templateRow->Clone(templateRow->Parent());
    ListCell cell(view);
    ItemInfo row(cell);
    row.SetBuffItemSprite(TableMgr::GetDataRow<DRBuff>(kGainBuff)->BuffIcon, "Name", "Acts", "Fades",
                          EffectSubType::Gain, {});
    row.SetRound(c.left, DRBuff{.RoundNum = c.roundNum, .UnableRound = c.unableRound});
    EXPECT_FLOAT_EQ(row.Fill(), c.fill);
    const auto round = view->Find("Round");
    EXPECT_EQ(round->ActiveSelf() ? round->GetComponent<Text>()->GetText() : "", c.round);
    EXPECT_EQ(row.ShowsExtendRound(), c.lingering);
    EXPECT_EQ(row.Param().isExtendShow, c.lingering);
    const auto lingering = view->Find("ExtendRound");
    EXPECT_EQ(lingering->ActiveSelf() ? lingering->GetComponent<Text>()->GetText() : "", c.lingeringRounds);
    // The tip names the buff above what it does, or above how it ends while it lingers.
    EXPECT_EQ(row.Param().desc, "Name\nActs");
    EXPECT_EQ(row.Param().extendDesc, "Name\nFades");
    view->Destroy();
  }
  // A row that counted one buff's rounds and is given next a buff without a round count shows neither the fill nor the
  // count of the last.
  const auto view = templateRow->Clone(templateRow->Parent());
  ListCell cell(view);
  ItemInfo row(cell);
  row.SetRound(3, DRBuff{.RoundNum = 3, .UnableRound = 1});
  ASSERT_FLOAT_EQ(row.Fill(), 1.0f / 3);
  row.SetRound(3, DRBuff{.RoundNum = 0});
  EXPECT_FLOAT_EQ(row.Fill(), 0);
  EXPECT_FALSE(view->Find("Round")->ActiveSelf());
}

// An effect row names a trait or a buff with its icon, and shows nothing for any other effect.
TEST_F(PveBenchesTest, AnEffectRowNamesATraitOrABuff) {
  OpenDetail(Hero(), OpenEntityDetailParam::OpenType::Pve);
  const auto templateRow = m_Player.Find("PveEntityDetail/EffectInfoTemplate");
  ASSERT_FALSE(Hero().GetTraits().empty());
  ASSERT_FALSE(Hero().Attributes().GetAttributes().empty());
  const auto buff = pve::AttributeAddByValueBuff::Create(Hero(), kGainBuff, pve::AttributeDefine::Attack, 3, 0);
  const pve::EffectBase* effects[] = {Hero().GetTraits().front().Get(), buff.Get(),
                                      Hero().Attributes().GetAttributes().front().Get()};
  for (const pve::EffectBase* effect : effects) {
    const auto view = templateRow->Clone(templateRow->Parent());
    EffectInfo row;
    row.Init(view);
    row.RefreshData(*effect);
    const bool named = effect != effects[2];
    EXPECT_TRUE(row.isUsed);
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(view->Find("Column/EffectName")->GetComponent<Text>()->GetText().empty(), !named);
    EXPECT_EQ(view->Find("Column/EffectDesc")->GetComponent<Text>()->GetText().empty(), !named);
    m_Player.Advance(0.5f);
    EXPECT_EQ(view->Find("EffectIcon")->ActiveSelf(), named);
    view->Destroy();
  }
}

// The companion that mirrors the captain describes the captain's last damaging skill, or the fire pot before there is
// one.
// A monster's trait is told with its own numbers: the pack hunter's attack, by 6 per cent for each friend in sight.
TEST_F(PveBenchesTest, AMonstersTraitNamesItsAttributeAndItsShare) {
  constexpr int kPackWolf = 1020513;
  Run().FireEventNow(pve::AddEntityEvent{{pve::EntitySetupParam(Run(), kPackWolf)}, pve::AddEntityPosition::Back});
  m_Player.Advance(1);
  const auto wolf =
      std::ranges::find(Run().pveData->entitiesInBattle, kPackWolf, [](const auto& entity) { return entity->tableId; });
  ASSERT_NE(wolf, Run().pveData->entitiesInBattle.end());
  OpenDetail(**wolf, OpenEntityDetailParam::OpenType::Pve);
  m_Player.ExpectText("PveEntityDetail/CardDescText", "Pack Hunter*Attack +6% for every friend in sight.");
  // Only the heroes' cards are numbered: the wolf's row has no number.
  m_Player.ExpectText("PveEntityDetail/CardNumberText", "");
}

// Only a boss's card wears the gold glow in its detail: the novice dungeon's boss does, the pack wolf does not.
TEST_F(PveBenchesTest, OnlyABossWearsTheGoldGlowInItsDetail) {
  constexpr int kNoviceBoss = 1020903;
  constexpr int kPackWolf = 1020513;
  for (const auto& [monster, glows] : {std::pair{kNoviceBoss, true}, std::pair{kPackWolf, false}}) {
    SCOPED_TRACE(monster);
    const auto entity = pve::EntityHelper::CreateEntity(Run(), monster);
    ASSERT_TRUE(entity);
    OpenDetail(*entity, OpenEntityDetailParam::OpenType::Pve);
    if (glows) {
      m_Player.ExpectVisible("PveEntityDetail/BossDecoration");
    } else {
      m_Player.ExpectHidden("PveEntityDetail/BossDecoration");
    }
    m_Player.Tap("PveEntityDetail/Back");
    m_Player.WaitClosed("PveEntityDetail");
  }
}

TEST_F(PveBenchesTest, TheMirrorCompanionDescribesTheCaptainsLastSkill) {
  constexpr int kMirror = 1110204;
  constexpr int kHotShot = 10102;
  const auto mirror = pve::EntityHelper::CreateEntity(Run(), kMirror);
  ASSERT_TRUE(mirror);
  Run().pveData->globalDictionary.erase(pve::PveDefine::Hero_LastDamageSkill);
  OpenDetail(*mirror, OpenEntityDetailParam::OpenType::Pve);
  m_Player.ExpectText("PveEntityDetail/CardDescText", "Fire Pot*");
  // The mirror wears the captain's portrait, the first captain's card picture.
  m_Player.ExpectPicture("PveEntityDetail/CardIcon", "*/Hero1.png");
  m_Player.ExpectHidden("PveEntityDetail/Intelligence");
  m_Player.Tap("PveEntityDetail/Back");
  m_Player.WaitClosed("PveEntityDetail");

  Run().pveData->globalDictionary[pve::PveDefine::Hero_LastDamageSkill] = kHotShot;
  OpenDetail(*mirror, OpenEntityDetailParam::OpenType::Pve);
  m_Player.ExpectText("PveEntityDetail/CardDescText", "Hot Shot*");
}

// The hero pages to the mates that he has, and back to his own card.
TEST_F(PveBenchesTest, TheHeroPagesToHisMatesAndBack) {
  auto& ids = Run().pveData->heroIdsList;
  ASSERT_GE(ids.size(), 3u);
  ids[2] = 0;
  OpenDetail(Hero(), OpenEntityDetailParam::OpenType::ItemBag);
  m_Player.ExpectVisible("PveEntityDetail/LeftPageButton");
  m_Player.ExpectHidden("PveEntityDetail/RightPageButton");
  m_Player.Tap("PveEntityDetail/LeftPageButton");
  EXPECT_EQ(Detail().PageIndex(), PveEntityDetailFormController::kFirstMatePage);
  m_Player.ExpectVisible("PveEntityDetail/ChiefMate/MateDescText");
  m_Player.ExpectHidden("PveEntityDetail/Card");
  m_Player.Tap("PveEntityDetail/RightPageButton");
  EXPECT_EQ(Detail().PageIndex(), PveEntityDetailFormController::kMainPage);
  m_Player.ExpectVisible("PveEntityDetail/Card");
  m_Player.ExpectHidden("PveEntityDetail/ChiefMate");
  m_Player.ExpectVisible("PveEntityDetail/LeftPageButton");
  m_Player.ExpectHidden("PveEntityDetail/RightPageButton");
}

// Only a close of the bench itself answers the run, whatever closes it; on the way to the bag it answers nothing,
// and the bag's own close answers instead.
TEST_F(PveBenchesTest, OnlyTheBenchsOwnClosesAnswerTheRun) {
  Journal().clear();
  Run().pveData->waitForPlayer = false;
  OpenInlay(0);
  EXPECT_TRUE(Run().pveData->waitForPlayer);
  m_Player.ExpectHidden("PveInlay/SelectionRune");
  m_Player.Tap("PveInlay/AddBtn");
  m_Player.WaitOpen("PveItemBag");
  m_Player.WaitClosed("PveInlay");
  EXPECT_EQ(Journalled("InlayRunewordToItemEvent"), 0);
  m_Player.Tap("PveItemBag/CloseButton");
  m_Player.WaitClosed("PveItemBag");
  EXPECT_EQ(Journalled("InlayRunewordToItemEvent"), 1);

  // The close button, the dimmed screen around the bench, and the back key.
  for (int close = 0; close < 3; ++close) {
    SCOPED_TRACE(close);
    Journal().clear();
    OpenInlay(0);
    if (close == 0) m_Player.Tap("PveInlay/CloseBtn");
    if (close == 1) m_Player.TapAt({40, 1880});
    if (close == 2) m_Player.Back();
    m_Player.WaitClosed("PveInlay");
    EXPECT_EQ(Journalled("InlayRunewordToItemEvent"), 1);
  }

  const auto blade = Hero().AddNewItemToItemBagByTableId(kSocketedBlade, 1);
  Journal().clear();
  OpenInlay(blade->serialId);
  m_Player.Tap("PveInlay/SelectionRune/Rune2");
  m_Player.WaitOpen("PveItemBag");
  m_Player.WaitClosed("PveInlay");
  EXPECT_EQ(Journalled("InlayRunewordToItemEvent"), 0);
}

// A rune picked for a socket goes into one piece split off its stack; the bench opens again on that piece, the run
// hears of the rune once, and the close that follows is only a second, unheeded answer.
TEST_F(PveBenchesTest, ARuneGoesIntoOnePieceOfAStack) {
  const auto stack = Hero().AddNewItemToItemBagByTableId(kSocketedBlade, 2);
  const auto rune = Hero().AddNewItemToItemBagByTableId(kSprayRune, 1);
  Journal().clear();
  OpenInlay(stack->serialId);
  m_Player.Tap("PveInlay/SelectionRune/Rune2");
  m_Player.WaitOpen("PveItemBag");
  auto& bag = FormOf<PveItemBagFormController>(UIFormId::PveItemBag);
  ASSERT_TRUE(bag.Cell(rune->serialId));
  m_Player.Tap("PveItemBag/" + bag.Cell(rune->serialId)->Target->Parent()->Name() + "/PveBagItemTemplate");
  m_Player.Tap("PveItemBag/ItemInfoPopRoot/SubmitItemButton");
  m_Player.WaitOpen("PveInlay");
  m_Player.WaitClosed("PveItemBag");
  EXPECT_EQ(Journalled("InlayRunewordToItemEvent"), 1);

  std::vector<Ref<pve::EquipmentBase>> blades;
  for (const auto& item : Hero().GetItemBagItems()) {
    if (item && item->tableId == kSocketedBlade) blades.push_back(item.As<pve::EquipmentBase>());
  }
  ASSERT_EQ(blades.size(), 2u);
  const int set = static_cast<int>(std::ranges::count_if(
      blades, [](const auto& blade) { return blade && blade->count == 1 && blade->inlayItems[1] == kSprayRune; }));
  EXPECT_EQ(set, 1);
  EXPECT_EQ(FormOf<PveInlayFormController>(UIFormId::PveInlay).SelectRuneInfoPop().MarkedCircles(), 1);

  m_Player.Tap("PveInlay/CloseBtn");
  m_Player.WaitClosed("PveInlay");
  EXPECT_EQ(Journalled("InlayRunewordToItemEvent"), 2);
}

// The sockets show where the runes are, the circles how many there are, and the rows the word that two of them
// spell before the rune left over.
TEST_F(PveBenchesTest, TheSocketsShowTheRunesAndTheWordsTheySpell) {
  const auto blade = Hero().AddNewItemToItemBagByTableId(kWordBlade, 1).As<pve::EquipmentBase>();
  ASSERT_TRUE(blade);
  ASSERT_GE(blade->inlayItems.size(), 4u);
  OpenInlay(blade->serialId);
  auto& sockets = FormOf<PveInlayFormController>(UIFormId::PveInlay).SelectRuneInfoPop();
  EXPECT_EQ(sockets.MarkedCircles(), 0);
  EXPECT_EQ(sockets.ShownDescriptions(), 0);
  m_Player.Tap("PveInlay/CloseBtn");
  m_Player.WaitClosed("PveInlay");

  blade->inlayItems[0] = kReefRune;
  blade->inlayItems[1] = kSprayRune;
  blade->inlayItems[3] = kKelpRune;
  OpenInlay(blade->serialId);
  EXPECT_EQ(sockets.MarkedCircles(), 3);
  ASSERT_EQ(sockets.ShownDescriptions(), 2);
  m_Player.ExpectText("PveInlay/RuneDesIcon1/RuneDesText1", "*Attack +8*");
  m_Player.ExpectText("PveInlay/RuneDesIcon2/RuneDesText2", "Reef Rune: *");
  m_Player.ExpectVisible("PveInlay/RuneIcon4");
  m_Player.ExpectHidden("PveInlay/RuneDesIcon3");
}

// The tinker's panel: a compose with nothing placed is refused on the spot, a place leads to the bag without ending
// the compose, a result comes back by a refocus, and every other close ends it.
TEST_F(PveBenchesTest, TheComposePanelLeadsToTheBagAndItsClosesEndTheCompose) {
  UIExtension::OpenUIForm(
      UIFormId::PveItemBag,
      PveItemBagFormOpenParam{.heroEntity = &Hero(), .battleBagFormOpenType = pve::PveItemBagFormOpenType::Normal});
  m_Player.WaitOpen("PveItemBag");
  const auto openPanel = [this](const Ref<pve::ComposeItemBehaviorParam>& record) {
    Run().pveData->waitForPlayer = true;
    Journal().clear();
    UIExtension::OpenUIForm(UIFormId::PveComposeItemPanel, record);
    m_Player.WaitOpen("PveComposeItemPanel");
  };
  auto record = MakeRef<pve::ComposeItemBehaviorParam>();
  record->pve = &Run();
  openPanel(record);
  m_Player.Tap("PveComposeItemPanel/ComposeButton");
  m_Player.Advance(1);
  EXPECT_EQ(Journalled("ComposeItemFinishClientEvent"), 0);
  m_Player.Tap("PveComposeItemPanel/Item02/Plus");
  m_Player.WaitClosed("PveComposeItemPanel");
  m_Player.ExpectVisible("PveItemBag/ComposeObj");
  EXPECT_EQ(Journalled("ComposeItemFinishClientEvent"), 0);

  openPanel(record);
  m_Player.Tap("PveComposeItemPanel/CloseComposeItem");
  m_Player.WaitClosed("PveComposeItemPanel");
  EXPECT_EQ(Journalled("ComposeItemFinishClientEvent"), 1);

  openPanel(record);
  auto result = MakeRef<pve::ComposeItemBehaviorParam>();
  result->composeList = {{.itemTableId = kKelpRune, .itemCount = 1}};
  UIExtension::RefocusUIForm(UIFormId::PveComposeItemPanel, result);
  m_Player.ExpectText("PveComposeItemPanel/ObtainName", "Kelp Rune");
  m_Player.ExpectHidden("PveComposeItemPanel/Compose");
  m_Player.Tap("PveComposeItemPanel/ButtonOK");
  m_Player.WaitClosed("PveComposeItemPanel");
  EXPECT_EQ(Journalled("ComposeItemFinishClientEvent"), 1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
