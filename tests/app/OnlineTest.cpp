// Whole clients, logged in to a sandbox.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "app/Client.h"
#include "app/support/ClientFixture.h"
#include "base/Containers.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "core/world/model/McArmy.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "engine/app/DeviceInfo.h"
#include "engine/net/HttpRequest.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/sdk/SDKComponent.h"
#include "game/sdk/chat/OmMsgSDK.h"
#include "models/InitModel.h"
#include "models/ModelManager.h"
#include "models/chat/Chat.h"
#include "models/player/UserInfo.h"
#include "models/support/RandomMessage.h"
#include "sandbox_control/SandboxProcess.h"
#include "support/LogCapture.h"
#include "world/actions/CoreModels.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Channel = Chat::Channel;

constexpr int kMostFrames = 5000;

class Player {
 public:
  Player(const sandbox::SandboxProcess& server, const std::string& device) {
    Clock::Freeze(Clock::UtcNow());
    m_Client.emplace(
        ClientOptions{.Engine = {.Headless = true}, .DataFolder = m_Folder.Path(), .Server = server.Address()});
    DeviceInfo::Instance().UniqueId = device;
  }

  // Time stands still while an HTTP request is out.
  void Step() {
    const bool isWaiting = HttpRequest::PendingCount() > 0;
    if (isWaiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_Client->Step(isWaiting ? 0 : Client::kFrameSeconds);
  }

  static bool IsLoggedIn() {
    return !ModelManager::Models().empty() && ModelManager::Get<InitModel>().IsGameInitFinish();
  }

 private:
  TemporaryFolder m_Folder;
  std::optional<Client> m_Client;
};

// Hails the world until someone answers in private, and answers in private whoever hails.
class Chatter : public Player {
 public:
  using Player::Player;

  // True once it has heard the other on both channels.
  bool Step() {
    Player::Step();
    if (!IsLoggedIn()) return false;
    if (!std::exchange(m_HasBound, true)) Chat::NcOmMsgBindAccount(0);
    if (!HotfixMain::SDK().Get<OmMsgSDK>()->IsLogined) return false;

    Chat& chat = ModelManager::Get<Chat>();
    const auto hail = Heard(chat.GetNewestMessages(Channel::World, 0), "Ahoy, 船长");
    const bool isAnswered = hail && Heard(chat.GetNewestMessages(Channel::Private, 0, hail->FromUserId), "Aye");
    if (++m_Frames % 60 == 0) {
      chat.SendMessage(Channel::World, Msg::EChatContentType::Talk, "Ahoy, 船长");
      if (hail) chat.SendMessage(Channel::Private, Msg::EChatContentType::Talk, "Aye", hail->FromUserId);
    }
    return isAnswered;
  }

 private:
  static Ref<const ChatContent> Heard(const ChatContents& messages, std::string_view text) {
    const auto found = FindIf(messages, [text](const auto& message) {
      return message->Text == text && message->FromUserId != ModelManager::Get<UserInfo>().UserId;
    });
    return found ? *found : nullptr;
  }

  bool m_HasBound = false;
  int m_Frames = 0;
};

// Sends a fleet out as soon as it can.
class Hunter : public Player {
 public:
  using Player::Player;

  bool Step() {
    Player::Step();
    if (IsLoggedIn() && !std::exchange(m_HasSailed, true)) SendFleetAgainst(kMonsterBehindIsland);
    return m_HasSailed;
  }

 private:
  bool m_HasSailed = false;
};

// Puts to sea and watches for the hunter's fleet.
class Lookout : public Player {
 public:
  using Player::Player;

