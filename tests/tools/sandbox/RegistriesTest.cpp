#include "sandbox/Server.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
namespace {

using testing::HasSubstr;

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

}  // namespace
}  // namespace velmora::sandbox
