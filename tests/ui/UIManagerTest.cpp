/*
 * Drives the form manager through openings and closings and compares the calls that reached the
 * forms with an expected string. Tests open forms by table id; probes registered as controllers
 * append entries such as "A.open" to the test's own Script, and an entry can trigger a reaction
 * that opens, closes or throws from inside the call. Loading takes frames, so the fixture's Open
 * waits for it, while tests that call OpenUIForm directly look at what is there at once. Further
 * controllers declare value types, and mismatches are checked in the log.
 */
#include "base/Strings.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/loading/ResourceLoader.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRUidefination.h"
#include "engine/app/Application.h"
#include "engine/ui/Canvas.h"
#include "support/LogCapture.h"
#include "ui/FormId.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/support/UIFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr FormId kA{1}, kPauser{2}, kC{3}, kHint{4}, kLoading{5}, kMissing{6}, kCounter{7};

// What the forms have been told, and what they do when they are told it.
struct Script {
  std::string Calls;
  // Keyed by the same text that is noted, such as "C.open", and used up by the first match.
  std::map<std::string, std::function<void()>> Reactions;
};

class Probe : public UGuiFormController {
 public:
  explicit Probe(Script& script) : m_Script(script) {}

  void OnInit(const UserData& userData, UIForm& form) override {
    // The base runs before the note, so a reaction finds the base's part of the call already done.
    UGuiFormController::OnInit(userData, form);
    Note("init");
  }
  void OnOpen(const UserData& userData) override {
    UGuiFormController::OnOpen(userData);
    Note("open");
  }
  void OnClose(const UserData& userData) override {
    UGuiFormController::OnClose(userData);
    Note("close");
  }
  void OnPause() override {
    UGuiFormController::OnPause();
    Note("pause");
  }
  void OnResume() override {
    UGuiFormController::OnResume();
    Note("resume");
  }
  void OnBack(const UserData&) override { Note("back"); }
  void OnCover() override { Note("cover"); }
  void OnReveal() override { Note("reveal"); }
  void OnRelease() override { Note("release"); }

 private:
  void Note(const std::string& call) {
    const std::string entry = Form().Name() + "." + call;
    m_Script.Calls += (m_Script.Calls.empty() ? "" : " ") + entry;
    // Extracting takes the reaction out of the map before it runs, so one that causes the same
    // entry again does not call itself without end.
    if (auto reaction = m_Script.Reactions.extract(entry)) reaction.mapped()();
  }

  Script& m_Script;
};

// Script comes first among the bases and is therefore destroyed last: a probe that still notes
// something while the fixture is torn down writes to a living string.
class UIManagerTest : public Script, public UIFixture {
 protected:
  UIManagerTest() {
    // The ids match the constants above. B alone pauses what it covers, and Missing has a row but
    // gets no template, so that its load fails.
    m_Tables.Set<DRUidefination>(
        "#Id\tAssetName\tGroupName\tPauseCoveredUIForm\n1\tA\tdefault\tfalse\n2\tB\tdefault\ttrue\n"
        "3\tC\tdefault\tfalse\n4\tHint\thint\tfalse\n5\tLoading\tloading\tfalse\n6\tMissing\tdefault\tfalse\n"
        "7\tCounter\tdefault\tfalse");
    StartUI({{"A", R"(<Box><CloseSelfButton key="Close"/></Box>)"},
             {"B", "<Box/>"},
             {"C", "<Box/>"},
             {"Hint", R"(<Box order="3"><Box key="Inner" order="8" active="false"/></Box>)"},
             {"Loading", R"(<Box with="DontRecord Overlay"/>)"},
             {"Counter", "<Box/>"}});
    // Counter is left out here; the test that opens it registers its controller itself.
    for (const std::string name : {"A", "B", "C", "Hint", "Loading"}) {
      // Hint declares that it opens with an int, the others that they open with nothing.
      const std::type_info* parameters = name == "Hint" ? &typeid(int) : nullptr;
      FormControllers().Add(
          name + "FormController", [this] { return MakeRef<Probe>(*this); }, parameters);
    }
  }

