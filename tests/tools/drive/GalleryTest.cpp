// Plays the theme's gallery with the journey driver, which tests both, and the interface layer between them.
#include <gmock/gmock.h>

#include "base/AppStatic.h"
#include "base/Files.h"
#include "base/Log.h"
#include "core/widgets/CoreWidgets.h"
#include "drive/Elements.h"
#include "drive/Runner.h"
#include "engine/app/Engine.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/prefab/TemplateComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "support/Paths.h"
#include "ui/widgets/WidgetComponents.h"

namespace velmora::drive {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;
using testing::Optional;

// Shows gallery templates as forms, each on a canvas above the last. Their buttons do just enough to be observed.
// A start form stands for the game's HUD, which is up before the journey does anything.
class GalleryClient final : public IClient, public Trackable {
 public:
  // The content is mounted and the widgets are registered before the start form opens, since Open
  // looks its template up in the library. With an empty name nothing is open until the journey
  // opens a form.
  GalleryClient(const Setup& setup, const std::string& startForm)
      : m_Engine({.Headless = true, .Size = setup.ScreenSize}) {
    AssetLibrary::Instance().MountAll(BuildDir() / "content");
    RegisterCoreWidgets();
    RegisterWidgetComponents();
    if (!startForm.empty()) Open(startForm);
  }

  void Step(float seconds) override { m_Engine.Step(seconds); }
  bool SaveScreenshot(const std::filesystem::path& path) override { return m_Engine.SaveScreenshot(path); }
  void Restart() override {}

  // Closing a form only destroys its canvas and leaves its entry behind, so the entries whose root
  // is gone are dropped here, before the list is handed out.
  std::vector<OpenForm> Forms() override {
    std::erase_if(m_Forms, [](const OpenForm& form) { return !form.Root; });
    return m_Forms;
  }

  // A name is a form if the gallery has a template for it, whether or not it is open. A misspelt
  // one such as Dialgo finds none.
  bool IsForm(const std::string& name) override { return static_cast<bool>(Template(name)); }

  void OpenSample(const std::string& name) override { Open(name); }

  // Gives the form a canvas of its own with the next sorting order: the first form gets 1, the
  // next 2. Orders are not reused after a form closes, so a new form lies above those still open.
  // The name must be that of a template, as the result of the lookup is used unchecked.
  void Open(const std::string& name) override {
    const auto canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>()->SortAt(++m_Order);
    const auto root = Template(name)->Instantiate(canvas);
    m_Forms.push_back({name, root, m_Order});
    // The form has just been added, so the size is 1 for the first form opened. That one gets no
    // close handler and stays up, as a HUD does.
    if (m_Forms.size() > 1) OnClick(*root, "Close_Btn", [canvas] { canvas->Destroy(); });
    OnClick(*root, "Primary_Btn", [this] { Open("Dialog"); });
    OnClick(*root, "Upgrade_Btn", [this] { Open("Fanfare"); });
    // The error is deliberate: a journey that taps this button fails with this message unless it
    // allows it.
    OnClick(*root, "Hire1_Btn", [] { Log::Error("The first squadron was hired."); });
    OnClick(*root, "Hire8_Btn", [this] { Open("Fanfare"); });
  }

  // Only "clouds" does anything. Another command comes back as an error with its text as received,
  // which lets a test check what the driver passed on, quotes included.
  std::string ServerCommand(const std::string& line) override {
    if (line == "clouds") return ShowClouds();
    Log::Error("Asked to {0}", line);
    return "";
  }

 private:
  static Ref<Prefab> Template(const std::string& name) {
    return AssetLibrary::Instance().Find<Prefab>("Assets/Res/UI/UIForms/Gallery/" + name + ".prefab");
  }

  // The game's clouds of a switch between harbour and sea, over every form, as the game shows them.
  std::string ShowClouds() {
    const auto canvas = SceneObject::Create("Clouds");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<CanvasScaler>();
    // Forms count their orders up from 1, so 1000 keeps the clouds above them. The canvas is not
    // entered in m_Forms, so Forms() does not list it.
    canvas->AddComponent<Canvas>()->SortAt(1000);
    AssetLibrary::Instance().Find<Prefab>("Assets/Res/Prefabs/Effects/EFF_zhuanchang.prefab")->Instantiate(canvas);
    return "";
  }

  // A template need not have the key: Open offers the same handlers to every form, and those
  // without a matching element are passed over.
  void OnClick(SceneObject& root, std::string_view key, std::function<void()> action) {
    if (const auto button = root.GetComponent<ReferenceCollector>()->Get(key)) {
      button->GetComponent<Button>()->OnClick.Add(this, std::move(action));
    }
  }

