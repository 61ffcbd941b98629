#include <algorithm>
#include <limits>
#include <vector>

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAttribute.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRSlgprop.h"
#include "engine/ui/Slider.h"
#include "heroes/heroes/HeroTrainFormController.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserInfo.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kYarn = 4001;

class HeroTrainTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    m_Hero = Get<UserHeros>().HerosDict().begin()->second;
  }

  void OpenFor(int yarns) {
    Server(Format("item {0} {1}", kYarn, yarns));
    Open(UIFormId::HeroTrain, HeroTrainFormController::Parameters{m_Hero->TableId});
  }

  // Pressed from code, whether the button shows or not.
  void Press(const std::string& button) {
    m_Player.Find("HeroTrain/" + button)->GetComponent<CommonButton>()->OnClick.Invoke();
  }

  std::string Shown(const std::string& element) { return TextOf(m_Player.Find("HeroTrain/" + element)); }

  static int PerYarn() {
    const auto yarn = TableMgr::GetDataRow<DRAttribute>(TableMgr::GetDataRow<DRSlgprop>(kYarn)->AttributeId);
    return yarn->attributeDefine.at(0).SubPara;
  }

  static int ExpOf(int level) { return TableMgr::GetDataRow<DRHerolevelup>(level)->Exp; }

  Ref<HeroData> m_Hero;
};

TEST_F(HeroTrainTest, APressThatTheBagCannotCoverChangesNeitherTheCountNorThePreview) {
  OpenFor(2);
  const std::string before = Shown("LabExp");
  Press("Grid/#1/BtnSub");
  EXPECT_EQ(Shown("LabExp"), before);
  Press("Grid/#1/BtnAdd");
  Press("Grid/#1/BtnAdd");
  const std::string full = Shown("LabExp");
  Press("Grid/#1/BtnAdd");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "2/2");
  EXPECT_EQ(Shown("LabExp"), full);
}

TEST_F(HeroTrainTest, ASecondConfirmWaitsForTheAnswerToTheFirst) {
  OpenFor(6);
  Press("Grid/#1/BtnAdd");
  CountSent("any");
  Press("BtnOK");
  Press("BtnOK");
  EXPECT_EQ(CountSent("NcHeroUseExpItem"), 1);
  m_Player.Advance(2);
  Press("Grid/#1/BtnAdd");
  Press("BtnOK");
  EXPECT_EQ(CountSent("NcHeroUseExpItem"), 1);
}

TEST_F(HeroTrainTest, AtTheLastLevelTheLaterLevelIsTheSameAndAddsNoCommand) {
  const auto levels = TableMgr::Rows<DRHerolevelup>();
  m_Hero->Level = levels.back().Level;
  OpenFor(0);
  EXPECT_EQ(Shown("LabLaterLv"), Shown("LabCurLv"));
  EXPECT_EQ(Shown("LabLaterCommand"), "+0");
}

// Experience past what the admiral's level lets the hero take is asked about first, by how much it goes beyond.
TEST_F(HeroTrainTest, ExperiencePastTheAdmiralsCapIsAskedAboutByWhatGoesBeyond) {
  const int cap = TableMgr::GetDataRow<DRMainlord>(Get<UserInfo>().UserLevel)->HeroLevel;
  const auto levels = TableMgr::Rows<DRHerolevelup>();
  const auto last = std::ranges::find(levels, cap, &DRHerolevelup::Level);
  ASSERT_NE(last, levels.end());
  // Thirty short of the cap's whole experience; a yarn gives more than that.
  m_Hero->Level = cap;
  m_Hero->Exp = last->Exp - 30;
  const auto yarn = TableMgr::GetDataRow<DRAttribute>(TableMgr::GetDataRow<DRSlgprop>(kYarn)->AttributeId);
  const int perYarn = yarn->attributeDefine.at(0).SubPara;
  ASSERT_GT(perYarn, 30);
  OpenFor(1);
  Press("Grid/#1/BtnAdd");
  Press("BtnOK");
  m_Player.WaitOpen("Confirm");
  m_Player.ExpectText("Confirm/Description", Localize("HeroTrainTip5", perYarn - 30));
}

