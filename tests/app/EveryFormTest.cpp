// Opens every form over the veteran's city with its sample, checks what it shows against its feature's table in
// tests/app/samples (see app/support/SampleTables.h for what an entry looks like), and taps its drawn close or back
// control. Each entry must also fail on the form's template drawn alone, without its controller. With
// VELMORA_SHOTS=<folder> it also leaves a screenshot of each, and with VELMORA_DUMPS=<folder> what each shows, as the
// journeys' `dump` writes it, to find the elements and texts for its entries. VELMORA_FORMS=<name,name> looks at those
// forms alone, as scripts/mutate does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/support/FormSamples.h"
#include "app/support/SampleTables.h"
#include "base/Enum.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Scope.h"
#include "base/Strings.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRUidefination.h"
#include "data/support/TestTables.h"
#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Journey.h"
#include "drive/Player.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/network/NetworkChannel.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/ui/Dialogs.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr float kSettleSeconds = 0.8f;
// For the sea or the harbour to load.
constexpr float kSceneSwitchSeconds = 4;
// A form that closes with an animation is gone by then.
constexpr float kClosingSeconds = 2;
// Pixels from the top of the screen: a fanfare's window leaves its backdrop free there.
constexpr float kBesideTheWindow = 60;

using testing::IsEmpty;

std::string TemplateOf(FormId id) { return TableMgr::GetDataRow<DRUidefination>(id)->AssetName; }

// The forms that VELMORA_FORMS names, or all of them.
std::vector<FormId> FormsToOpen() {
  std::vector<FormId> forms = SampleForms();
  if (const char* named = std::getenv("VELMORA_FORMS")) {
    const std::vector<std::string> wanted = Split(named, ',');
    std::erase_if(forms, [&](FormId id) { return std::ranges::find(wanted, EnumName(id)) == wanted.end(); });
  }
  return forms;
}

bool IsEveryForm() { return !std::getenv("VELMORA_FORMS"); }

const SampleTables& Tables() {
  static const SampleTables tables = ReadSampleTables();
  return tables;
}

// The tables and the lists agree with the forms of the game, without a client. That the lists only shrink is
// held by their counts in scripts/shrinking-lists.txt.
TEST(SampleTables, EveryFormHasItsEntriesOrStandsOnTheListOfThoseStillToCheck) {
  TestTables rows(TestTables::Sample);
  const SampleTables& tables = Tables();
  EXPECT_THAT(tables.Problems, IsEmpty());
  std::set<std::string> forms;
  for (const FormId id : SampleForms()) forms.insert(std::string(EnumName(id)));

  for (const std::string& form : forms) {
    const bool isChecked = tables.Checks.contains(form);
    const auto listed = tables.Unchecked.find(form);
    if (!isChecked && listed == tables.Unchecked.end()) {
      ADD_FAILURE() << form << " has no entry: give it a shows or rows line in its feature's table in "
                    << SampleTablesFolder().string() << ".";
    }
    if (isChecked && listed != tables.Unchecked.end()) {
      ADD_FAILURE() << listed->second << ": " << form << " has entries now: take it off the list.";
    }
  }
  const auto checkNames = [&](const std::map<std::string, std::string>& list) {
    for (const auto& [form, source] : list) {
      if (!forms.contains(form)) ADD_FAILURE() << source << ": " << form << " is not a form that this test opens.";
    }
  };
  checkNames(tables.Unchecked);
  checkNames(tables.CloseBroken);
  for (const auto& [form, checks] : tables.Checks) {
    if (!forms.contains(form))
      ADD_FAILURE() << checks.front().Source << ": " << form << " is not a form this test opens.";
  }
  for (const auto& [form, over] : tables.Over) {
    if (!forms.contains(form) || !forms.contains(over.Form))
      ADD_FAILURE() << over.Source << ": " << form << " or " << over.Form << " is not a form this test opens.";
  }
  std::set<std::string> entries;
  for (const auto& [form, checks] : tables.Checks) {
    for (const SampleCheck& check : checks) entries.insert(EntryLine(form, check));
  }
  for (const auto& [line, source] : tables.TemplateAlone) {
    if (!entries.contains(line)) ADD_FAILURE() << source << ": no table has this entry now: take it off the list.";
  }
  for (const auto& [form, close] : tables.Closes) {
    if (!forms.contains(form)) ADD_FAILURE() << close.Source << ": " << form << " is not a form this test opens.";
    if (tables.CloseBroken.contains(form))
      ADD_FAILURE() << close.Source << ": " << form << " says what its close control does and stands on the list.";
  }
}

constexpr Vector2Int kFirstScreen(1080, 1920);

