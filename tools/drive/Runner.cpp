#include "drive/Runner.h"

#include <fnmatch.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRUidefination.h"
#include "drive/Elements.h"
#include "drive/ErrorWatch.h"
#include "drive/Player.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"
#include "ui/FormId.h"

namespace velmora::drive {
inline namespace VELMORA_UNITY_ID {

// Long enough for a form to finish opening.
constexpr float kSettleSeconds = 0.6f;

float Number(const Step& step, size_t index) { return Parse<float>(step.Arguments.at(index)); }
int Integer(const Step& step, size_t index) { return Parse<int>(step.Arguments.at(index)); }
Vector2 Point(const Step& step, size_t index) { return {Number(step, index), Number(step, index + 1)}; }
// "50%" or "50".
float Percent(const Step& step, size_t index) {
  std::string_view text = step.Arguments.at(index);
  if (text.ends_with('%')) text.remove_suffix(1);
  return Parse<float>(text);
}
bool Switch(const Step& step, size_t index) {
  const std::string& text = step.Arguments.at(index);
  if (text != "on" && text != "off") throw Failure("A toggle is on or off, not " + text + ".");
  return text == "on";
}
float Patience(const Step& step) { return step.Arguments.size() > 1 ? Number(step, 1) : Player::kPatienceSeconds; }

// The characters of the object's text, or else of the first shown text below it, in the order its glyphs are drawn:
// each line from left to right, the lines joined by a blank, one character for each glyph that moves the pen on (the
// first of those it draws). So a Hebrew word reads backwards, and a family emoji drawn as one picture is one
// character. Nothing when no text is shown there.
std::optional<std::string> DrawnGlyphs(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return std::nullopt;
  if (auto* text = object.FindComponent<Text>(); text && text->Enabled() && !text->GetText().empty()) {
    const std::u32string characters =
        text->Style().Rich ? RichText::Parse(text->GetText()).Characters : ToUtf32(text->GetText());
    const TextLayout& layout = text->Layout();
    std::string drawn;
    for (const TextLayout::Line& line : layout.Lines()) {
      std::vector<const TextLayout::Glyph*> glyphs;
      for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) glyphs.push_back(&layout.Glyphs()[i]);
      std::ranges::stable_sort(glyphs, {}, [](const TextLayout::Glyph* glyph) { return glyph->X; });
      if (!drawn.empty()) drawn += ' ';
      for (const TextLayout::Glyph* glyph : glyphs) {
        const uint32_t character = glyph->Item.Shape.Character;
        if (glyph->Advance > 0 && character < characters.size()) AppendUtf8(drawn, characters[character]);
      }
    }
    return drawn;
  }
  for (const auto& child : object.ChildSpan()) {
    if (auto drawn = DrawnGlyphs(*child)) return drawn;
  }
  return std::nullopt;
}

// As ctest names the journey: "journey/social/letters" for tests/journeys/social/letters.journey.
std::string CheckName(const std::filesystem::path& journey) {
  const std::filesystem::path file = std::filesystem::absolute(journey).lexically_normal();
  std::filesystem::path below;
  for (auto step = file.begin(), previous = file.end(); step != file.end(); previous = step++) {
    if (previous != file.end() && *previous == "tests" && *step == "journeys") {
      below.clear();
    } else {
      below /= *step;
    }
  }
  if (below == file) below = file.filename();
  return "journey/" + below.replace_extension().generic_string();
}

class Runner {
 public:
  explicit Runner(const RunOptions& options) : m_Options(options) {}

  std::optional<std::string> Run(const std::vector<Step>& steps);

 private:
  // A setting takes effect before the client starts, wherever it stands.
  enum class Stage { Setting, Action };

  struct Command {
    std::string_view Name;
    // The arguments; those in brackets may be left out, and "…" takes any number.
    std::string_view Usage;
    Stage When;
    void (*Perform)(Runner& runner, const Step& step);
  };

  static const Command& CommandOf(const Step& step);
  static void CheckArguments(const Command& command, const Step& step);
  void PerformAll(const std::vector<Step>& steps, Stage stage);
  void Start();
  void ChooseAccount(const std::string& kind);
  void Expect(const Step& step);
  void ExpectGlyphs(const Step& step);
  void OpenForm(const Step& step);
  void Shoot(const std::filesystem::path& name);
  void CutFiles(const std::string& name);
  void Dump(const std::filesystem::path& name);
  std::filesystem::path OutputPath(const std::filesystem::path& name) const;
  std::string RecordFailure();
  void NoteForms();
  void WriteFormsReached() const;