// Experience that leaves the hero at his level runs the bar without the glow of a level gained.
TEST_F(HeroTrainTest, ExperienceWithinALevelRunsTheBarWithoutTheGlowOfALevelGained) {
  const int level = m_Hero->Level;
  ASSERT_GT(ExpOf(level) - m_Hero->Exp, 2 * PerYarn());
  OpenFor(2);
  Press("Grid/#1/BtnAdd");
  Press("BtnOK");
  m_Player.Advance(2);
  // The second yarn: the bar runs up from where the first left the hero and never back through an empty bar, as a
  // level gained would.
  Press("Grid/#1/BtnAdd");
  const auto bar = m_Player.Find("HeroTrain/AddExpSlider")->GetComponent<Slider>();
  const float stood = static_cast<float>(m_Hero->Exp) / static_cast<float>(ExpOf(level));
  ASSERT_GT(stood, 0.0f);
  // Read while the bar runs, which the buttons wait for.
  const auto ok = m_Player.Find("HeroTrain/BtnOK")->GetComponent<CommonButton>();
  float lowest = 1;
  m_Player.AfterFrame = [&] {
    if (bar && ok && !ok->Enabled()) lowest = std::min(lowest, bar->Value());
  };
  Press("BtnOK");
  m_Player.Advance(2);
  m_Player.AfterFrame = nullptr;
  EXPECT_GE(lowest, stood - 1e-4f);
  EXPECT_LT(lowest, 1.0f);
  EXPECT_EQ(Shown("LabCurLv"), Localize("laboratoryText1", level));
  m_Player.ExpectHidden("HeroTrain/Effect");
}

// The preview climbs a level when the experience added reaches exactly what the level needs, and not one short of it.
TEST_F(HeroTrainTest, ALevelsWholeExperienceReachesTheNextLevelAndOneShortDoesNot) {
  const int level = m_Hero->Level;
  ASSERT_TRUE(TableMgr::FindDataRow<DRHerolevelup>(level + 1));
  ASSERT_GE(ExpOf(level), PerYarn() + 1);
  // The bar of what the hero holds now stays under the preview only while the preview is of the same level.
  struct Case {
    int shortBy;
    int shownLevel;
    std::string exp;
    bool heldBarShown;
  };
  for (const Case& c : {Case{0, level + 1, Format("0/{0}", ExpOf(level + 1)), false},
                        Case{1, level, Format("{0}/{1}", ExpOf(level) - 1, ExpOf(level)), true}}) {
    SCOPED_TRACE(c.shortBy);
    m_Hero->Exp = ExpOf(level) - PerYarn() - c.shortBy;
    OpenFor(1);
    Press("Grid/#1/BtnAdd");
    EXPECT_EQ(Shown("LabLaterLv"), Localize("laboratoryText1", c.shownLevel));
    EXPECT_EQ(Shown("LabExp"), c.exp);
    if (c.heldBarShown) {
      m_Player.ExpectVisible("HeroTrain/CurExpSlider");
    } else {
      m_Player.ExpectHidden("HeroTrain/CurExpSlider");
    }
    UIExtension::CloseUIForm(UIFormId::HeroTrain);
    m_Player.Advance(1);
  }
}

// Experience that takes the hero exactly to what the admiral's level allows is used at once, with nothing to ask, and
// a further yarn is refused.
TEST_F(HeroTrainTest, ExperienceUpToTheAdmiralsCapIsUsedWithoutAsking) {
  const int cap = TableMgr::GetDataRow<DRMainlord>(Get<UserInfo>().UserLevel)->HeroLevel;
  m_Hero->Level = cap;
  m_Hero->Exp = ExpOf(cap) - PerYarn();
  OpenFor(2);
  Press("Grid/#1/BtnAdd");
  Press("Grid/#1/BtnAdd");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "1/2");
  CountSent(kAnyRequest);
  Press("BtnOK");
  EXPECT_FALSE(IsOpen(UIFormId::Confirm));
  EXPECT_EQ(CountSent("NcHeroUseExpItem"), 1);
}

// The buttons follow the count: none chosen offers no less, all that the bag holds offers no more, and the later level
// is the next one.
TEST_F(HeroTrainTest, TheButtonsFollowTheCountFromNoneToAllThatIsHeld) {
  OpenFor(2);
  EXPECT_EQ(Shown("LabLaterLv"), Localize("laboratoryText1", m_Hero->Level + 1));
  Press("Grid/#1/BtnAdd");
  m_Player.ExpectVisible("HeroTrain/Grid/#1/BtnSub");
  m_Player.ExpectVisible("HeroTrain/Grid/#1/BtnAdd");
  Press("Grid/#1/BtnAdd");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "2/2");
  m_Player.ExpectHidden("HeroTrain/Grid/#1/BtnAdd");
  m_Player.ExpectHidden("HeroTrain/Grid/#1/AddIcon");
  Press("Grid/#1/BtnSub");
  Press("Grid/#1/BtnSub");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "0/2");
  m_Player.ExpectHidden("HeroTrain/Grid/#1/BtnSub");
}