  // Returns once nothing is loading any more. An empty list just waits for requests made earlier.
  // A failed assertion leaves this helper, not the test that called it.
  void Open(std::initializer_list<FormId> forms) {
    for (const FormId form : forms) UIExtension::OpenUIForm(form);
    ASSERT_TRUE(StepUntil([] { return UI().GetAllLoadingUIFormSerialIds().empty(); }));
    Step();
  }
  // Null while the form is closed or still loading, which tests use to tell an immediate opening
  // from one that has to load.
  static Ref<Probe> Get(FormId form) {
    const auto open = UIExtension::GetUIFormByTableId(form);
    return open ? open->ControllerAs<Probe>() : nullptr;
  }
  // Empties the record, so each expectation covers the calls since the last one.
  std::string TakeCalls() { return std::exchange(Calls, {}); }
};

TEST_F(UIManagerTest, FormsCoverPauseGoBackAndReturnFromThePool) {
  Open({kA, kPauser, kC});
  EXPECT_EQ(TakeCalls(),
            "A.init A.open A.resume A.reveal B.init B.open B.resume B.reveal A.cover A.pause "
            "C.init C.open C.resume C.reveal B.cover");
  // B pauses what it covers, so A is hidden. C does not, so B is covered without a pause.
  EXPECT_FALSE(Get(kA)->Object()->ActiveSelf());
  // Forms of the default group lie 100 apart: A, the first, at 5100 and C, the third, at 5300.
  EXPECT_EQ(Get(kA)->Depth(), 5100);
  EXPECT_EQ(Get(kC)->Depth(), 5300);
  EXPECT_FALSE(UIExtension::OpenUIForm(kC));

  // Escape on the top form closes it, and the form beneath hears "back" before the close and
  // "reveal" after it.
  UI().PopUIRecord()->Controller().OnEscape();
  EXPECT_EQ(TakeCalls(), "C.cover C.pause B.back C.close B.reveal");
  Get(kPauser)->CloseDontTrigerGuide();
  EXPECT_EQ(TakeCalls(), "B.cover B.pause B.close A.resume A.reveal");

  Step();
  // Serial ids count from 0, so A, B and C took 0 to 2; the refused second opening of C used none.
  // The pooled copy opens within the call and is not inited again.
  EXPECT_EQ(UIExtension::OpenUIForm(kC), 3);
  EXPECT_EQ(TakeCalls(), "C.open C.resume C.reveal A.cover");
  // A is already covered by C, so its closing brings no second cover, and C hears nothing.
  Get(kA)->RC().Get<CommonButton>("Close")->OnClick.Invoke();
  EXPECT_EQ(TakeCalls(), "A.pause A.close");
  Advance(130);
  // C is open and stays. The order in which the two pooled forms are released is not part of the
  // rule.
  EXPECT_THAT(Split(TakeCalls(), ' '), testing::UnorderedElementsAre("A.release", "B.release"));
}

TEST_F(UIManagerTest, AFormsTemplateOutlivesItsPooledInstance) {
  Open({kA});
  Get(kA)->RC().Get<CommonButton>("Close")->OnClick.Invoke();
  Advance(130);
  // With the pooled copy released, a forced unload would drop the template too if the manager did
  // not hold on to it.
  GameCore::Resource().ForceUnloadUnusedAssets(true);
  Step();
  EXPECT_EQ(TakeCalls(), "A.init A.open A.resume A.reveal A.cover A.pause A.close A.release");

  UIExtension::OpenUIForm(kA);
  ASSERT_TRUE(Get(kA)) << "copied at once from the template parsed at the first opening, with nothing to load";
  EXPECT_EQ(TakeCalls(), "A.init A.open A.resume A.reveal");
}

TEST_F(UIManagerTest, AtLowMemoryClosedFormsAndTheirTemplatesGoWhileOpenFormsStay) {
  Open({kA, kC});
  Get(kA)->RC().Get<CommonButton>("Close")->OnClick.Invoke();
  Step();
  TakeCalls();

  Application::Instance().OnLowMemory.Invoke();
  Step();
  EXPECT_EQ(TakeCalls(), "A.release");
  // C's template goes as well, although C is open: the copy on screen does not need it.
  EXPECT_EQ(GameCore::Resource().Loader().AssetPool().Count(), 0) << "the templates' uses are given back";
  ASSERT_TRUE(Get(kC));
  EXPECT_TRUE(Get(kC)->Object()->ActiveSelf());

  UIExtension::OpenUIForm(kA);
  // Looked at without a step, so a missing form here means that it has to load; Open({}) below
  // waits for it.
  EXPECT_FALSE(Get(kA)) << "its template is loaded again";
  Open({});
  ASSERT_TRUE(Get(kA));
  EXPECT_EQ(TakeCalls(), "A.init A.open A.resume A.reveal C.cover");
}

