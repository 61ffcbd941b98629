// Two clients of one account against one sandbox, which ends the older session whenever the other logs in.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "app/Client.h"
#include "base/DateTime.h"
#include "base/Files.h"
#include "core/services/localization/Localize.h"
#include "drive/Elements.h"
#include "engine/app/DeviceInfo.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/SceneObject.h"
#include "models/InitModel.h"
#include "models/ModelManager.h"
#include "sandbox_control/SandboxProcess.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/account/Login.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A client whose state holds this long has settled.
constexpr int kSettledFrames = static_cast<int>(40 / Client::kFrameSeconds);
constexpr int kMostFrames = static_cast<int>(300 / Client::kFrameSeconds);

enum class Standing : char { Unsettled, Playing, Told };

// One client of the account "shared", which tells how it stands once that has held for kSettledFrames.
class Rival {
 public:
  explicit Rival(const sandbox::SandboxProcess& server) {
    Clock::Freeze(Clock::UtcNow());
    m_Client.emplace(
        ClientOptions{.Engine = {.Headless = true}, .DataFolder = m_Folder.Path(), .Server = server.Address()});
    DeviceInfo::Instance().UniqueId = "shared";
  }

  Standing Step() {
    // Time stands still while an HTTP request is out.
    const bool isWaiting = HttpRequest::PendingCount() > 0;
    if (isWaiting) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_Client->Step(isWaiting ? 0 : Client::kFrameSeconds);
    const Standing now = IsPlaying() ? Standing::Playing : IsTold() ? Standing::Told : Standing::Unsettled;
    m_Frames = now == m_Last ? m_Frames + 1 : 0;
    m_Last = now;
    return m_Frames >= kSettledFrames ? now : Standing::Unsettled;
  }

 private:
  static bool IsPlaying() {
    return !ModelManager::Models().empty() && ModelManager::Get<InitModel>().IsGameInitFinish();
  }

  // The login screen says why it waits, and the player can take the account back from there.
  static bool IsTold() {
    const Ref<UIForm> login = UIExtension::GetUIFormByTableId(UIFormId::Login);
    const Handle<SceneObject> notice = login ? drive::FindBelow(*login->Object(), "Notice_Txt") : nullptr;
    const Handle<SceneObject> enter = login ? drive::FindBelow(*login->Object(), "EnterButton") : nullptr;
    return notice && notice->ActiveInHierarchy() && drive::ShownText(*notice) == Localize("Login_InUseElsewhere") &&
           enter && enter->ActiveInHierarchy();
  }

  TemporaryFolder m_Folder;
  std::optional<Client> m_Client;
  Standing m_Last = Standing::Unsettled;
  int m_Frames = 0;
};

// A process holds one client at a time, so the second lives in a child. It plays a frame for each byte that it is sent,
// and answers with its standing.
[[noreturn]] void PlaySecond(const sandbox::SandboxProcess& server, int channel) {
  try {
    Rival second(server);
    for (Standing standing{}; read(channel, &standing, 1) == 1; send(channel, &standing, 1, MSG_NOSIGNAL))
      standing = second.Step();
  } catch (const std::exception& error) {
    Console::WriteException(error);
  }
  _exit(0);
}

// Newer login wins at the server, and each client logs in again when its session ends: without a bound they would end
// each other's sessions for ever, and neither would play. One plays; the other says why and stops logging in.
TEST(SecondLoginTest, OfTwoClientsOfOneAccountOnePlaysAndTheOtherSaysWhy) {
  sandbox::SandboxProcess server;
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  close(ends[child == 0 ? 0 : 1]);
  if (child == 0) PlaySecond(server, ends[1]);

  Rival first(server);
  Standing mine{};
  Standing other{};
  for (int frame = 0; frame < kMostFrames; ++frame) {
    send(ends[0], &mine, 1, MSG_NOSIGNAL);
    mine = first.Step();
    if (read(ends[0], &other, 1) != 1) break;
    server.Step(TimeSpan::FromSeconds(Client::kFrameSeconds).Ticks());
    if (mine != Standing::Unsettled && other != Standing::Unsettled) break;
  }
  close(ends[0]);
  waitpid(child, nullptr, 0);

  const std::set<Standing> both{mine, other};
  EXPECT_EQ(both, (std::set{Standing::Playing, Standing::Told}));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