  // True once it has seen that fleet sail a whole cell.
  bool Step() {
    Player::Step();
    if (!IsLoggedIn()) return false;
    if (SceneManager::SceneType() == GameSceneType::City) SceneManager::EnterWorld({.Pos = kHome});
    for (const auto& [id, model] : WorldModel().Armies()) {
      const auto fleet = SceneManager::World().Objects().FindArmy(id, false);
      if (!fleet || fleet->McArmy->DstPos != kMonsterBehindIsland) continue;
      if (!m_FirstSeenAt) m_FirstSeenAt = fleet->PosInWorld();
      return glm::distance(*m_FirstSeenAt, fleet->PosInWorld()) > 1;
    }
    return false;
  }

 private:
  std::optional<Vector3> m_FirstSeenAt;
};

// A process holds one client at a time, so the second lives in a child. It plays a frame for each byte that it is sent,
// and answers whether it is done.
template <class Second>
[[noreturn]] void PlaySecond(const sandbox::SandboxProcess& server, int channel) {
  try {
    Second second(server, "second");
    for (bool isDone = false; read(channel, &isDone, 1) == 1; send(channel, &isDone, 1, MSG_NOSIGNAL))
      isDone = second.Step();
  } catch (const std::exception& error) {
    Console::WriteException(error);
  }
  _exit(0);
}

// Plays two clients side by side, and expects both to get done. `atEnd` runs while the first is still there.
template <class First, class Second>
void PlayTogether(const std::function<void()>& atEnd = [] {}) {
  sandbox::SandboxProcess server;
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  close(ends[child == 0 ? 0 : 1]);
  if (child == 0) PlaySecond<Second>(server, ends[1]);

  First first(server, "first");
  bool isDone = false;
  bool isOtherDone = false;
  for (int frame = 0; frame < kMostFrames && !(isDone && isOtherDone); ++frame) {
    send(ends[0], &isDone, 1, MSG_NOSIGNAL);
    isDone = first.Step();
    if (read(ends[0], &isOtherDone, 1) != 1) break;
    server.Step(isDone || isOtherDone ? TimeSpan::FromSeconds(Client::kFrameSeconds).Ticks() : 0);
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);

  EXPECT_TRUE(isDone);
  EXPECT_TRUE(isOtherDone);
  atEnd();
}

TEST(OnlineTest, TwoClientsExchangeAWorldAndAPrivateMessage) {
  LogCapture log;
  PlayTogether<Chatter, Chatter>([&] { EXPECT_FALSE(log.Contains(HotfixMain::SDK().Get<OmMsgSDK>()->AppKey)); });
}

TEST(OnlineTest, ASecondClientSeesTheFleetMove) { PlayTogether<Lookout, Hunter>(); }

// Unlike the models' own test of this, it reaches the procedures, the scenes and the open forms as well.
TEST(OnlineTest, RandomServerMessagesRaiseNoException) {
  sandbox::SandboxProcess server;
  Player player(server, "device");
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      player.Step();
      server.Step();
    }
  };
  for (int frame = 0; frame < kMostFrames && !Player::IsLoggedIn(); ++frame) play(1);
  ASSERT_TRUE(Player::IsLoggedIn());
  play(100);

  Console::SetPrintThreshold(Console::Kind::Exception);
  std::string_view current;
  const int listener = Console::AddListener([&](Console::Kind kind, std::string_view text) {
    if (kind == Console::Kind::Exception) ADD_FAILURE() << current << ": " << text;
  });
  // These would end the login.
  const std::string_view skipped[] = {"NsBlock", "NsLogin"};
  Random random(1);
  for (const Msg::PacketClass* type : ServerMessageClasses()) {
    current = type->Name();
    if (Contains(skipped, current)) continue;
    for (int round = 0; round < 3; ++round) {
      HotfixMain::NetHelper().IsMsgInitFinish = true;
      EXPECT_NO_THROW(HotfixMain::NetHelper().Dispatch(*RandomMessage(*type, random))) << current;
      play(1);
    }
  }
  Console::RemoveListener(listener);
  Console::SetPrintThreshold(Console::Kind::Warning);
  EXPECT_TRUE(Player::IsLoggedIn());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
