// Where each form's pieces are: docs/forms.md lists them, and the table of docs/architecture.md says which features
// open which others' forms. Both are written from the tree; each test fails when the committed copy differs, and
// `scripts/forms` writes them again. A form's row stands beside its controller (docs/adding-a-form.md), unless it is
// on tests/app/forms-misplaced.txt, a list that only shrinks: its count in scripts/shrinking-lists.txt holds it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "base/Enum.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "support/Paths.h"
#include "ui/FormId.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

namespace fs = std::filesystem;

constexpr const char* kRewrite = "scripts/forms";
constexpr std::string_view kTableStart = "<!-- The table below is written by scripts/forms. -->";
constexpr std::string_view kTableEnd = "<!-- The table above is written by scripts/forms. -->";

std::string Relative(const fs::path& path) { return fs::relative(path, SourceDir()).generic_string(); }

std::vector<fs::path> FilesBelow(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

struct Form {
  int Id = 0;
  std::string Name;
  std::string Asset;
  std::string Row;
  std::string Template;
  // The header that declares its controller, and the folder of src it stands in.
  std::string Controller;
  std::string Folder;
  std::string Texts;
  // What leads to it: the features whose code names it beyond its own controller, the tables that name it, or
  // nothing but a journey's `open`.
  std::vector<std::string> Reached;
  std::vector<std::string> Journeys;
};

// Every row of the form table, with where its pieces are.
std::vector<Form> Catalog() {
  std::map<std::string, std::string> controllers;
  static const std::regex kController(R"(class (\w+)FormController\b[^;])");
  for (const fs::path& header : FilesBelow(SourceDir() / "src", ".h")) {
    const std::string text = ReadFile(header).value_or("");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kController); it != std::sregex_iterator(); ++it)
      controllers.try_emplace((*it)[1], Relative(header));
  }
  std::map<std::string, std::string> templates;
  for (const fs::path& file : FilesBelow(SourceDir() / "content/templates", ".prefab"))
    templates.try_emplace(file.stem().string(), Relative(file));
  std::map<std::string, std::string> keys;
  for (const fs::path& file : FilesBelow(SourceDir() / "content/texts", ".txt")) {
    for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
      const auto equals = line.find('=');
      if (line.starts_with('#') || equals == std::string::npos) continue;
      const std::string key(Trim(std::string_view(line).substr(0, equals)));
      if (!key.empty() && key.find(' ') == std::string::npos) keys.try_emplace(key, Relative(file));
    }
  }
  // The first step of every word of a journey: a form's name where the word is an element or a form.
  std::vector<std::pair<std::string, std::set<std::string>>> journeys;
  for (const fs::path& file : FilesBelow(SourceDir() / "tests/journeys", ".journey")) {
    std::set<std::string> words;
    for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
      if (line.starts_with('#')) continue;
      for (std::string word : Split(line, ' ')) {
        std::erase(word, '"');
        if (const auto slash = word.find('/'); slash != std::string::npos) word.resize(slash);
        if (!word.empty()) words.insert(word);
      }
    }
    journeys.emplace_back(Relative(file).substr(std::string("tests/journeys/").size()), std::move(words));
  }

  // The files of src that name each form, or call its controller (a form may open itself from a static member), and
  // the tables that name one in a cell of their own.
  std::map<std::string, std::set<std::string>> namedIn;
  static const std::regex kFormUse(R"((?:UIFormId::(\w+))|\b(\w+)FormController::)");
  for (const char* extension : {".h", ".cpp"}) {
    for (const fs::path& file : FilesBelow(SourceDir() / "src", extension)) {
      const std::string text = ReadFile(file).value_or("");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kFormUse); it != std::sregex_iterator(); ++it)
        namedIn[(*it)[1].matched ? (*it)[1].str() : (*it)[2].str()].insert(Relative(file));
    }
  }
  std::map<std::string, std::set<std::string>> tablesNaming;
  for (const fs::path& file : FilesBelow(SourceDir() / "content/tables", ".txt")) {
    if (file.filename() == "uidefination.txt") continue;
    for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
      if (line.starts_with('#')) continue;
      for (const std::string& cell : Split(line, '\t'))
        tablesNaming[std::string(Trim(cell))].insert(file.stem().string());
    }
  }
  std::set<std::string> openOnly;
  for (const std::string& line : Split(ReadFile(SourceDir() / "tests/journeys/open-only.txt").value_or(""), '\n')) {
    const std::string name(Trim(Split(line, '#').front()));
    if (!name.empty()) openOnly.insert(name);
  }

  std::vector<Form> forms;
  for (const fs::path& file : FilesBelow(SourceDir() / "content/tables", ".txt")) {
    if (file.filename() != "uidefination.txt") continue;
    for (const std::string& line : Split(ReadFile(file).value_or(""), '\n')) {
      const auto cells = Split(line, '\t');
      if (line.starts_with('#') || cells.size() < 2) continue;
      Form form{.Id = std::stoi(cells[0]), .Asset = cells[1], .Row = Relative(file)};
      form.Name = std::string(EnumName(static_cast<FormId>(form.Id)));
      if (const auto found = templates.find(form.Asset); found != templates.end()) form.Template = found->second;
      if (const auto found = controllers.find(form.Asset); found != controllers.end()) {
        form.Controller = found->second;
        form.Folder = fs::path(form.Controller).parent_path().lexically_relative("src").generic_string();
      }
      // The texts file that holds most of the keys that the template names.
      std::map<std::string, int> votes;
      const std::string source = form.Template.empty() ? "" : ReadFile(SourceDir() / form.Template).value_or("");
      static const std::regex kUse(R"re("@([\w.\-]+)")re");
      for (auto it = std::sregex_iterator(source.begin(), source.end(), kUse); it != std::sregex_iterator(); ++it) {
        if (const auto found = keys.find((*it)[1]); found != keys.end()) ++votes[found->second];
      }
      if (!votes.empty()) form.Texts = std::ranges::max_element(votes, {}, &decltype(votes)::value_type::second)->first;
      std::set<std::string> reached;
      const std::string own = form.Controller.substr(0, form.Controller.rfind('.'));
      std::set<std::string> users = namedIn[form.Name];
      users.insert(namedIn[form.Asset].begin(), namedIn[form.Asset].end());
      for (const std::string& user : users) {
        if (user.substr(0, user.rfind('.')) != own) reached.insert(Split(user, '/')[1]);
      }
      for (const std::string& table : tablesNaming[form.Name]) reached.insert("table " + table);
      form.Reached.assign(reached.begin(), reached.end());
      if (openOnly.contains(form.Name)) form.Reached.push_back("only by id");
      for (const auto& [journey, words] : journeys) {
        if (words.contains(form.Asset)) form.Journeys.push_back(journey);
      }
      forms.push_back(std::move(form));
    }
  }
  // A form that most journeys pass through, as the main screen, would change its line with every new journey.
  for (Form& form : forms) {
    if (form.Journeys.size() * 3 > journeys.size()) form.Journeys = {"most"};
  }
  std::ranges::sort(forms, {}, &Form::Id);
  return forms;
}