void Inspect(drive::Player& player, const SampleCheck& check) {
  using Kind = SampleCheck::Kind;
  switch (check.What) {
    case Kind::Shows: return player.ExpectText(check.Element, check.Expected);
    case Kind::Rows: return player.ExpectRows(check.Element, Parse<int>(check.Expected));
    case Kind::Fill:
      return player.ExpectFill(check.Element,
                               Parse<float>(std::string_view(check.Expected).substr(0, check.Expected.size() - 1)));
    case Kind::Picture: return player.ExpectPicture(check.Element, check.Expected);
    case Kind::Toggle: return player.ExpectToggle(check.Element, check.Expected == "on");
    case Kind::Tint: return player.ExpectTint(check.Element, check.Expected);
  }
}

// Shows a player one form drawn from its template alone, and nothing else. Its frames take no time, since the form is
// laid out before anyone looks: a check that fails there fails at once.
class TemplateAloneClient final : public drive::IClient {
 public:
  TemplateAloneClient(std::string name, Handle<SceneObject> root) : m_Name(std::move(name)), m_Root(std::move(root)) {}

  void Step(float /*seconds*/) override {}
  bool SaveScreenshot(const std::filesystem::path& /*path*/) override { return false; }
  std::vector<drive::OpenForm> Forms() override { return {{m_Name, m_Root}}; }
  bool IsForm(const std::string& name) override { return name == m_Name; }
  void Open(const std::string& formId) override { throw drive::Failure("Only " + m_Name + " is shown, not " + formId); }
  void OpenSample(const std::string& formId) override { Open(formId); }
  std::string ServerCommand(const std::string& /*line*/) override { throw drive::Failure("There is no server."); }
  void Restart() override { throw drive::Failure("There is no client to restart."); }

 private:
  const std::string m_Name;
  const Handle<SceneObject> m_Root;
};

class EveryFormTest : public testing::TestWithParam<Vector2Int> {
 protected:
  void SetUp() override {
    ErrorCodeManager::OnOpen().Add(&m_Listening, [this](const Markup& text) { m_Toasts.push_back(text.Source()); });
  }

  // A toast is the server's refusal or the form's own complaint: either way the sample or the form is wrong, and the
  // player would see it.
  std::vector<std::string> TakeToasts() { return std::exchange(m_Toasts, {}); }

  Ref<UIForm> Open(FormId id) {
    if (Tables().AtSea.contains(std::string(EnumName(id))) && SceneManager::SceneType() == GameSceneType::City) {
      SceneManager::LeaveCity();
      m_Player.Advance(kSceneSwitchSeconds);
    }
    if (Tables().InNpcCity.contains(std::string(EnumName(id))) && SceneManager::SceneType() != GameSceneType::NpcCity) {
      SceneManager::ChangeScene(GameSceneType::NpcCity, SampleFor(id));
      m_Player.Advance(kSceneSwitchSeconds);
      EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on entering the city.";
      return UIExtension::GetUIFormByTableId(id);
    }
    // The form that play always opens it over, first.
    if (const auto over = Tables().Over.find(std::string(EnumName(id))); over != Tables().Over.end()) {
      const auto under = ParseEnum<FormId>(over->second.Form);
      if (under && !UIExtension::GetUIFormByTableId(*under)) {
        UIExtension::OpenUIForm(*under, SampleFor(*under));
        m_Player.Advance(kSettleSeconds);
      }
    }
    const auto serialId = UIExtension::OpenUIForm(id, SampleFor(id));
    m_Player.Advance(kSettleSeconds);
    EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on opening.";
    return serialId ? HotfixMain::UI().GetUIForm(*serialId) : nullptr;
  }

  void Close(UIForm& form) {
    HotfixMain::UI().CloseUIForm(form, ParamDontTrigerGuide());
    m_Player.Advance(kSettleSeconds);
    EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on closing.";
  }

  static void InspectControls(const UIForm& form) {
    EXPECT_THAT(drive::ControlsOffScreen(*form.Object()), IsEmpty()) << "Controls off the screen.";
  }

  static void InspectTexts(const UIForm& form) {
    for (const auto& text : form.Object()->GetComponentsInChildren<Text>()) {
      if (!drive::IsVisible(text->Object())) continue;
      const std::string where = text->Object().Path() + ": " + text->GetText();
      EXPECT_EQ(text->GetText().find("<NoKey>"), std::string::npos) << where;
      EXPECT_FALSE(text->Layout().Overflows()) << where;
    }
  }

  void Dump(FormId id) {
    if (const char* folder = std::getenv("VELMORA_DUMPS"); folder && GetParam() == kFirstScreen) {
      const auto file = std::filesystem::path(folder) / Format("{0}.json", id);
      if (!WriteFileAtomically(file, drive::DumpElements(m_Client.Forms()))) ADD_FAILURE() << "Cannot write " << file;
    }
  }

  void Shoot(FormId id) {
    if (const char* folder = std::getenv("VELMORA_SHOTS")) {
      m_Client.SaveScreenshot(std::filesystem::path(folder) /
                              Format("{0}-{1}x{2}.png", id, GetParam().x, GetParam().y));
    }
  }