  // Declared first, so that it is built before the constructor's body opens a form, and destroyed
  // after the list of forms.
  Engine m_Engine;
  std::vector<OpenForm> m_Forms;
  int m_Order = 0;
};

std::filesystem::path Output() { return BuildDir() / "gallery"; }

// Gives nothing if the journey ran through, else the text of what went wrong. The client is made
// by a callback because its screen size comes from the setup that the runner passes. A test may
// play several journeys, so the static state is reset after each one and not only at the test's
// end.
std::optional<std::string> Play(const std::string& journey, const std::string& startForm = "",
                                const std::filesystem::path& formsReached = {}) {
  const auto start = [&](const Setup& setup) { return std::make_unique<GalleryClient>(setup, startForm); };
  const auto problem = RunJourney(
      journey, {.Name = "test", .OutputFolder = Output(), .FormsReached = formsReached, .StartClient = start});
  ResetAppStatics();
  return problem;
}

// The screenshots stay in the build folder, to be looked at after a change to the theme.
TEST(Gallery, DrawsWithoutErrorsOnBothScreenShapes) {
  for (const std::string size : {"1080 1920", "540 1200"}) {
    // For Dialog at 540 1200 this gives the lines: open Dialog, then shot "Dialog 540 1200.png".
    // The quotes keep a file name with spaces in one piece.
    const auto show = [&](const std::string& form) { return Format("open {0}\nshot \"{0} {1}.png\"\n", form, size); };
    const std::string journey = "screen " + size + "\n" + show("Controls") + show("Dialog") + "tap Dialog/Close_Btn\n" +
                                show("Surfaces") + show("Fanfare") + show("Shared") + show("Crew");
    EXPECT_EQ(Play(journey), std::nullopt);
  }
}

// States are checked on both sides of a step where they could hold from the start: the Cargo tab's
// check is hidden before the tap on the tabs and shown after it. The name is typed twice and only
// the second text is expected, so typing must replace what the field held.
TEST(Gallery, TakesTapsDragsAndTyping) {
  EXPECT_EQ(Play(R"(
    open Controls
    tap "Controls/=Set sail"                  # by its label
    wait Dialog
    expect Dialog/Upgrade_Btn "Upgrade 8,*"
    tap Dialog/Close_Btn                      # destroys the form inside its own handler
    wait-closed Dialog

    expect-hidden Controls/Cargo_Tab/Check
    tap Controls/Tabs/#2
    expect Controls/Cargo_Tab/Check
    expect-hidden Controls/Fleet_Tab/Check
    tap Controls/Remember_Box
    expect Controls/Remember_Box/Check
    tap Controls/Music_Switch
    expect Controls/Music_Switch/Uncheck

    type Controls/Name_Input "Sea \"Wolf\""
    type Controls/Name_Input "Буревестник 海燕"
    expect Controls/Name_Input "Буревестник 海燕"
    tap Controls/Class_Dropdown
    tap Controls/Class_Dropdown/=Galleon
    expect Controls/Class_Dropdown Galleon

    expect-hidden Controls/Hire8_Btn
    scroll-to Controls/Hire8_Btn              # a drag over the list's buttons clicks none
    tap Controls/Hire8_Btn
    expect Fanfare/Title Victory!
    dump tree.json
  )"),
            std::nullopt);
  EXPECT_THAT(ReadFile(Output() / "tree.json"), Optional(HasSubstr(R"("text":"Victory!")")));
}

// The monkey may hit Hire1_Btn, whose error would end the run. The allowed pattern covers it, with
// the star standing for "was".
TEST(Gallery, SurvivesAMonkey) {
  EXPECT_EQ(Play("allow \"squadron * hired\"\nopen Controls\nmonkey 300 7"), std::nullopt);
}

TEST(Journey, ListsTheFormsReachedAndThoseThatOnlyOpenReached) {
  const auto forms = Output() / "forms.txt";
  EXPECT_EQ(Play(R"(
    tap "Controls/=Set sail"
    tap Dialog/Close_Btn
    wait-closed Dialog
    open Surfaces
    open Dialog                 # taps reached it before
    tap Dialog/Upgrade_Btn      # from a form that only `open` reached
    wait Fanfare
  )",
                 "Controls", forms),
            std::nullopt);
  // The list is ordered by name, not by when a form was reached. Dialog keeps its plain entry from
  // the first tap although it is opened by command later, while Fanfare is marked because the
  // Dialog it was tapped from had come by command.
  EXPECT_EQ(ReadFile(forms), "Controls\nDialog\nFanfare open\nSurfaces open\n");
}

