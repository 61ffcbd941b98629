// Long play: what the client holds must level off.
#include "app/support/ClientFixture.h"
#include "base/Format.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A round of either kind adds a kilobyte or so once warm; a view or a reply kept for ever adds tens of them.
constexpr size_t kMostHeapBytesPerRound = 4096;

class EnduranceTest : public ClientFixture {
 protected:
  // The first rounds fill the pools and caches; the rest must add next to nothing.
  static void ExpectLevelsOff(int warmUpRounds, int rounds, const std::function<void()>& playRound) {
    for (int round = 0; round < warmUpRounds; ++round) playRound();
    const Footprint warm = Footprint::Measure();
    for (int round = warmUpRounds; round < rounds; ++round) playRound();
    const Footprint last = Footprint::Measure();

    EXPECT_LE(last.SceneObjects, warm.SceneObjects * 1.02);
    EXPECT_LE(last.Views, warm.Views);
    EXPECT_LE(last.ModelObjects, warm.ModelObjects);
    EXPECT_LE(last.HeapBytes, warm.HeapBytes + kMostHeapBytesPerRound * (rounds - warmUpRounds));
    RecordProperty("heap_bytes", Format("{0} to {1}", warm.HeapBytes, last.HeapBytes));
    RecordProperty("scene_objects", Format("{0} to {1}", warm.SceneObjects, last.SceneObjects));
    RecordProperty("views", Format("{0} to {1}", warm.Views, last.Views));
    RecordProperty("model_objects", Format("{0} to {1}", warm.ModelObjects, last.ModelObjects));
  }
};

// Each login goes through a form of every feature, whose models ask for what they show, and out to sea.
TEST_F(EnduranceTest, FiftyLogins) {
  const auto visit = [this](const char* form) {
    // The shop shows nothing true without a kind of shop.
    std::string_view(form) == "Shop" ? m_Client.OpenSample(form) : m_Client.Open(form);
    m_Player.WaitOpen(form);
    m_Player.Back();
    m_Player.WaitClosed(form);
  };
  ExpectLevelsOff(10, 50, [&] {
    for (const char* form : {"CityHall", "HeroList", "AdmiralMain", "Mail", "Chat", "LeagueMain", "Rank", "Shop",
                             "Daily", "SettingCenter", "InstanceSelect"}) {
      visit(form);
    }
    PutToSea();
    visit("MiniMap");
    LogInAgain();
  });
}

TEST_F(EnduranceTest, TwoHoursOfHunting) {
  constexpr float kRoundSeconds = 600;
  PutToSea();
  ExpectLevelsOff(4, 12, [this] {
    m_Client.ServerCommand("soldiers 101 1000 0");
    m_Client.ServerCommand(Format("monster 1 {0} {1}", kNearMonster.x, kNearMonster.y));
    SendFleetAgainst(kNearMonster);
    AdvanceUntil([] { return FirstFleet().State == UserArmyQueue::ArmyState::March; }, 5);
    m_Player.Advance(kRoundSeconds);
    EXPECT_EQ(FirstFleet().State, UserArmyQueue::ArmyState::Idle);
  });
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