  // What its table says that the sample shows.
  void InspectContent(FormId id) {
    const auto checks = Tables().Checks.find(std::string(EnumName(id)));
    if (checks == Tables().Checks.end()) return;
    m_Player.CheckName = "EveryFormTest/" + std::string(EnumName(id));
    for (const SampleCheck& check : checks->second) {
      try {
        Inspect(m_Player, check);
      } catch (const drive::Failure& failure) {
        ADD_FAILURE() << check.Source << ": " << failure.what();
      }
    }
  }

  // The entries that hold on the form as its template alone draws it, where the form would be, framed as the form is
  // but with nothing of its controller: no OnInit, no OnOpen. Such an entry checks nothing.
  void InspectTemplateAlone(FormId id) {
    const auto checks = Tables().Checks.find(std::string(EnumName(id)));
    if (checks == Tables().Checks.end()) return;
    const auto source = AssetLibrary::Instance().FindSource(UIExtension::GetUIFormAssetName(id));
    ASSERT_TRUE(source);
    const Ref<Prefab> prefab = Prefab::FromText(source->Text(), source->Origin);
    const auto group = HotfixMain::UI().GetUIGroup(TableMgr::GetDataRow<DRUidefination>(id)->GroupName);
    ASSERT_TRUE(group);
    const Handle<SceneObject> root = prefab->Instantiate(group->GroupRoot());
    root->SetLocalScale(1);
    root->SetLayerRecursively(Layers::kUI);
    root->GetOrAddComponent<RectTransform>()->FillParent();
    root->GetOrAddComponent<Canvas>()->SetOverrideSorting(true);
    root->SetActive(true);
    m_Player.Advance(kSettleSeconds);

    TemplateAloneClient alone(TemplateOf(id), root);
    drive::Player looking(alone);
    for (const SampleCheck& check : checks->second) {
      try {
        Inspect(looking, check);
      } catch (const drive::Failure&) {
        continue;
      }
      const std::string line = EntryLine(checks->first, check);
      m_PassingAlone.insert(line);
      if (!Tables().TemplateAlone.contains(line)) {
        ADD_FAILURE() << check.Source << ": " << check.Element
                      << " shows that on the template alone, without the controller, so the entry checks nothing: "
                         "check what the controller fills in from the sample.";
      }
    }
    root->Destroy();
    m_Player.Advance(drive::Player::kFrameSeconds);
  }

  // Those of template-alone.txt that fail without the controller now, when every form has been looked at.
  void InspectTemplateAloneList() const {
    for (const auto& [line, source] : Tables().TemplateAlone) {
      if (!m_PassingAlone.contains(line))
        ADD_FAILURE() << source << ": the entry fails on the template alone now: take it off the list.";
    }
  }

  // Taps the control that the frame draws to leave the form, or the one its table names, and expects what its table
  // says: closed, by default. One on the list of those that do nothing must still do nothing, so that the list shrinks.
  // Closes the form in any case.
  void TapClose(FormId id, UIForm& form) {
    const std::string name(EnumName(id));
    const auto entry = Tables().Closes.find(name);
    const CloseCheck close = entry == Tables().Closes.end() ? CloseCheck{} : entry->second;
    const std::string shown = TemplateOf(id);
    std::string control = close.Element;
    bool isBackdrop = false;
    if (control.empty()) {
      if (const auto frame = FrameCloseOf(shown)) {
        control = shown + "/" + frame->Key;
        isBackdrop = frame->IsBackdrop;
      } else {
        for (const char* key : {"Close_Btn", "Back_Btn"}) {
          if (control.empty() && m_Player.Find(shown + "/" + key)) control = shown + "/" + key;
        }
      }
    }
    const auto listed = Tables().CloseBroken.find(name);
    const bool isListed = listed != Tables().CloseBroken.end();
    if (control.empty()) {
      if (isListed) ADD_FAILURE() << listed->second << ": " << name << " draws no close control.";
      return Close(form);
    }
    // What went wrong on opening is told apart from what the tap does.
    EXPECT_NO_THROW(m_Errors.Check());
    try {
      if (isBackdrop) {
        m_Player.ExpectVisible(control);
        m_Player.TapAt({Screen::Width() * 0.5f, kBesideTheWindow});
      } else {
        m_Player.Tap(control);
      }
      if (!close.Opens.empty()) {
        m_Player.WaitOpen(close.Opens);
      } else if (isListed) {
        m_Player.Advance(kClosingSeconds);
        bool isLogging = false;
        try {
          m_Errors.Check();
        } catch (const drive::Failure&) {
          isLogging = true;
        }
        if (!m_Player.Find(shown) && !isLogging)
          ADD_FAILURE() << listed->second << ": " << control << " closes " << name << " now: take it off the list.";
      } else {
        m_Player.WaitClosed(shown, kClosingSeconds);
      }
    } catch (const drive::Failure& failure) {
      // A listed control that cannot even be tapped is still broken.
      if (!isListed) ADD_FAILURE() << (close.Source.empty() ? control : close.Source) << ": " << failure.what();
    }
    m_Player.Advance(kSettleSeconds);
    EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on tapping " << control << ".";
    UIExtension::CloseAllUiFormWithOutMain();
    m_Player.Advance(kSettleSeconds);
  }