// One form more than the manager keeps templates for: twice the closed forms that its pool keeps.
// While the scene and the services still stand, quitting closes every open form and lets the pool's copies go.
TEST_F(UIManagerTest, QuittingClosesEveryOpenFormAndReleasesIt) {
  Open({kA, kC});
  TakeCalls();
  Application::Instance().OnQuit.Invoke();
  // The top form first, revealing the one under it, and then both copies given back.
  EXPECT_EQ(TakeCalls(), "C.cover C.pause C.close A.reveal A.cover A.pause A.close A.release C.release");
}

class KeptTemplatesTest : public Script, public UIFixture {
 protected:
  // One more than twice the pool's capacity, 33 = 2 * 16 + 1, so that exactly one template is
  // pushed out. The test asserts this and fails first if the capacity changes.
  static constexpr int kForms = 33;

  KeptTemplatesTest() {
    std::string rows = "#Id\tAssetName\tGroupName\tPauseCoveredUIForm\n";
    std::map<std::string, std::string> templates;
    for (int id = 1; id <= kForms; ++id) {
      rows += Format("{0}\tF{0}\tdefault\tfalse\n", id);
      templates[Format("F{0}", id)] = "<Box/>";
    }
    m_Tables.Set<DRUidefination>(rows);
    StartUI(templates);
    for (const auto& [name, xml] : templates) {
      FormControllers().Add(name + "FormController", [this] { return MakeRef<Probe>(*this); });
    }
  }
};

TEST_F(KeptTemplatesTest, TheTemplateOpenedLongestAgoGoesFirst) {
  ASSERT_EQ(kForms, 2 * UI().InstanceCapacity() + 1);
  for (int id = 1; id <= kForms; ++id) {
    UIExtension::OpenUIForm(FormId{id});
    // Waiting inside the loop keeps the order of opening equal to the order of ids, which makes
    // form 1 the oldest.
    ASSERT_TRUE(StepUntil([] { return UI().GetAllLoadingUIFormSerialIds().empty(); }));
    UIExtension::CloseUIForm(FormId{id});
    Step();
  }
  Advance(130);
  GameCore::Resource().ForceUnloadUnusedAssets(true);
  Step();
  EXPECT_EQ(GameCore::Resource().Loader().AssetPool().Count(), kForms - 1) << "the first template's use is given back";

  UIExtension::OpenUIForm(FormId{2});
  EXPECT_TRUE(UIExtension::GetUIFormByTableId(FormId{2})) << "copied at once from its kept template";
  UIExtension::OpenUIForm(FormId{1});
  EXPECT_FALSE(UIExtension::GetUIFormByTableId(FormId{1})) << "its template is loaded again";
}

TEST_F(UIManagerTest, NestedCanvasesKeepTheirDistanceAndTheBlurFollows) {
  Open({kA, kHint});
  // The form's own order 3 is added to 10100, the first place in the hint group. The nested canvas
  // keeps its 8 and so stays 5 above the form, even though it is inactive.
  EXPECT_EQ(Get(kHint)->Depth(), 10103);
  EXPECT_EQ(Get(kHint)->RC().Get<Canvas>("Inner")->SortingOrder(), 10108);
  const auto blur = UI().uiInstanceRoot()->FindDescendant("SimpleBlurEffect");
  // One below the form's 10103, so the blur lies over A and under the hint.
  EXPECT_EQ(blur->GetComponent<Canvas>()->SortingOrder(), 10102);
  UI().CloseAllLoadedUIForms();
  EXPECT_FALSE(blur->ActiveSelf());
}

TEST_F(UIManagerTest, OverlaysStayOutOfTheStackAndTheHistory) {
  Open({kA, kC, kLoading});
  // Loading was opened last, yet the history's top is C, because an overlay is not recorded.
  EXPECT_EQ(UI().PopUIRecord()->Name(), "C");
  TakeCalls();
  UIExtension::OpenUIForm(kHint);
  // Hint is still loading here and is dropped too: none of its calls show up below. Loading
  // survives this and closes on its own request, without a reveal for A.
  UI().CloseAllLoadedUIFormsWithOutOne(Get(kA)->Form().SerialId());
  StepFrames(10);
  UIExtension::CloseUIForm(kLoading);
  EXPECT_EQ(TakeCalls(), "C.cover C.pause C.close A.reveal A.back Loading.cover Loading.pause Loading.close");
}