const std::vector<Form>& Forms() {
  static const std::vector<Form> forms = Catalog();
  return forms;
}

std::string Cell(const std::string& text) { return text.empty() ? "—" : "`" + text + "`"; }

std::string FormsPage() {
  std::string page =
      "# Where each form is\n\n"
      "Written by `" +
      std::string(kRewrite) +
      "` from the tree: the form's id, its name, the file of its row, its\n"
      "template, the header of its controller, the texts file that holds most of its template's keys, what reaches it\n"
      "(the features whose code names it beyond its own controller, the tables that name it, and \"only by id\" for\n"
      "a form that nothing leads to but a journey's `open`), and the journeys that name it (\"most\" for a form that\n"
      "more than a third of them name). Search this page for a form's name.\n\n"
      "| Id | Form | Row | Template | Controller | Texts | Reached from | Journeys "
      "|\n|---|---|---|---|---|---|---|---|\n";
  for (const Form& form : Forms()) {
    const std::string name = form.Asset == form.Name ? form.Name : form.Name + " (" + form.Asset + ")";
    page += Format("| {0} | {1} | {2} | {3} | {4} | {5} | {6} | {7} |\n", form.Id, name, Cell(form.Row),
                   Cell(form.Template), Cell(form.Controller), Cell(form.Texts),
                   form.Reached.empty() ? "—" : Join(form.Reached, ", "),
                   form.Journeys.empty() ? "—" : Join(form.Journeys, ", "));
  }
  return page;
}

