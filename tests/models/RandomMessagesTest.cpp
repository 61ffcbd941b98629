#include "base/Containers.h"
#include "base/Parse.h"
#include "models/support/ModelFixture.h"
#include "models/support/RandomMessage.h"

namespace velmora {
namespace {

using RandomMessagesTest = ModelFixture;

// VELMORA_ROUNDS asks for a longer run; tests/fuzz/ModelsFuzz.cpp searches further.
TEST_F(RandomMessagesTest, NoServerMessageMakesAModelThrow) {
  const char* asked = std::getenv("VELMORA_ROUNDS");
  const int rounds = asked ? Parse<int>(asked) : 20;
  Console::SetPrintThreshold(Console::Kind::Exception);
  m_AfterCoreUpdate = {};
  std::map<std::string, std::string> failures;
  std::string current;
  const int listener = Console::AddListener([&](Console::Kind kind, std::string_view text) {
    if (kind == Console::Kind::Exception) failures.emplace(text, current);
  });

  auto classes = ServerMessageClasses();
  for (int round = 0; round < rounds; ++round) {
    Random random(round);
    if (round % 4 == 0) {
      ModelManager::Clear();
      LogIn();
    }
    for (int i = CountOf(classes) - 1; i > 0; --i) std::swap(classes[i], classes[random.Next(i + 1)]);
    for (const Msg::PacketClass* type : classes) {
      const auto message = RandomMessage(*type, random);
      current = Format("{0} in round {1}", type->Name(), round);
      try {
        Receive(*message);
        Step();
      } catch (const std::exception& error) {
        failures.emplace(Format("{0}: {1}", type->Name(), error.what()), current);
      }
    }
    m_Log.Clear();
  }

  Console::RemoveListener(listener);
  Console::SetPrintThreshold(Console::Kind::Warning);
  for (const auto& [what, where] : failures) ADD_FAILURE() << what << " (" << where << ")";
}

}  // namespace
}  // namespace velmora
