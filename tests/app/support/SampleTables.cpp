/*
 * Reads the tables that say what to check on each sample form, and finds in a template's own text
 * how its frame closes. ReadSampleTables passes the lines of each file through WithoutComment and
 * Fields and sorts them into the maps of SampleTables. A bad line doesn't stop the reading: it
 * becomes an entry in Problems with its file and line number, so one run reports them together.
 * FrameCloseOf stands apart from the tables and works from the index that TemplateFiles keeps.
 */
#include "app/support/SampleTables.h"

#include <algorithm>
#include <regex>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "engine/text/RichText.h"
#include "support/Paths.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Kind = SampleCheck::Kind;
// Read in both directions: KindOf searches it by name, and EntryLine looks a kind up with at(),
// which throws for a kind that has no entry.
const std::map<Kind, std::string_view> kCheckNames = {{Kind::Shows, "shows"},   {Kind::Rows, "rows"},
                                                      {Kind::Fill, "fill"},     {Kind::Picture, "picture"},
                                                      {Kind::Toggle, "toggle"}, {Kind::Tint, "tint"}};
const std::map<Kind, std::string_view> kWhatEach = {{Kind::Shows, "a pattern"},  {Kind::Rows, "a count"},
                                                    {Kind::Fill, "a percent"},   {Kind::Picture, "a pattern"},
                                                    {Kind::Toggle, "on or off"}, {Kind::Tint, "a colour"}};

std::optional<Kind> KindOf(std::string_view name) {
  for (const auto& [kind, named] : kCheckNames) {
    if (named == name) return kind;
  }
  return std::nullopt;
}

// Returns the complaint, or nullopt when the value will do. Patterns, for shows and picture, are
// let through as they are.
std::optional<std::string> BadExpected(Kind kind, std::string_view expected) {
  if (kind == Kind::Rows && !TryParse<int>(expected)) return std::string(expected) + " is not a count.";
  // The test for % comes first, so the text has at least one character when size() - 1 is taken.
  // 50% is parsed as 50, while a bare 50 is refused.
  if (kind == Kind::Fill && !(expected.ends_with('%') && TryParse<float>(expected.substr(0, expected.size() - 1)))) {
    return std::string(expected) + " is not a percent, as 50%.";
  }
  if (kind == Kind::Toggle && expected != "on" && expected != "off")
    return std::string(expected) + " is not on or off.";
  if (kind == Kind::Tint && !RichText::ParseColor(expected))
    return std::string(expected) + " is not a colour, as #808080.";
  return std::nullopt;
}

namespace fs = std::filesystem;

// The \r is cut too, so a file with Windows line ends gives the same fields. Once a first
// character is found, a last one exists as well, and the length can't go wrong.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// The line without its comment. A # after a tab opens a comment only with a space after it, or at the line's end, so
// that a tint's colour (#B2353B) is read as a field.
std::string WithoutComment(const std::string& line) {
  if (line.starts_with('#')) return "";
  const std::string text = Trimmed(line);
  // Trimming has already turned a bare "# " at the line's end into "#", which the search for "\t#
  // " misses; the second test catches it, and size() - 2 is the place of its tab. In
  // "tint\tIcon\t#B2353B\t# red" the cut falls before "# red" and the colour stays.
  size_t comment = text.find("\t# ");
  if (comment == std::string::npos && text.ends_with("\t#")) comment = text.size() - 2;
  return Trimmed(comment == std::string::npos ? text : text.substr(0, comment));
}

// Empty fields are dropped, so columns may be lined up with several tabs. For the same reason a
// field can't be left blank: those after it would move up one place.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  for (const std::string& field : Split(line, '\t')) {
    if (const std::string trimmed = Trimmed(field); !trimmed.empty()) fields.push_back(trimmed);
  }
  return fields;
}