  const RunOptions& m_Options;
  Setup m_Setup;
  ErrorWatch m_Errors;
  std::unique_ptr<IClient> m_Client;
  std::optional<Player> m_Player;
  std::string m_Place;
  // Each form that was open in any frame, and whether taps reached it. A form that `open` put up, or that
  // appeared while such a form was still up, was reached only through `open`.
  std::map<std::string, bool> m_FormsReached;
  // The openings of the last frame, by form and serial, and whether each came through `open`.
  std::map<std::pair<std::string, int>, bool> m_Openings;
  bool m_IsOpening = false;
};

const Runner::Command& Runner::CommandOf(const Step& step) {
  using enum Stage;
  using S = const Step&;
  // clang-format off
  static constexpr Command kCommands[] = {
      {"account", "new|veteran", Setting, [](Runner& r, S s) { r.ChooseAccount(s.Arguments[0]); }},
      {"screen", "WIDTH HEIGHT", Setting, [](Runner& r, S s) { r.m_Setup.ScreenSize = {Integer(s, 0), Integer(s, 1)}; }},
      {"config", "JSON …", Setting, [](Runner& r, S s) { r.m_Setup.ConfigJson = s.Rest(); }},
      {"allow", "TEXT", Setting, [](Runner& r, S s) { r.m_Errors.Allow(s.Arguments[0]); }},
      {"wait", "FORM [SECONDS]", Action, [](Runner& r, S s) { r.m_Player->WaitOpen(s.Arguments[0], Patience(s)); }},
      {"wait-closed", "FORM [SECONDS]", Action, [](Runner& r, S s) { r.m_Player->WaitClosed(s.Arguments[0], Patience(s)); }},
      {"advance", "SECONDS", Action, [](Runner& r, S s) { r.m_Player->Advance(Number(s, 0)); }},
      {"tap", "ELEMENT", Action, [](Runner& r, S s) { r.m_Player->Tap(s.Arguments[0]); }},
      {"tap-over", "ELEMENT", Action, [](Runner& r, S s) { r.m_Player->TapOver(s.Arguments[0]); }},
      {"tap-at", "X Y", Action, [](Runner& r, S s) { r.m_Player->TapAt(Point(s, 0)); }},
      {"tap-cell", "X Y", Action, [](Runner& r, S s) { r.m_Player->TapCell({Integer(s, 0), Integer(s, 1)}); }},
      {"hold", "ELEMENT SECONDS", Action, [](Runner& r, S s) { r.m_Player->Hold(s.Arguments[0], Number(s, 1)); }},
      {"drag", "X Y X Y", Action, [](Runner& r, S s) { r.m_Player->Drag(Point(s, 0), Point(s, 2)); }},
      {"scroll-to", "ELEMENT", Action, [](Runner& r, S s) { r.m_Player->ScrollTo(s.Arguments[0]); }},
      {"wheel", "NOTCHES", Action, [](Runner& r, S s) { r.m_Player->Wheel(Number(s, 0)); }},
      {"back", "", Action, [](Runner& r, S) { r.m_Player->Back(); }},
      {"type", "ELEMENT TEXT", Action, [](Runner& r, S s) { r.m_Player->Type(s.Arguments[0], s.Arguments[1]); }},
      {"monkey", "STEPS SEED", Action, [](Runner& r, S s) { r.m_Player->Monkey(Integer(s, 0), Integer(s, 1)); }},
      {"home", "", Action, [](Runner& r, S) { r.m_Player->GoHome(); }},
      {"expect", "ELEMENT [TEXT]", Action, [](Runner& r, S s) { r.Expect(s); }},
      {"expect-hidden", "ELEMENT", Action, [](Runner& r, S s) { r.m_Player->ExpectHidden(s.Arguments[0]); }},
      {"expect-on", "ELEMENT TARGET", Action, [](Runner& r, S s) { r.m_Player->ExpectOn(s.Arguments[0], s.Arguments[1]); }},
      {"expect-rows", "ELEMENT COUNT", Action, [](Runner& r, S s) { r.m_Player->ExpectRows(s.Arguments[0], Integer(s, 1)); }},
      {"expect-fill", "ELEMENT PERCENT", Action, [](Runner& r, S s) { r.m_Player->ExpectFill(s.Arguments[0], Percent(s, 1)); }},
      {"expect-picture", "ELEMENT NAME", Action, [](Runner& r, S s) { r.m_Player->ExpectPicture(s.Arguments[0], s.Arguments[1]); }},
      {"expect-toggle", "ELEMENT on|off", Action, [](Runner& r, S s) { r.m_Player->ExpectToggle(s.Arguments[0], Switch(s, 1)); }},
      {"expect-tint", "ELEMENT COLOUR", Action, [](Runner& r, S s) { r.m_Player->ExpectTint(s.Arguments[0], s.Arguments[1]); }},
      {"expect-glyphs", "ELEMENT TEXT", Action, [](Runner& r, S s) { r.ExpectGlyphs(s); }},
      {"expect-clipboard", "TEXT", Action, [](Runner& r, S s) { r.m_Player->ExpectClipboard(s.Arguments[0]); }},
      {"open", "FORM [sample]", Action, [](Runner& r, S s) { r.OpenForm(s); }},
      {"server", "COMMAND …", Action, [](Runner& r, S s) { r.m_Client->ServerCommand(s.Rest()); r.m_Player->Advance(Player::kFrameSeconds); }},
      {"restart", "", Action, [](Runner& r, S) { r.m_Client->Restart(); }},
      {"cut", "FILE", Action, [](Runner& r, S s) { r.CutFiles(s.Arguments[0]); }},
      {"shot", "FILE", Action, [](Runner& r, S s) { r.Shoot(s.Arguments[0]); }},
      {"dump", "FILE", Action, [](Runner& r, S s) { r.Dump(s.Arguments[0]); }},
  };
  // clang-format on
  const auto command = std::ranges::find(kCommands, step.Command, &Command::Name);
  if (command == std::end(kCommands)) throw Failure("There is no such command.");
  CheckArguments(*command, step);
  return *command;
}

void Runner::CheckArguments(const Command& command, const Step& step) {
  const bool isOpenEnded = command.Usage.ends_with("…");
  const auto most = command.Usage.empty() ? 0 : std::ranges::count(command.Usage, ' ') + 1;
  const auto least = most - std::ranges::count(command.Usage, '[') - isOpenEnded;
  const auto given = std::ssize(step.Arguments);
  if (given < least || (given > most && !isOpenEnded)) {
    throw Failure(Format("Usage: {0} {1}", command.Name, command.Usage));
  }
}

std::optional<std::string> Runner::Run(const std::vector<Step>& steps) {
  try {
    PerformAll(steps, Stage::Setting);
    m_Place = " while starting";
    Start();
    PerformAll(steps, Stage::Action);
    m_Place = " while quitting";
    m_Player.reset();
    m_Client.reset();
    m_Errors.Check();
    WriteFormsReached();
    return std::nullopt;
  } catch (const std::exception& error) {
    const std::string failure = RecordFailure();
    WriteFormsReached();
    return Format("{0}:{1}\n  {2}{3}", m_Options.Name.string(), m_Place, error.what(), failure);
  }
}

void Runner::NoteForms() {
  if (m_Options.FormsReached.empty()) return;
  const bool isAnyOpened =
      m_IsOpening || std::ranges::any_of(m_Openings, [](const auto& opening) { return opening.second; });
  std::map<std::pair<std::string, int>, bool> openings;
  for (const drive::OpenForm& form : m_Client->Forms()) {
    const std::pair key(form.Name, form.Serial);
    const auto before = m_Openings.find(key);
    const bool isOpened = before == m_Openings.end() ? isAnyOpened : before->second;
    openings.emplace(key, isOpened);
    const auto [reached, isNew] = m_FormsReached.try_emplace(form.Name, !isOpened);
    if (!isNew) reached->second = reached->second || !isOpened;
  }
  m_Openings = std::move(openings);
}

// One name a line; one that only `open` reached is followed by " open".
void Runner::WriteFormsReached() const {
  if (m_Options.FormsReached.empty()) return;
  std::string lines;
  for (const auto& [name, isTapped] : m_FormsReached) lines += name + (isTapped ? "\n" : " open\n");
  if (!WriteFileAtomically(m_Options.FormsReached, lines)) {
    std::fprintf(stderr, "Cannot write %s\n", m_Options.FormsReached.c_str());
  }
}

void Runner::PerformAll(const std::vector<Step>& steps, Stage stage) {
  for (const Step& step : steps) {
    m_Place = Format("{0}: {1}", step.Line, step.Source);
    const Command& command = CommandOf(step);
    if (command.When == stage) command.Perform(*this, step);
    m_Errors.Check();
  }
}

void Runner::Start() {
  m_Client = m_Options.StartClient(m_Setup);
  m_Player.emplace(*m_Client);
  m_Player->CheckName = CheckName(m_Options.Name);
  m_Player->AfterFrame = [this] {
    NoteForms();
    m_Errors.Check();
  };
  m_Errors.Check();
}

void Runner::ChooseAccount(const std::string& kind) {
  if (kind != "new" && kind != "veteran") throw Failure("An account is either new or veteran.");
  m_Setup.Veteran = kind == "veteran";
}

void Runner::OpenForm(const Step& step) {
  const std::string& form = step.Arguments[0];
  // What appears before the form has opened counts as opened by this step. A failure ends the journey anyway.
  m_IsOpening = true;
  if (step.Arguments.size() == 1) {
    m_Client->Open(form);
  } else if (step.Arguments[1] == "sample") {
    m_Client->OpenSample(form);
  } else {
    throw Failure("A form opens with nothing or with its sample.");
  }
  // A form that its row names otherwise, such as one borrowed under a second id, opens under the row's name.
  const auto id = ParseEnum<FormId>(form);
  const auto row = id ? TableMgr::FindDataRow<DRUidefination>(static_cast<int>(*id)) : nullptr;
  m_Player->WaitOpen(row ? row->AssetName : form);
  NoteForms();
  m_IsOpening = false;
}

void Runner::Expect(const Step& step) {
  if (step.Arguments.size() == 1) {
    m_Player->ExpectVisible(step.Arguments[0]);
  } else {
    m_Player->ExpectText(step.Arguments[0], step.Arguments[1]);
  }
}

// It waits as `expect` does, for the element to show those glyphs.
void Runner::ExpectGlyphs(const Step& step) {
  const std::string& element = step.Arguments[0];
  const std::string& pattern = step.Arguments[1];
  std::optional<std::string> drawn;
  for (float waited = 0;; waited += Player::kFrameSeconds) {
    if (const auto object = m_Player->Find(element)) drawn = DrawnGlyphs(*object);
    if (drawn && MatchesPattern(*drawn, pattern)) return;
    if (waited >= Player::kPatienceSeconds) break;
    m_Player->Advance(Player::kFrameSeconds);
  }
  if (!drawn) throw Failure(element + " draws no text.");
  throw Failure(Format("{0} draws \"{1}\", not \"{2}\".", element, *drawn, pattern));
}

void Runner::Shoot(const std::filesystem::path& name) {
  // Time passes with or without the picture, so that a journey plays the same either way.
  // The name is checked with or without it, so that a journey fails the same way in both.
  const auto path = OutputPath(name);
  m_Player->Advance(kSettleSeconds);
  if (m_Options.Screenshots && !m_Client->SaveScreenshot(path)) throw Failure("Cannot write " + path.string());
}

// As a write in place that was cut short would leave them: the first half of each file of the client's that the name
// matches (`pve_*.json`).
void Runner::CutFiles(const std::string& name) {
  namespace fs = std::filesystem;
  int cut = 0;
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(m_Client->DataFolder(), error)) {
    if (!entry.is_regular_file() || fnmatch(name.c_str(), entry.path().filename().c_str(), 0) != 0) continue;
    const std::string bytes = ReadFile(entry.path()).value_or("");
    if (!WriteFileAtomically(entry.path(), bytes.substr(0, bytes.size() / 2))) throw Failure("Cannot cut " + name);
    ++cut;
  }
  if (cut == 0) throw Failure("The client has no file " + name);
}