// The feature of a file or a form's controller: its first folder below src.
std::string FeatureOf(const std::string& folder) { return Split(folder, '/').front(); }

std::string BetweenFeaturesTable() {
  std::map<std::string, std::string> featureOf;
  for (const Form& form : Forms()) {
    if (!form.Folder.empty()) featureOf.emplace(form.Name, FeatureOf(form.Folder));
  }
  // By opening feature, then opened feature: the forms.
  std::map<std::string, std::map<std::string, std::set<std::string>>> opens;
  static const std::regex kUse(R"(UIFormId::(\w+))");
  for (const char* extension : {".h", ".cpp"}) {
    for (const fs::path& file : FilesBelow(SourceDir() / "src", extension)) {
      const std::string from = FeatureOf(fs::relative(file, SourceDir() / "src").generic_string());
      // The lower layers and the start-up open forms as the game goes; the dialogs of ui/ are everyone's.
      if (from == "ui" || from == "app" || from == "game" || from == "core" || from == "models") continue;
      const std::string text = ReadFile(file).value_or("");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kUse); it != std::sregex_iterator(); ++it) {
        const auto to = featureOf.find((*it)[1]);
        if (to == featureOf.end() || to->second == from || to->second == "ui") continue;
        opens[from][to->second].insert((*it)[1]);
      }
    }
  }
  std::string table = "| Feature | Opens |\n|---|---|\n";
  for (const auto& [from, targets] : opens) {
    std::vector<std::string> parts;
    for (const auto& [to, forms] : targets) {
      std::vector<std::string> names;
      for (const std::string& form : forms) names.push_back("`" + form + "`");
      parts.push_back(to + ": " + Join(names, ", "));
    }
    table += "| `" + from + "/` | " + Join(parts, "; ") + " |\n";
  }
  return table;
}

// Writes the file when asked to, and otherwise says how it differs.
void ExpectCommitted(const fs::path& file, const std::string& written) {
  if (std::getenv("VELMORA_REWRITE_DOCS")) {
    ASSERT_TRUE(WriteFileAtomically(file, written)) << "Cannot write " << file;
    return;
  }
  const auto committed = Split(ReadFile(file).value_or(""), '\n');
  const auto wanted = Split(written, '\n');
  const auto [mine, theirs] = std::ranges::mismatch(committed, wanted);
  if (mine == committed.end() && theirs == wanted.end()) return;
  const auto line = [](const auto& at, const auto& all) { return at == all.end() ? std::string("(nothing)") : *at; };
  ADD_FAILURE() << Relative(file) << " is not what the tree says: run " << kRewrite << " and commit what it writes.\n"
                << "Line " << (mine - committed.begin()) + 1 << " reads\n  " << line(mine, committed)
                << "\nwhere the tree says\n  " << line(theirs, wanted);
}

TEST(FormCatalog, DocsFormsListsWhereEachFormsPiecesAre) {
  ExpectCommitted(SourceDir() / "docs/forms.md", FormsPage());
}