// A controller that declares what it opens with.
class Typed : public UGuiFormController {
 public:
  struct Parameters {
    int Count = 0;
  };
  static Parameters Sample() { return {3}; }
};

TEST_F(UIManagerTest, AFormOpenedWithAnotherTypeThanItsParametersSaysSo) {
  // Adding by type takes the name, the parameter type and the sample from the class. Hint was
  // added with a bare type, so it has no sample.
  FormControllers().Add<Typed>();
  EXPECT_EQ(FormControllers().ParametersOf("Typed"), &typeid(Typed::Parameters));
  EXPECT_EQ(FormControllers().SampleOf("Typed").Get<Typed::Parameters>().Count, 3);
  EXPECT_FALSE(FormControllers().SampleOf("HintFormController"));

  LogCapture log;
  UIExtension::OpenUIForm(kHint, 7);
  UIExtension::OpenUIForm(kC);
  Open({kA});
  UI().CloseAllLoadedUIForms();
  Step();
  EXPECT_THAT(log.Errors(), testing::IsEmpty());

  UIExtension::OpenUIForm(kHint, std::string("7"));
  UIExtension::OpenUIForm(kA, 7);
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre(testing::HasSubstr("'HintFormController' opens with int, not with std::"),
                                   testing::HasSubstr("'AFormController' opens with nothing, not with int.")));
}

// A controller that two kinds of opener open, each with its own value.
class TwoWays : public UGuiFormController {
 public:
  using Parameters = int;
  using AlsoOpensWith = std::string;
};

TEST_F(UIManagerTest, AFormMayNameASecondTypeThatItOpensWith) {
  FormControllers().Add<TwoWays>();
  LogCapture log;
  EXPECT_TRUE(FormControllers().Accepts("TwoWays", UserData(7)));
  EXPECT_TRUE(FormControllers().Accepts("TwoWays", UserData(std::string("7"))));
  EXPECT_FALSE(FormControllers().Accepts("TwoWays", UserData(7.0)));
  // The message names the first type, int, even for a form that accepts two.
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("'TwoWays' opens with int, not with double.")));
}

// A form that cannot show anything without its value, and notes what it read at each opening and refocus.
class CounterFormController : public UGuiFormController {
 public:
  struct Parameters {
    int Count = 0;
  };
  // News for what it shows.
  using RefocusesWith = std::string;
  static Parameters Sample() { return {3}; }

  void OnOpen(const UserData& userData) override {
    UGuiFormController::OnOpen(userData);
    const auto counter = OpenedWith<Parameters>(userData);
    // Covers both a missing value and one of another type: the form closes from within its own
    // opening, and nothing is added to Read.
    if (!counter) return Close();
    Read.push_back(counter->Count);
  }
  void OnRefocus(const UserData& userData) override {
    // The -1 marks a refocus that brought no Parameters, whatever else it brought.
    Read.push_back(OpenedWith(userData, Parameters{-1}).Count);
    if (userData.Is<double>()) OpenedWith<double>(userData);
  }

  // Static, because the controllers belong to the manager and come and go; a test has to clear it
  // first.
  static inline std::vector<int> Read;
};

// The same form, for which a value only picks what it shows first.
class CounterAtStart : public CounterFormController {
 public:
  // The parameter type is inherited, but being opened with nothing is no longer an error.
  static constexpr bool kOpensEmpty = true;
};