// The first field is the form and the second the word that decides how many more may follow. An
// unreadable file is itself a problem and adds nothing else.
void ReadTable(const fs::path& file, SampleTables& tables) {
  const auto text = ReadFile(file);
  if (!text) return tables.Problems.push_back("Cannot read " + file.string());
  int number = 0;
  for (const std::string& line : Split(*text, '\n')) {
    // Counted before blank and comment lines are skipped, so that the number matches the line in
    // the file.
    ++number;
    const std::string source = Format("{0}:{1}", file.filename().string(), number);
    const std::vector<std::string> fields = Fields(WithoutComment(line));
    if (fields.empty()) continue;
    const auto problem = [&](const std::string& why) { tables.Problems.push_back(source + ": " + why); };
    if (fields.size() < 2) {
      problem("a form needs a check: shows, rows, fill, picture, toggle, tint, close, over, at-sea or in-npc-city.");
    } else if (const auto kind = KindOf(fields[1])) {
      if (fields.size() != 4) {
        problem(Format("{0} takes an element and {1}.", fields[1], kWhatEach.at(*kind)));
      } else if (const auto why = BadExpected(*kind, fields[3])) {
        problem(*why);
      } else {
        // A form may have many checks, and they keep the order in which they were read. The other
        // entries are held once for each form, and a repeat leaves the first in place.
        tables.Checks[fields[0]].push_back({*kind, fields[2], fields[3], source});
      }
    } else if (fields[1] == "close") {
      // Both parts are optional, and next marks how far the fields are used up. "Mail close
      // Back_Btn opens Hud" takes the element at 2, then "opens" and its form at 3 and 4, and ends
      // at 5, the field count.
      CloseCheck close{.Source = source};
      size_t next = 2;
      if (next < fields.size() && fields[next] != "opens") close.Element = fields[next++];
      if (next < fields.size() && fields[next] == "opens" && next + 1 < fields.size()) {
        close.Opens = fields[next + 1];
        next += 2;
      }
      // Whatever is left over shows a malformed entry. In "Mail close opens" no form follows, so
      // next stays at 2 of 3 fields and the line is refused.
      if (next != fields.size()) {
        problem("close takes an element, \"opens\" and a form, or fewer.");
      } else if (!tables.Closes.emplace(fields[0], close).second) {
        problem(fields[0] + " has a second close entry.");
      }
    } else if (fields[1] == "over") {
      if (fields.size() != 3) {
        problem("over takes a form.");
      } else if (!tables.Over.emplace(fields[0], SampleCheckedOver{fields[2], source}).second) {
        problem(fields[0] + " has a second over entry.");
      }
    } else if (fields[1] == "at-sea" || fields[1] == "in-npc-city") {
      // One branch serves both places. The entry is stored before the two maps are compared, so a
      // form named in both is reported at whichever line is read second.
      auto& places = fields[1] == "at-sea" ? tables.AtSea : tables.InNpcCity;
      if (fields.size() != 2) {
        problem(fields[1] + " takes nothing.");
      } else if (!places.emplace(fields[0], source).second) {
        problem(fields[0] + " has a second " + fields[1] + " entry.");
      } else if (tables.AtSea.contains(fields[0]) && tables.InNpcCity.contains(fields[0])) {
        problem(fields[0] + " opens either at sea or in an NPC city, not both.");
      }
    } else {
      problem(fields[1] + " is no check: shows, rows, close, over, at-sea or in-npc-city.");
    }
  }
}

// The whole line without its comment is the name, tabs included. The source of its first
// appearance is kept when it is listed again.
void ReadList(const fs::path& file, std::map<std::string, std::string>& list, std::vector<std::string>& problems) {
  const auto text = ReadFile(file);
  if (!text) return problems.push_back("Cannot read " + file.string());
  int number = 0;
  for (const std::string& line : Split(*text, '\n')) {
    ++number;
    const std::string name = WithoutComment(line);
    if (name.empty()) continue;
    const std::string source = Format("{0}:{1}", file.filename().string(), number);
    if (!list.emplace(name, source).second) problems.push_back(source + ": " + name + " is listed twice.");
  }
}