TEST(FormCatalog, TheArchitectureNotesListWhatEachFeatureOpensOfTheOthers) {
  const fs::path file = SourceDir() / "docs/architecture.md";
  const std::string notes = ReadFile(file).value_or("");
  const auto start = notes.find(kTableStart);
  const auto end = notes.find(kTableEnd);
  ASSERT_TRUE(start != std::string::npos && end != std::string::npos && start < end)
      << "docs/architecture.md has lost the markers around its table of what the features open.";
  const auto from = start + kTableStart.size() + 1;
  ExpectCommitted(file, notes.substr(0, from) + BetweenFeaturesTable() + notes.substr(end));
}

TEST(FormCatalog, EachRowStandsBesideItsControllerUnlessListed) {
  std::map<std::string, std::string> listed;
  const fs::path list = SourceDir() / "tests/app/forms-misplaced.txt";
  int number = 0;
  for (const std::string& line : Split(ReadFile(list).value_or(""), '\n')) {
    ++number;
    const std::string name = Split(line, '#').front();
    if (const auto end = name.find_last_not_of(" \t\r"); end != std::string::npos)
      listed.emplace(name.substr(0, end + 1), Format("forms-misplaced.txt:{0}", number));
  }
  std::set<std::string> names;
  for (const Form& form : Forms()) {
    names.insert(form.Name);
    if (form.Folder.empty()) continue;
    const std::string wanted = "content/tables/" + form.Folder + "/uidefination.txt";
    const auto entry = listed.find(form.Name);
    if (form.Row != wanted && entry == listed.end()) {
      ADD_FAILURE() << form.Name << "'s row is in " << form.Row << ", not beside its controller in " << wanted << ".";
    } else if (form.Row == wanted && entry != listed.end()) {
      ADD_FAILURE() << entry->second << ": " << form.Name << "'s row is in its place now: take it off the list.";
    }
  }
  for (const auto& [name, source] : listed) {
    if (!names.contains(name)) ADD_FAILURE() << source << ": " << name << " has no row.";
  }
}

// A new form's id rebuilds what names the forms of its own folder, and no more, only while it is declared with them.
// The forms of a folder that features everywhere open may stand in a second header, "<the folder's>Shared", so that
// they rebuild none of those features when the folder gains a form.
TEST(FormCatalog, EachFormIdIsDeclaredInTheHeaderNamedAfterTheFolderOfItsRow) {
  for (const Form& form : Forms()) {
    const std::string folder = fs::path(form.Row).parent_path().lexically_relative("content/tables").generic_string();
    std::string group;
    for (std::string part : Split(folder, '/')) {
      part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
      group += part;
    }
    const std::string_view declared = FormIdGroup(FormId{form.Id});
    EXPECT_TRUE(declared == group || declared == group + "Shared")
        << form.Name << "'s row is in " << form.Row << " and its id in the group " << declared << ", not " << group
        << " (tools/rowgen/form_ids.py)";
  }
}

TEST(FormCatalog, EachSubFolderWithFormsRegistersThemFromTheListOfFeatures) {
  const std::string features = ReadFile(SourceDir() / "src/app/Features.cpp").value_or("");
  std::set<std::string> folders;
  for (const Form& form : Forms()) {
    if (form.Folder.find('/') != std::string::npos) folders.insert(form.Folder);
  }
  static const std::regex kRegister(R"(\nvoid (Register\w+)\(\))");
  for (const std::string& folder : folders) {
    std::vector<std::string> called;
    for (const fs::path& file : FilesBelow(SourceDir() / "src" / folder, ".cpp")) {
      if (file.parent_path() != SourceDir() / "src" / folder || !file.stem().string().starts_with("Register")) continue;
      const std::string text = ReadFile(file).value_or("");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kRegister); it != std::sregex_iterator(); ++it) {
        if (features.find("  " + (*it)[1].str() + "();") != std::string::npos) called.push_back((*it)[1]);
      }
    }
    EXPECT_FALSE(called.empty()) << "src/" << folder << " holds forms but no Register… function of its own that "
                                 << "src/app/Features.cpp calls.";
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