  void Check(FormId id) {
    const Ref<UIForm> form = Open(id);
    ASSERT_TRUE(form);
    InspectTexts(*form);
    InspectControls(*form);
    InspectContent(id);
    Dump(id);
    Shoot(id);
    Close(*form);

    ASSERT_EQ(Open(id), form) << "The second opening should come from the pool.";
    InspectTexts(*form);
    // Once is enough: what a tap on the control does depends on no screen shape.
    if (GetParam() == kFirstScreen) {
      TapClose(id, *form);
    } else {
      Close(*form);
    }

    // And the form it was opened over.
    if (Tables().Over.contains(std::string(EnumName(id)))) {
      UIExtension::CloseAllUiFormWithOutMain();
      m_Player.Advance(kSettleSeconds);
    }
    if (SceneManager::SceneType() != GameSceneType::City) {
      SceneManager::EnterCity();
      m_Player.Advance(kSceneSwitchSeconds);
    }

    // Whatever it had subscribed to goes with the controller.
    const Handle<UIFormController> controller = &form->Controller();
    HotfixMain::UI().InstancePool().ReleaseAllUnused();
    EXPECT_FALSE(controller);

    // What the template shows does not change with the screen.
    if (GetParam() == kFirstScreen) InspectTemplateAlone(id);
  }

  Scope m_Listening;
  std::vector<std::string> m_Toasts;
  std::set<std::string> m_PassingAlone;
  drive::ErrorWatch m_Errors;
  // Every frame paints afresh beside each kept list, and a kept list that differs is an error in the log.
  drive::GameClient m_Client{{.Start = {.ScreenSize = GetParam()}, .ChecksKeptDrawing = true}};
  drive::Player m_Player{m_Client};
};

TEST_P(EveryFormTest, OpensReadsWellAndReopens) {
  m_Player.WaitOpen("SLGMain", 30);
  m_Player.WaitClosed("Loading", 30);
  ReceiveSampleMail(m_Client, m_Player);
  ReceiveSampleChat(m_Client, m_Player);
  SendSampleReinforcement(m_Client, m_Player);
  LoseSampleDefence(m_Client, m_Player);
  m_Player.Advance(kSettleSeconds);
  EXPECT_THAT(TakeToasts(), IsEmpty()) << "Toasts on reading the mail.";
  InspectTexts(*UIExtension::GetUIFormByTableId(UIFormId::SLGMain));

  for (const FormId id : FormsToOpen()) {
    SCOPED_TRACE(EnumName(id));
    Check(id);
    EXPECT_NO_THROW(m_Errors.Check());
  }
  if (GetParam() == kFirstScreen && IsEveryForm()) InspectTemplateAloneList();
}

// The wait sign closes itself at the next heartbeat, so the check above cannot count on it staying open: it is looked
// at here between two heartbeats. The first closing tells when one has just come.
TEST_P(EveryFormTest, WaitSignReadsWellAndGoesAtTheHeartbeat) {
  constexpr float kMostSecondsToHeartbeat = NetworkChannel::DefaultHeartBeatInterval + 1;
  m_Player.WaitOpen("SLGMain", 30);
  m_Player.WaitClosed("Loading", 30);

  UIExtension::OpenUIForm(UIFormId::WaitImage);
  m_Player.WaitOpen("WaitImage");
  m_Player.WaitClosed("WaitImage", kMostSecondsToHeartbeat);
  m_Player.Advance(kSettleSeconds);

  const Ref<UIForm> form = Open(UIFormId::WaitImage);
  ASSERT_TRUE(form);
  InspectTexts(*form);
  Shoot(UIFormId::WaitImage);
  m_Player.WaitClosed("WaitImage", kMostSecondsToHeartbeat);
  m_Player.Advance(kSettleSeconds);

  ASSERT_EQ(Open(UIFormId::WaitImage), form) << "The second opening should come from the pool.";
  m_Player.WaitClosed("WaitImage", kMostSecondsToHeartbeat);
  m_Player.Advance(kSettleSeconds);
  EXPECT_NO_THROW(m_Errors.Check());
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryFormTest,
                         testing::Values(kFirstScreen, Vector2Int(1080, 2400), Vector2Int(1536, 2048),
                                         Vector2Int(1600, 1000)));

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
