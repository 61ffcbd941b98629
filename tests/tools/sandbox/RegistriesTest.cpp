/*
 * Holds the sandbox's lists of names against each other: the server's own commands against those
 * of the features, the documentation page against both, and Features.cpp against the files of
 * features/. The last two checks read the source tree as text, through Read and regular
 * expressions, and compare sets of names. They therefore depend on how the page and the code are
 * laid out, and minimum counts guard the feature check against patterns that match nothing.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>

#include "sandbox/Server.h"
#include "support/Paths.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using testing::HasSubstr;
using testing::IsEmpty;

class RegistriesTest : public SandboxTest {};

void NoCommand(Player&, const Realm::Words&) {}

TEST_F(RegistriesTest, TheServerStartsOnlyWhenNoFeatureCommandIsNamedLikeItsOwn) {
  EXPECT_NO_THROW(Server(TheRealm(), 0)) << "every feature as it stands";

  for (const char* own : {"step", "push", "account", "requests"}) {
    SCOPED_TRACE(own);
    Realm& realm = TheRealm();
    realm.Command(own, NoCommand);
    // The comma after the name makes the message name this very command and not a longer one that
    // begins the same way.
    EXPECT_THAT([&] { Server(realm, 0); },
                testing::ThrowsMessage<ClientCoreException>(HasSubstr(std::string("command ") + own + ",")));
    // The realm still holds the clashing command, which would make the next name's check fail for
    // the wrong reason.
    Restart();
  }
}

// A file that cannot be opened gives an empty string and no error, so callers see it as a file
// without any matches.
std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The first cells of the tables of commands in docs/sandbox.md: each `word …` there names a command.
std::set<std::string> CommandsOnThePage() {
  std::istringstream page(Read(SourceDir() / "docs/sandbox.md"));
  std::set<std::string> named;
  bool inTable = false;
  // The group takes the leading word alone: `step 5` names step.
  const std::regex code("`([a-z][a-z0-9-]*)[^`]*`");
  for (std::string line; std::getline(page, line);) {
    if (line.starts_with("| Line |")) inTable = true;
    if (!line.starts_with("|")) inTable = false;
    if (!inTable) continue;
    // Without a second column find returns npos, and the cell is then the rest of the line.
    const std::string cell = line.substr(1, line.find(" | ") - 1);
    for (auto match = std::sregex_iterator(cell.begin(), cell.end(), code); match != std::sregex_iterator(); ++match) {
      named.insert((*match)[1].str());
    }
  }
  return named;
}

// A command that the page does not list is one that nobody finds; one that it lists and nobody answers sends whoever
// tries it to a refusal.
TEST_F(RegistriesTest, ThePageListsEveryCommandAndNoOther) {
  std::set<std::string> registered;
  for (const std::string_view own : Server::OwnCommandNames()) registered.emplace(own);
  for (const std::string& name : TheRealm().CommandNames()) registered.insert(name);
  const std::set<std::string> named = CommandsOnThePage();
  std::vector<std::string> unlisted;
  std::vector<std::string> unknown;
  // set_difference needs both ranges in order, which std::set provides.
  std::ranges::set_difference(registered, named, std::back_inserter(unlisted));
  std::ranges::set_difference(named, registered, std::back_inserter(unknown));
  EXPECT_THAT(unlisted, IsEmpty()) << "commands that docs/sandbox.md does not list in a table of commands";
  EXPECT_THAT(unknown, IsEmpty()) << "commands in the tables of docs/sandbox.md that nobody answers";
}

// A file of features/ that Features.cpp does not call compiles and links, and its rules are never there.
TEST_F(RegistriesTest, FeaturesCallsTheRegistrationOfEveryFeatureFile) {
  const std::filesystem::path folder = SourceDir() / "tools/sandbox/features";
  const std::string features = Read(SourceDir() / "tools/sandbox/Features.cpp");
  std::set<std::string> called;
  // The line break and the two spaces are part of the pattern, so a call that is commented out or
  // indented otherwise does not count.
  const std::regex call(R"(\n  VELMORA_(FEATURE|COMMANDS)\((\w+)\);)");
  for (auto match = std::sregex_iterator(features.begin(), features.end(), call); match != std::sregex_iterator();
       ++match) {
    // VELMORA_COMMANDS(Sea) would stand for SeaCommands, the stem of its file.
    called.insert((*match)[2].str() + ((*match)[1] == "COMMANDS" ? "Commands" : ""));
  }
  ASSERT_GT(called.size(), 50U);

  std::vector<std::string> forgotten;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".cpp") continue;
    ++files;
    const std::string stem = entry.path().stem().string();
    const std::string relative = std::filesystem::relative(entry.path(), folder).string();
    const bool registers = Read(entry.path()).find("\nvoid Register" + stem + "(Realm& realm)") != std::string::npos;
    // A source with a header of the same name may go without a registration, unless its stem ends
    // in Commands.
    const bool isHelper = std::filesystem::exists(std::filesystem::path(entry.path()).replace_extension(".h"));
    if (registers && !called.contains(stem)) {
      forgotten.push_back(relative + ": Features.cpp does not call Register" + stem);
    } else if (!registers && (stem.ends_with("Commands") || !isHelper)) {
      forgotten.push_back(relative + ": defines no Register" + stem + "(Realm& realm)");
    }
  }
  EXPECT_GT(files, 50);
  EXPECT_THAT(forgotten, IsEmpty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
