#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "sandbox/Server.h"
#include "support/Paths.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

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
    EXPECT_THAT([&] { Server(realm, 0); },
                testing::ThrowsMessage<ClientCoreException>(HasSubstr(std::string("command ") + own + ",")));
    Restart();
  }
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// A file of features/ that Features.cpp does not call compiles and links, and its rules are never there.
TEST_F(RegistriesTest, FeaturesCallsTheRegistrationOfEveryFeatureFile) {
  const std::filesystem::path folder = SourceDir() / "tools/sandbox/features";
  const std::string features = Read(SourceDir() / "tools/sandbox/Features.cpp");
  std::set<std::string> called;
  const std::regex call(R"(\n  VELMORA_(FEATURE|COMMANDS)\((\w+)\);)");
  for (auto match = std::sregex_iterator(features.begin(), features.end(), call); match != std::sregex_iterator();
       ++match) {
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

}  // namespace
}  // namespace velmora::sandbox