// With VELMORA_READS set, a text that a check looks for or that a step finds an element by is recorded with the
// journey's name and the line of code that set it, once; an empty pattern, a typed text and a check that fails record
// nothing.
TEST(Journey, RecordsTheLineThatSetEachTextThatItsChecksRead) {
  const auto reads = Output() / "reads.tsv";
  // Run alone in a fresh build folder, this is the first to write there.
  std::filesystem::create_directories(Output());
  // A file left by an earlier run must not answer for this one.
  std::filesystem::remove(reads);
  setenv("VELMORA_READS", reads.c_str(), 1);
  // Play would name the journey "test". Here the name has to be a path, from which the record's
  // "journey/gallery/reads" is made.
  const auto start = [](const drive::Setup& setup) { return std::make_unique<GalleryClient>(setup, "Controls"); };
  const auto problem = RunJourney(
      R"(
    expect Controls/Title "Harbour*"
    expect Controls/Fleet_Tab/Check ""
    type Controls/Name_Input Gull
    expect Controls/Name_Input Gull
    tap Controls/Class_Dropdown
    tap Controls/Class_Dropdown/=Galleon
    expect Controls/Class_Dropdown Galleon
    tap "Controls/=Set sail"
    expect Dialog/Upgrade_Btn Downgrade
  )",
      {.Name = "/checkout/tests/journeys/gallery/reads.journey", .OutputFolder = Output(), .StartClient = start});
  // Otherwise later journeys in this process would record their reads too.
  unsetenv("VELMORA_READS");
  ResetAppStatics();
  // The last step fails on purpose, and its text must not be recorded. The pattern below has to
  // match the whole file, so one entry too many fails the test as well.
  EXPECT_THAT(problem, Optional(HasSubstr("shows \"Upgrade")));
  EXPECT_THAT(ReadFile(reads),
              Optional(testing::MatchesRegex("journey/gallery/reads\tsrc/engine/prefab/"
                                             "TemplateComponents\\.cpp:[0-9]+\n"
                                             // The option tapped by its text, then the caption read.
                                             "journey/gallery/reads\tsrc/engine/ui/Dropdown\\.cpp:[0-9]+\n"
                                             "journey/gallery/reads\tsrc/engine/ui/Dropdown\\.cpp:[0-9]+\n")));
}

// The clouds catch no pointer, but while they have closed over the screen a player reads nothing below them.
TEST(Journey, ReadsNothingBehindTheCloudsOfASceneSwitch) {
  GalleryClient client({}, "Controls");
  const auto title = [&] { return FindBelow(*client.Forms().front().Root, "Title"); };
  ASSERT_TRUE(title());
  client.ServerCommand("clouds");
  // Steps the client on from where the last call left it, so the second look below comes about 1.5
  // seconds after the clouds began, not 0.9.
  const auto coverAt = [&](float seconds) {
    for (float time = 0; time < seconds; time += 0.05f) client.Step(0.05f);
    return CoveringForm(*title(), client.Forms());
  };
  EXPECT_EQ(coverAt(0.6f), "EFF_zhuanchang");
  EXPECT_EQ(coverAt(0.9f), std::nullopt);
  ResetAppStatics();
}

TEST(Journey, FailsWithTheLineAndTheReason) {
  // Each case runs in a new client after a first line that opens Controls, so its own lines count
  // from 2: "advance soon" is reported at test:2, and a tap that follows "open Dialog" at test:3.
  // An expected text has to match whole unless it has a star, which is why "Harbour" fails against
  // "Harbour Master".
  const std::pair<std::string, std::string> cases[] = {
      {"tap Controls/Disabled_Btn", "it is disabled"},
      {"tap Controls/Hire8_Btn", "is hidden"},
      {"tap Controls/Missing", "Controls has no Missing"},
      {"open Dialog\ntap Controls/Fleet_Tab", "test:3: tap Controls/Fleet_Tab\n  Controls/Fleet_Tab cannot be tapped"},
      {"expect Controls/Title Harbour", "shows \"Harbour Master\""},
      {"open Dialog\nexpect Controls/Fleet_Tab", "Controls/Fleet_Tab is covered by Dialog"},
      {"open Dialog\nexpect Controls/Title \"Harbour*\"", "Controls/Title is covered by Dialog"},
      {"expect Controls/Name_Input \"*\"", "Controls/Name_Input shows nothing, not \"*\""},
      {"expect Controls/Hire8_Btn \"*\"", "Controls/Hire8_Btn is hidden"},
      {"expect-hidden Controls/Missing", "Controls has no Missing"},
      {"expect-hidden Controls/Title", "Controls/Title is shown"},
      {"expect-hidden Dialog/Close_Btn", "Dialog is not open"},
      {"wait-closed Dialgo", "There is no form Dialgo"},
      {"expect-clipboard Ahoy", "The clipboard holds \"\", not \"Ahoy\""},
      {"wait Dialog 1", "Open forms: Controls."},
      {"tap Controls/Hire1_Btn", "The first squadron was hired."},
      {"allow drop\nserver drop\nserver push text: \"a b\"", "Asked to push text: \"a b\""},
      {"advance soon", "test:2: advance soon"},
      {"drag 1 2 3", "Usage: drag X Y X Y"},
      {"sail away", "no such command"},
      {"type Controls/Name_Input \"open", "not closed"},
      {"home", "The back key leaves everything as it is. Open forms: Controls."},
      {"dump /tmp/tree.json", "/tmp/tree.json is outside the output folder"},
      {"dump notes/../../tree.json", "is outside the output folder"},
      {"shot ../controls.png", "../controls.png is outside the output folder"},
  };
  for (const auto& [lines, reason] : cases) EXPECT_THAT(Play("open Controls\n" + lines), Optional(HasSubstr(reason)));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::drive