// Experience that takes the hero up runs the bar full once for each level gained, through the levels between, and
// then to where he stands in his new level.
TEST_F(HeroTrainTest, LevelsGainedRunTheBarFullOnceForEach) {
  const int level = m_Hero->Level;
  for (const int gained : {1, 2, 3}) {
    SCOPED_TRACE(gained);
    ASSERT_TRUE(TableMgr::FindDataRow<DRHerolevelup>(level + gained));
    m_Hero->Level = level;
    m_Hero->Exp = ExpOf(level) / 2;
    OpenFor(1);
    const auto slider = m_Player.Find("HeroTrain/AddExpSlider")->GetComponent<Slider>();
    const auto ok = m_Player.Find("HeroTrain/BtnOK")->GetComponent<CommonButton>();
    // The answer as the server gives it: the hero half way through a later level.
    m_Hero->Level = level + gained;
    m_Hero->Exp = ExpOf(level + gained) / 2;
    UserHeros::EAHeroUseExpItem::Fire();
    // A bar run full starts the next from empty: each such fall is a level passed.
    std::vector<float> run;
    m_Player.AfterFrame = [&] {
      if (slider && ok && !ok->Enabled()) run.push_back(slider->Value());
    };
    m_Player.Advance(0.6f * static_cast<float>(gained + 2));
    m_Player.AfterFrame = nullptr;
    ASSERT_FALSE(run.empty());
    int falls = 0;
    for (size_t i = 1; i < run.size(); ++i) falls += run[i] < run[i - 1] - 0.5f ? 1 : 0;
    EXPECT_EQ(falls, gained);
    EXPECT_NEAR(run.back(), 0.5f, 0.05f);
    UIExtension::CloseUIForm(UIFormId::HeroTrain);
    m_Player.Advance(1);
  }
}

// A level far outside the table, as a broken or hostile server may send, costs no more than the table's rows: the form
// opens on it and runs the bar to another, where the levels between were once walked one by one, billions of them.
TEST_F(HeroTrainTest, ALevelFarOutsideTheTableIsShownWithoutWalkingToIt) {
  m_Errors.Allow("Herolevelup has no level");
  for (const int level : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(level);
    m_Hero->Level = level;
    OpenFor(1);
    EXPECT_EQ(Shown("LabCurLv"), Localize("laboratoryText1", level));
    m_Hero->Level = level == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : 1;
    UserHeros::EAHeroUseExpItem::Fire();
    m_Player.Advance(2);
    UIExtension::CloseUIForm(UIFormId::HeroTrain);
    m_Player.Advance(1);
  }
}

TEST_F(HeroTrainTest, TheGuideAddsOneOfTheCellItNamesFromTheFirstToTheLast) {
  // The grid holds a cell for each experience item of the table, in its order.
  std::vector<int> items;
  for (const DRSlgprop& item : TableMgr::Rows<DRSlgprop>()) {
    if (item.Type == TableMgr::GetDataRow<DRSlgprop>(kYarn)->Type) items.push_back(item.Id);
  }
  ASSERT_GE(items.size(), 2u);
  const int last = static_cast<int>(items.size());
  Server(Format("item {0} 2", items.back()));
  OpenFor(2);
  auto& form = *UIExtension::GetUIFormByTableId(UIFormId::HeroTrain)->ControllerAs<HeroTrainFormController>();
  const std::string lastCount = Format("Grid/#{0}/LabNum", last);
  form.OnGuideTouch("touch_HeroTrain_item1");
  form.OnGuideTouch(Format("touch_HeroTrain_item{0}", last));
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "1/2");
  EXPECT_EQ(Shown(lastCount), "1/2");
  // Names past either end add nothing.
  form.OnGuideTouch("touch_HeroTrain_item0");
  form.OnGuideTouch(Format("touch_HeroTrain_item{0}", last + 1));
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "1/2");
  EXPECT_EQ(Shown(lastCount), "1/2");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
