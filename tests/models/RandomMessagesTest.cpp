#include "base/Containers.h"
#include "base/Parse.h"
#include "data/table/DataRowType.h"
#include "data/table/DataTableSet.h"
#include "models/support/ModelFixture.h"
#include "models/support/RandomMessage.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class RandomMessagesTest : public ModelFixture {
 protected:
  // Delivers every server message in a random order, `rounds` times, and fails for each one that makes a model throw.
  void ExpectNoneThrows(int rounds) {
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
};

// VELMORA_ROUNDS asks for a longer run; tests/fuzz/ModelsFuzz.cpp searches further.
TEST_F(RandomMessagesTest, NoServerMessageMakesAModelThrow) {
  const char* asked = std::getenv("VELMORA_ROUNDS");
  ExpectNoneThrows(asked ? Parse<int>(asked) : 20);
}

// A deployment brings its own tables, and one that failed to load or holds no rows must cost only the items that
// needed it.
TEST_F(RandomMessagesTest, NoServerMessageMakesAModelThrowOverEmptyOrAbsentTables) {
  for (const bool absent : {false, true}) {
    SCOPED_TRACE(absent ? "absent tables" : "empty tables");
    for (const DataRowType* type : DataRowType::All()) {
      if (absent) {
        m_Tables.Tables().DestroyDataTable(*type, "");
      } else {
        m_Tables.Set(*type, "");
      }
    }
    ExpectNoneThrows(8);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