// The first element of the template, after any theme it brings along.
std::optional<std::pair<std::string, std::string>> RootElement(const std::string& source) {
  // Comments go before the Define blocks, so a commented-out tag can neither be taken for the root
  // nor pair up with a real Define. Both patterns are lazy and stop at the nearest end.
  std::string text = std::regex_replace(source, std::regex("<!--[\\s\\S]*?-->"), "");
  text = std::regex_replace(text, std::regex("<Define[\\s\\S]*?</Define>"), "");
  // A letter must follow the <, which leaves out closing tags and declarations. The second group
  // holds the attributes as raw text, for FrameCloseOf to search.
  static const std::regex kElement("<([A-Za-z][\\w.-]*)([^>]*)>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kElement); it != std::sregex_iterator(); ++it) {
    const std::string tag = (*it)[1];
    if (tag == "Theme" || tag == "Import" || tag == "Color" || tag == "Style") continue;
    return std::pair(tag, std::string((*it)[2]));
  }
  return std::nullopt;
}

// The folder is walked once, at the first call, and the result kept for the rest of the run. Files
// are keyed by name without folder or extension, so city/Mail.prefab is found as Mail.
const std::map<std::string, fs::path>& TemplateFiles() {
  static const std::map<std::string, fs::path> files = [] {
    std::map<std::string, fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(SourceDir() / "content/templates")) {
      if (entry.path().extension() == ".prefab") found.emplace(entry.path().stem().string(), entry.path());
    }
    return found;
  }();
  return files;
}

// A list of table lines, each by its fields, so that the tabs between them may be several.
void ReadEntryList(const fs::path& file, std::map<std::string, std::string>& list, std::vector<std::string>& problems) {
  // ReadList catches lines that are the same to the letter. Lines that differ only in their tabs
  // pass it and meet here, once their fields are joined by single tabs.
  std::map<std::string, std::string> lines;
  ReadList(file, lines, problems);
  for (const auto& [line, source] : lines) {
    if (!list.emplace(Join(Fields(line), "\t"), source).second) problems.push_back(source + ": listed twice.");
  }
}

}  // namespace VELMORA_UNITY_ID

// Gives a check the same single-tab form that ReadEntryList stores, so the result can be looked up
// in TemplateAlone.
std::string EntryLine(const std::string& form, const SampleCheck& check) {
  return Join(std::vector<std::string>{form, std::string(kCheckNames.at(check.What)), check.Element, check.Expected},
              "\t");
}

fs::path SampleTablesFolder() { return SourceDir() / "tests/app/samples"; }

SampleTables ReadSampleTables(const fs::path& folder) {
  SampleTables tables;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".tsv") files.push_back(entry.path());
  }
  // A directory is listed in no fixed order. Sorting keeps the order of the checks, and which of
  // two entries counts as the second, the same from run to run.
  std::ranges::sort(files);
  for (const fs::path& file : files) ReadTable(file, tables);
  ReadList(folder / "unchecked.txt", tables.Unchecked, tables.Problems);
  ReadList(folder / "close-broken.txt", tables.CloseBroken, tables.Problems);
  ReadEntryList(folder / "template-alone.txt", tables.TemplateAlone, tables.Problems);
  return tables;
}

// Gives nullopt for an unknown or unreadable template, for a root other than the three frames, and
// for a frame whose close is "false".
std::optional<FrameClose> FrameCloseOf(const std::string& templateName) {
  const auto file = TemplateFiles().find(templateName);
  const auto source = file == TemplateFiles().end() ? std::nullopt : ReadFile(file->second);
  const auto root = source ? RootElement(*source) : std::nullopt;
  if (!root || (root->first != "Page" && root->first != "Dialog" && root->first != "Fanfare")) return std::nullopt;
  // The start or a space must come before close, so that an attribute merely ending in that word
  // doesn't match. A frame without the attribute falls back to Close_Btn.
  static const std::regex kClose("(^|\\s)close=\"([^\"]*)\"");
  std::smatch match;
  const std::string key = std::regex_search(root->second, match, kClose) ? std::string(match[2]) : "Close_Btn";
  if (key.empty() || key == "false") return std::nullopt;
  return FrameClose{key, root->first == "Fanfare"};
}

}  // namespace velmora