TEST_F(UIManagerTest, AFormGetsItsValueOrTheLogSaysWhyNot) {
  FormControllers().Add<CounterFormController>();
  FormControllers().Add<CounterAtStart>();
  CounterFormController::Read.clear();
  LogCapture log;
  EXPECT_TRUE(FormControllers().Accepts("CounterAtStart", {}));
  const auto counter = [] { return UIExtension::GetUIFormByTableId(kCounter); };

  UIExtension::OpenUIForm(kCounter);
  StepFrames(3);
  EXPECT_FALSE(counter()) << "it leaves when it has nothing to show";
  UIExtension::OpenUIForm(kCounter, 7);
  StepFrames(3);
  EXPECT_FALSE(counter());
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::EndsWith("::Parameters to show anything, and was opened "
                                                                   "with nothing."),
                                                 testing::EndsWith("::Parameters, not with int.")));

  log.Clear();
  UIExtension::OpenUIForm(kCounter, CounterFormController::Parameters{5});
  StepFrames(3);
  ASSERT_TRUE(counter());
  UIExtension::RefocusUIForm(kCounter, CounterFormController::Parameters{6});
  UIExtension::RefocusUIForm(kCounter, {});
  UIExtension::RefocusUIForm(kCounter, std::string("news"));
  EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "nothing keeps what the form shows; news is declared";
  UIExtension::RefocusUIForm(kCounter, 2.5);
  // 5 from the opening, 6 from the first refocus, then -1 for nothing, for the string and for the
  // double.
  EXPECT_THAT(CounterFormController::Read, testing::ElementsAre(5, 6, -1, -1, -1));
  EXPECT_THAT(log.Errors(),
              testing::ElementsAre(testing::EndsWith("is refocused with double, which it does not declare."),
                                   testing::HasSubstr("'CounterFormController' reads a double, which "
                                                      "it does not declare as what it opens with.")));
}

TEST_F(UIManagerTest, AFormMayOpenAndCloseFormsInAnyCall) {
  for (const std::string call : {"C.open", "C.resume", "C.reveal", "A.cover"}) {
    SCOPED_TRACE(call);
    Open({kPauser});
    // B is opened and closed beforehand so that the reaction can open its pooled copy at once, in
    // the middle of C's opening.
    UIExtension::CloseUIForm(kPauser);
    Open({kA});
    Reactions[call] = [] {
      UIExtension::CloseUIForm(kC);
      UIExtension::OpenUIForm(kPauser);
    };
    Open({kC});
    EXPECT_FALSE(Get(kC));
    EXPECT_TRUE(Get(kPauser)->Object()->ActiveSelf());
    // The second place over A's 5100, which C has given up. The outcome is the same at whichever
    // call the reaction struck.
    EXPECT_EQ(Get(kPauser)->Depth(), 5200);
    EXPECT_FALSE(Get(kA)->Object()->ActiveSelf());
    UI().CloseAllLoadedUIForms();
    Step();
  }
}

TEST_F(UIManagerTest, ClosingALoadingFormCancelsOnlyThatRequest) {
  UIExtension::OpenUIForm(kA);
  UIExtension::CloseUIForm(kA);
  Open({kA});
  StepFrames(10);
  EXPECT_EQ(TakeCalls(), "A.init A.open A.resume A.reveal");
  // The cancelled request used serial 0, so the form that opened is the second request's.
  EXPECT_EQ(Get(kA)->Form().SerialId(), 1);
}

TEST_F(UIManagerTest, AFormThatFailsLeavesNothingBehind) {
  const auto& failures = Record<OpenUIFormFailureEventArgs>();
  Open({kA});
  for (const std::string call : {"C.init", "C.open"}) {
    Reactions[call] = [] { throw ClientCoreException("broken"); };
    Open({kC});
    EXPECT_FALSE(Get(kC));
    EXPECT_EQ(UI().PopUIRecord()->Name(), "A");
    // Just A's copy is counted: the broken copy of C is not kept for a later opening.
    EXPECT_EQ(UI().InstancePool().Count(), 1);
  }
  // The reactions are used up, so C opens normally beside a form whose template cannot be loaded.
  Open({kMissing, kC});
  EXPECT_TRUE(Get(kC));
  ASSERT_EQ(failures.size(), 3u);
  EXPECT_EQ(failures[0].ErrorMessage, "broken");
  EXPECT_THAT(failures[2].ErrorMessage, testing::StartsWith("Load UI form failure"));
}

TEST_F(UIManagerTest, TheMainFontIsKeptAndAMissingOneIsAnError) {
  LogCapture log;
  UGuiFormController::SetMainFont(std::nullopt);
  EXPECT_TRUE(log.Contains("Main font is invalid."));
  EXPECT_FALSE(UGuiFormController::MainFont());

  UGuiFormController::SetMainFont(FontFamily::Serif);
  EXPECT_EQ(UGuiFormController::MainFont(), FontFamily::Serif);
}

}  // namespace VELMORA_UNITY_ID

}  // namespace velmora