void Runner::Dump(const std::filesystem::path& name) {
  if (!WriteFileAtomically(OutputPath(name), DumpElements(m_Client->Forms()))) {
    throw Failure("Cannot write " + OutputPath(name).string());
  }
}

std::filesystem::path Runner::OutputPath(const std::filesystem::path& name) const {
  // What a journey writes stays in the output folder, so that a run leaves nothing elsewhere and two runs at once
  // cannot write over each other's files.
  if (name.empty() || name.has_root_path() || std::ranges::count(name, "..")) {
    throw Failure(Format("{0} is outside the output folder: name a file within it.", name.string()));
  }
  const auto path = m_Options.OutputFolder / name;
  std::filesystem::create_directories(path.parent_path());
  return path;
}

std::string Runner::RecordFailure() {
  if (!m_Client) return "";
  const std::string stem = m_Options.Name.stem().string() + ".failed";
  try {
    Dump(stem + ".json");
    const auto picture = OutputPath(stem + ".png");
    if (!m_Client->SaveScreenshot(picture)) throw Failure("Cannot write " + picture.string());
    return Format("\n  See {0} and the .json beside it.", picture.string());
  } catch (const std::exception& error) {
    return Format("\n  No screenshot: {0}", error.what());
  }
}

}  // namespace VELMORA_UNITY_ID

std::optional<std::string> RunJourney(std::string_view text, const RunOptions& options) {
  try {
    return Runner(options).Run(ParseJourney(text));
  } catch (const Failure& error) {
    return options.Name.string() + ":" + error.what();
  }
}

}  // namespace velmora::drive
